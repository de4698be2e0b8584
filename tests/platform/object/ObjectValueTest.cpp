/*
 * Checks the binary form of ObjectValue: values survive encodeObject and decodeObject, damaged
 * bytes raise an ObjectFormatError that begins with the source name, and nesting is bounded. The
 * input bytes are written by hand as CBOR, and the library's own to_cbor is the reference for what
 * the encoder must produce. Tests of failures go through decodeError, which turns the exception
 * into its message.
 */
#include "platform/object/ObjectValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace zarrow::platform;

namespace {

// Only ObjectFormatError is caught. Any other exception leaves the function and fails the calling
// test, so the type of the error is checked as well as its text.
std::string decodeError(const std::vector<uint8_t>& bytes) {
    try {
        decodeObject(bytes, "levels/1.sym");
    } catch (const ObjectFormatError& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(ObjectValue, RoundTripsNestedValuesKeepingFieldOrder) {
    ObjectValue value = {{"pos", {{"clips", ObjectValue::array({{{"name", "a"}, {"x", 1.5}, {"y", -2}}})}}},
                         {"atlases", ObjectValue::array({"<TextureAtlas/>"})},
                         {"flag", true},
                         {"none", nullptr},
                         {"big", 4294967295u}};
    const ObjectValue back = decodeObject(encodeObject(value));
    EXPECT_EQ(back, value);
    // Sorted keys would put "atlases" first, so "pos" at the front shows that the order of
    // insertion was kept.
    EXPECT_EQ(back.begin().key(), "pos");
    // The largest 32-bit unsigned value, beyond what a signed 32-bit integer could hold.
    EXPECT_EQ(back["big"].get<uint32_t>(), 4294967295u);
}

TEST(ObjectValue, MalformedInputIsAnErrorNamingTheSource) {
    // Two of these declare far more items than the bytes that follow could hold. Reserving memory
    // on the strength of the declared length would fail in the allocator instead of with the
    // expected error.
    const std::vector<std::vector<uint8_t>> bad = {
        {},                                   // empty
        {0x82, 0x01},                         // array of two with one item
        {0x62, 'a'},                          // text cut short
        {0x01, 0x02},                         // trailing byte
        {0xC1, 0x01},                         // a tag
        {0xFF},                               // a stray break
        {0x9B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, // an array "longer than memory"
        {0xBA, 0x7F, 0xFF, 0xFF, 0xFF, 0x00}, // a map declaring far more pairs than there are bytes
        {0x5F, 0x61, 'a', 0xFF},              // byte string with a text chunk
        {0x1C},                               // reserved length encoding
        {0x9F, 0x01},                         // indefinite array never closed
    };
    for (const auto& bytes : bad) {
        const std::string message = decodeError(bytes);
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix.
        EXPECT_EQ(message.rfind("levels/1.sym: ", 0), 0u) << "input of " << bytes.size() << " bytes: " << message;
    }
}

TEST(ObjectValue, IndefiniteContainersAreRead) {
    // {_ "a": [_ 1, 2], "b": "x"}
    const std::vector<uint8_t> bytes = {0xBF, 0x61, 'a', 0x9F, 0x01, 0x02, 0xFF, 0x61, 'b', 0x61, 'x', 0xFF};
    // The first break closes only the inner array, and the map then goes on with "b" until its own
    // break.
    const ObjectValue value = decodeObject(bytes);
    EXPECT_EQ(value["a"], ObjectValue::array({1, 2}));
    EXPECT_EQ(value["b"], "x");
}

TEST(ObjectValue, NestingIsCappedBeforeTheDecoderRecurses) {
    // A depth of 2 gives 0x81 0x81 0x00, which is [[0]]: the closing zero makes the input
    // complete, so depth is the only thing wrong with it.
    auto nested = [](size_t depth) {
        std::vector<uint8_t> bytes(depth, 0x81); // arrays of one item, each holding the next
        bytes.push_back(0x00);
        return bytes;
    };
    // The limit itself is still accepted; one level more is refused.
    EXPECT_NO_THROW(decodeObject(nested(kMaxObjectDepth)));
    EXPECT_NE(decodeError(nested(kMaxObjectDepth + 1)).find("nested deeper"), std::string::npos);
    // Far deeper than any stack would take; also through indefinite arrays.
    EXPECT_NE(decodeError(nested(1'000'000)).find("nested deeper"), std::string::npos);
    // These arrays are never closed, so getting the depth message shows that the limit is met
    // before the end of the input is.
    std::vector<uint8_t> open(100'000, 0x9F);
    EXPECT_NE(decodeError(open).find("nested deeper"), std::string::npos);
}

TEST(ObjectValue, EncodesTheLibrarysBytes) {
    // The integers lie on both sides of each point where CBOR needs a longer head: 23 fits the
    // first byte, 24 takes one more byte, 256 two, 65536 four and 4294967296 eight. A negative n
    // is stored as -1 - n, which puts the same edges at -24 and -25, -256 and -257. The string
    // lengths cross such edges too.
    const std::vector<ObjectValue> values = {
        nullptr, true, false, 0, 23, 24, 255, 256, 65535, 65536, 4294967295u, 4294967296u, -1, -24, -25, -256, -257,
        -65536, -65537, -4294967296LL, -4294967297LL, INT64_MIN, UINT64_MAX, "", std::string(23, 'a'),
        std::string(24, 'b'), std::string(300, 'c'), std::string(70000, 'd'), "\xc3\xa9t\xc3\xa9",
        ObjectValue::array(), ObjectValue::object(), ObjectValue::array({1, "two", ObjectValue::array({true})}),
        ObjectValue{{"pictureUrl", "pic/11"}, {"name", "Ann"}, {"score", 120}, {"level", 4}, {"id", "11"}},
        ObjectValue{{"x", 1.5}, {"y", ObjectValue::array({1, 2.25})}},
        ObjectValue::binary({1, 2, 3}),
    };
    for (const ObjectValue& value : values) EXPECT_EQ(encodeObject(value), ObjectValue::to_cbor(value)) << value.dump();
    ObjectValue many = ObjectValue::array();
    // More than 65535 items, so the array's count needs a four-byte length.
    for (int k = 0; k < 70000; ++k) many.push_back(k);
    EXPECT_EQ(encodeObject(many), ObjectValue::to_cbor(many));
}
