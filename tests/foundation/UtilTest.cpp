/*
 * Pins the exact results of small text, number, list and time helpers, mostly through tables of
 * inputs and expected outputs. Edge rows matter as much as ordinary ones, since they fix what
 * happens on empty, negative, reversed or malformed input. Helpers that draw random values are
 * sampled often enough that each possible value should turn up, and the integer and list tests
 * seed the shared generator first to be repeatable.
 */
#include "foundation/ArrayUtil.h"
#include "foundation/Functions.h"
#include "foundation/MathUtil.h"
#include "foundation/NumberUtil.h"
#include "foundation/StringUtil.h"
#include "foundation/TimeFormater.h"

#include "platform/core/RuntimeRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>

using namespace zarrow;

TEST(StringUtil, ReplaceAndRemove) {
    // `all` is the expected result of replace and `first` that of replaceFirstOccurrence. An empty
    // `find` puts the text between characters in the first case, but only at the front in the
    // second.
    struct Case {
        const char* text;
        const char* find;
        const char* with;
        const char* all;
        const char* first;
    };
    const Case cases[] = {
        {"a-b-c", "-", "+", "a+b+c", "a+b-c"},
        {"aaa", "aa", "b", "ba", "ba"},
        {"content/v1/content/x", "content", "contentAndroid", "contentAndroid/v1/contentAndroid/x",
         "contentAndroid/v1/content/x"},
        {"abc", "", "-", "a-b-c", "-abc"},
        // Whole characters, not bytes, are separated.
        {"\xC3\xA9t\xC3\xA9", "", "|", "\xC3\xA9|t|\xC3\xA9", "|\xC3\xA9t\xC3\xA9"},
        {"abc", "x", "y", "abc", "abc"},
        {"", "", "-", "", "-"},
    };
    // Inserted text is not searched again: "contentAndroid" itself contains "content", so
    // rescanning it would never end. In "aaa" the search goes on after the first "aa", leaving a
    // single "a" and giving "ba".
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtil::replace(c.text, c.find, c.with), c.all) << c.text << " / " << c.find;
        EXPECT_EQ(StringUtil::replaceFirstOccurrence(c.text, c.find, c.with), c.first) << c.text << " / " << c.find;
    }
    EXPECT_EQ(StringUtil::remove("a, b, c", ", "), "abc");
}

TEST(StringUtil, BlankTrimAndFreeTrim) {
    EXPECT_TRUE(StringUtil::isBlankOrNull(std::nullopt));
    EXPECT_TRUE(StringUtil::isBlankOrNull(""));
    EXPECT_FALSE(StringUtil::isBlankOrNull(" "));

    EXPECT_EQ(StringUtil::trim(" \t \t"), "");
    EXPECT_EQ(StringUtil::trim("\r\n  word  in  \t"), "word  in");
    // The second argument replaces the default whitespace set, and only the ends are stripped, so
    // the inner x stays.
    EXPECT_EQ(StringUtil::trim("xxaxbxx", "x"), "axb");
    // The no-break space is two bytes in UTF-8. The literals are split because "a" is a hex digit
    // and would otherwise be read as part of the \xA0 escape.
    EXPECT_EQ(StringUtil::trim("\xC2\xA0" "a" "\xC2\xA0", "\xC2\xA0"), "a");
    EXPECT_EQ(trim(std::nullopt), "");
    EXPECT_EQ(trim(""), "");
    EXPECT_EQ(trim(" 12 \n"), "12");
}

TEST(StringUtil, ContainsCountsNonOverlappingRegexMatches) {
    // Matches are found at 0 and 2; the overlapping one at 1 is not counted.
    EXPECT_EQ(StringUtil::contains("aaaa", "aa"), 2u);
    EXPECT_EQ(StringUtil::contains("user@example.org", "@"), 1u);
    EXPECT_EQ(StringUtil::contains("a1b22c333", "[0-9]+"), 3u);
    EXPECT_EQ(StringUtil::contains("abc", "x"), 0u);
    // The second argument is a regex, so a caller with plain text containing special characters
    // has to escape it.
    EXPECT_THROW(StringUtil::contains("abc", "("), std::regex_error);
}

TEST(StringUtil, RandomStringHasTheVersionFourShape) {
    std::set<std::string> seen;
    std::set<char> variants;
    for (int k = 0; k < 200; ++k) {
        const std::string id = StringUtil::randomString();
        ASSERT_EQ(id.size(), 36u);
        // Groups of 8, 4, 4, 4 and 12 digits put the hyphens at these positions. Index 14 then
        // holds the version digit and index 19 the variant digit, which may only be 8, 9, A or B.
        for (size_t at : {8u, 13u, 18u, 23u}) EXPECT_EQ(id[at], '-') << id;
        EXPECT_EQ(id[14], '4') << id;
        EXPECT_NE(std::string("89AB").find(id[19]), std::string::npos) << id;
        variants.insert(id[19]);
        for (char c : id) EXPECT_NE(std::string("0123456789ABCDEF-").find(c), std::string::npos) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 200u);
    EXPECT_EQ(variants.size(), 4u);
}

TEST(NumberUtil, FormatGroupsAndFills) {
    // An unset separator means no grouping and an unset fill means "0". The fill is repeated once
    // per missing character, so 7 with length 4 and fill "ab" gets three copies, "ababab7", and
    // ends up longer than asked.
    struct Case {
        double number;
        int32_t minLength;
        std::optional<std::string> separator;
        std::optional<std::string> fill;
        const char* text;
    };
    const Case cases[] = {
        {1234, 0, ",", {}, "1,234"},
        {1234567, 0, ",", {}, "1,234,567"},
        {123, 0, ",", {}, "123"},
        {5, 3, {}, {}, "005"},
        // The fill count uses the ungrouped length.
        {1234, 6, ",", {}, "001,234"},
        {7, 4, {}, "ab", "ababab7"},
        {12345, 3, {}, {}, "12345"},
        // The minus sign counts in the grouping.
        {-123, 0, ",", {}, "-,123"},
        {-1234, 0, ",", {}, "-1,234"},
        {0, 0, ",", {}, "0"},
        {1.5, 0, {}, {}, "1.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberUtil::format(c.number, c.minLength, c.separator, c.fill), c.text) << c.number;
    }
}

TEST(NumberUtil, RandomIntegerCoversBothEnds) {
    platform::RuntimeRandom::i().seed(7);
    std::set<int32_t> seen;
    for (int k = 0; k < 500; ++k) {
        const int32_t v = NumberUtil::randomIntegerWithinRange(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(NumberUtil::randomIntegerWithinRange(3, 3), 3);
    // This range holds 4294967296 values, one more than 32 bits can count, so its size has to be
    // worked out in a wider type.
    const int32_t wide = NumberUtil::randomIntegerWithinRange(INT32_MIN, INT32_MAX);
    (void)wide; // no overflow on the widest range
}

TEST(MathAndClamp, TheTwoClampsDifferWhenLowExceedsHigh) {
    // With low 10 and high 0 the free clamp lets the low bound win for both inputs.
    // MathUtil::clamp gives low for 5, which is under it, but high for 15.
    EXPECT_EQ(clamp(5, 10, 0), 10);
    EXPECT_EQ(MathUtil::clamp(5, 10, 0), 10);
    EXPECT_EQ(MathUtil::clamp(15, 10, 0), 0);
    EXPECT_EQ(clamp(15, 10, 0), 10);
    EXPECT_EQ(clamp(0.5, 0, 1), 0.5);
    EXPECT_EQ(clamp(-1, 0, 1), 0);
    // NaN compares false with both bounds and passes through; isnan is needed since NaN does not
    // equal itself.
    EXPECT_TRUE(std::isnan(MathUtil::clamp(NAN, 0, 1)));
    EXPECT_TRUE(std::isnan(clamp(NAN, 0, 1)));
    EXPECT_EQ(MathUtil::lerp_n(2, 4, 0.5), 3);
    // The factor is not limited to 0..1: 2 + (4 - 2) * 2 = 6.
    EXPECT_EQ(MathUtil::lerp_n(2, 4, 2), 6);
}

TEST(ArrayUtil, RandomPicksEveryElementAndNothingFromAnEmptyList) {
    platform::RuntimeRandom::i().seed(11);
    const std::vector<std::string> list = {"a", "b", "c"};
    std::set<std::string> seen;
    for (int k = 0; k < 100; ++k) seen.insert(*ArrayUtil::random(list));
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(ArrayUtil::random(std::vector<int>{}), std::nullopt);
}

TEST(TimeFormater, FieldsAreDroppedNotCarried) {
    // `fields` picks the largest unit shown, and whatever exceeds it is lost: 3700 s is 1 h 1 min
    // 40 s, which prints as "01:40" in minutes. Hours are the top unit and do not wrap, fractions
    // are cut off, and negative times show as zero.
    struct Case {
        double seconds;
        uint32_t fields;
        const char* text;
    };
    const Case cases[] = {
        {59.9, TimeFormater::MINUTES, "00:59"},
        {3600, TimeFormater::HOURS, "01:00:00"},
        {360000, TimeFormater::HOURS, "100:00:00"},
        {75, TimeFormater::SECONDS, "15"},
        {3700, TimeFormater::MINUTES, "01:40"},
        {29 * 60 + 5, TimeFormater::MINUTES, "29:05"},
        {0, TimeFormater::HOURS, "00:00:00"},
        {-5, TimeFormater::MINUTES, "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeFormater::formatTime(c.seconds, c.fields), c.text) << c.seconds;
    // Without a second argument the hours are shown.
    EXPECT_EQ(TimeFormater::formatTime(61), "00:01:01");
}

TEST(HtmlDecode, DecodesEntitiesOfTextAndGivesTheFirstNodesValue) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"Tom &amp; Jerry &lt;3", "Tom & Jerry <3"},
        {"&#65;&#x42;&quot;&apos;", "AB\"'"},
        {"&#xA0;kept", "\xC2\xA0kept"},
        {"  spaced  ", "  spaced  "},
        {"before<b>bold</b>", "before"},
        {"<b>bold</b>", ""},
        // Not well-formed: comes back as it was.
        {"a < b & c", "a < b & c"},
    };
    // Only the first node counts, so text before an element is returned without the element's
    // content, and input that starts with an element gives an empty string.
    for (const auto& c : cases) EXPECT_EQ(htmlDecode(c.in), c.out) << c.in;
}
