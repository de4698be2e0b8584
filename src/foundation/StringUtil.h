#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zarrow {

// Text helpers. Texts are UTF-8; where an operation works per character it steps whole code points, so it never
// splits a multi-byte character.
class StringUtil {
public:
    static constexpr std::string_view WHITESPACE = " \t\n\r";
    static constexpr std::array<std::string_view, 20> SMALL_WORDS = {"a",  "an", "and", "as", "at", "but", "by",
                                                                     "en", "for", "if", "is", "in", "of", "on",
                                                                     "or", "the", "to", "v",  "via", "vs"};

    // True for a missing or empty text only; blanks are not blank.
    static bool isBlankOrNull(const std::optional<std::string>& text);
    // Every occurrence of `find`, left to right without overlap, as plain text. An empty `find` puts `with` between
    // every two characters.
    static std::string replace(std::string_view text, std::string_view find, std::string_view with);
    static std::string remove(std::string_view text, std::string_view find);
    // The pieces between separators, empty ones kept: "" gives one empty piece.
    static std::vector<std::string> split(std::string_view text, char separator);
    // Only the first occurrence; an empty `find` puts `with` in front.
    static std::string replaceFirstOccurrence(std::string_view text, std::string_view find, std::string_view with);
    // Removes leading and trailing characters that belong to `characters`.
    static std::string trim(std::string_view text, std::string_view characters = WHITESPACE);
    // The number of non-overlapping matches of `pattern` read as an ECMAScript regular expression. Throws
    // std::regex_error for an invalid pattern.
    static uint32_t contains(const std::string& text, const std::string& pattern);
    // A random identifier shaped as a version-4 UUID in upper-case hexadecimal, from the secure random source
    // (it also serves as a generated account password).
    static std::string randomString();
};

} // namespace zarrow
