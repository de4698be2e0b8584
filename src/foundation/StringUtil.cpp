/*
 * String helpers for replacing, trimming, splitting, counting matches and making random ids. Text
 * is held as UTF-8 bytes; trim and the empty-search case of replace first cut it into whole
 * characters, so a multi-byte character is not split, while the other searches work on bytes.
 */
#include "foundation/StringUtil.h"

#include "platform/core/SecureRandom.h"

#include <regex>
#include <vector>

namespace zarrow {

namespace {

// Length of the UTF-8 sequence that starts at `at`; a stray byte counts as one character.
size_t characterLength(std::string_view text, size_t at) {
    // The lead byte announces the length: 0xC3 means 2, 0xE2 means 3. A continuation byte (0x80 to
    // 0xBF) met here is stray and keeps length 1.
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 1;
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    // A sequence cut off by the end of the text, or lacking a continuation byte below, counts as
    // one byte. The result is at least 1, so the loop in characters moves forward.
    if (at + length > text.size()) return 1;
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (size_t at = 0; at < text.size();) {
        const size_t length = characterLength(text, at);
        out.push_back(text.substr(at, length));
        at += length;
    }
    return out;
}

} // namespace

// Only unset or zero-length text counts; a single space gives false.
bool StringUtil::isBlankOrNull(const std::optional<std::string>& text) { return !text || text->empty(); }

std::string StringUtil::replace(std::string_view text, std::string_view find, std::string_view with) {
    std::string out;
    // An empty search text puts the replacement between characters: "abc" with "-" gives "a-b-c".
    if (find.empty()) {
        bool first = true;
        for (std::string_view c : characters(text)) {
            if (!first) out += with;
            out += c;
            first = false;
        }
        return out;
    }
    size_t start = 0;
    // The search resumes behind each match in the source, so inserted text is not searched again:
    // "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t at = text.find(find); at != std::string_view::npos; at = text.find(find, start)) {
        out.append(text.substr(start, at - start));
        out.append(with);
        start = at + find.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string StringUtil::remove(std::string_view text, std::string_view find) { return replace(text, find, ""); }

// An empty search text matches at position 0, so here the replacement goes in front.
std::string StringUtil::replaceFirstOccurrence(std::string_view text, std::string_view find, std::string_view with) {
    const size_t at = text.find(find);
    if (at == std::string_view::npos) return std::string(text);
    std::string out(text.substr(0, at));
    out.append(with);
    out.append(text.substr(at + find.size()));
    return out;
}

std::string StringUtil::trim(std::string_view text, std::string_view characters) {
    // The parameter hides the function of the same name, hence the qualified call.
    const std::vector<std::string_view> set = zarrow::characters(characters);
    auto inSet = [&](std::string_view c) {
        for (std::string_view s : set) {
            if (s == c) return true;
        }
        return false;
    };
    const std::vector<std::string_view> chars = zarrow::characters(text);
    size_t begin = 0;
    size_t end = chars.size();
    while (begin < end && inSet(chars[begin])) ++begin;
    while (end > begin && inSet(chars[end - 1])) --end;
    // Nothing is left, and chars[end - 1] below needs at least one character.
    if (begin == end) return {};
    // The pieces are views into text, so pointer differences are byte offsets. Trimming spaces
    // from "  é " gives from 2 and to 4, as é takes two bytes.
    const size_t from = static_cast<size_t>(chars[begin].data() - text.data());
    const size_t to = static_cast<size_t>(chars[end - 1].data() + chars[end - 1].size() - text.data());
    return std::string(text.substr(from, to - from));
}

// Returns the number of matches that do not overlap, 0 for none: "aa" is found once in "aaa". A
// malformed pattern throws std::regex_error.
uint32_t StringUtil::contains(const std::string& text, const std::string& pattern) {
    const std::regex re(pattern, std::regex::ECMAScript);
    const auto begin = std::sregex_iterator(text.begin(), text.end(), re);
    return static_cast<uint32_t>(std::distance(begin, std::sregex_iterator()));
}

// Builds a version 4 UUID in upper case, grouped 8-4-4-4-12. Each random digit uses up one byte,
// 31 of the 32 in all; the version digit is fixed at 4 and the variant digit is one of 8, 9, A and
// B.
std::string StringUtil::randomString() {
    static constexpr char kHex[] = "0123456789ABCDEF";
    static constexpr char kVariant[] = "89AB";
    uint8_t bytes[32];
    platform::SecureRandom::fill(bytes);
    std::string out;
    out.reserve(36);
    size_t next = 0;
    auto digit = [&] { out.push_back(kHex[bytes[next++] & 0xF]); };
    for (int k = 0; k < 8; ++k) digit();
    out.push_back('-');
    for (int k = 0; k < 4; ++k) digit();
    out += "-4";
    for (int k = 0; k < 3; ++k) digit();
    out.push_back('-');
    out.push_back(kVariant[bytes[next++] & 0x3]);
    for (int k = 0; k < 3; ++k) digit();
    out.push_back('-');
    for (int k = 0; k < 12; ++k) digit();
    return out;
}

// Gives one piece more than there are separators, empty ones included: "a,,b" gives "a", "" and
// "b", and empty text gives one empty piece.
std::vector<std::string> StringUtil::split(std::string_view text, char separator) {
    std::vector<std::string> out;
    size_t from = 0;
    while (true) {
        const size_t at = text.find(separator, from);
        out.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    return out;
}

} // namespace zarrow
