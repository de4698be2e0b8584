/*
 * Reads numbers out of level text without throwing: unusable text gives 0 and large values clamp
 * to the int32_t range. Both readers compute in double and share clampToInt; toInt demands that
 * the whole text is a number, while leadingInt stops at the first other character, so "12 pets"
 * gives 0 and 12.
 */
#include "gameplay/core/Model/Setup/LevelText.h"

#include "foundation/StringUtil.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zarrow {

namespace {
int32_t clampToInt(double v) {
    if (std::isnan(v)) return 0;
    v = std::trunc(v);
    // The limits are tested before the cast, since casting an out-of-range double to an integer is
    // undefined.
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}
} // namespace

int32_t LevelText::toInt(std::string_view text) {
    const std::string trimmed = StringUtil::trim(text);
    if (trimmed.empty()) return 0;
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    // std::from_chars does not accept a leading plus.
    if (*begin == '+') ++begin;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) return clampToInt(*begin == '-' ? -HUGE_VAL : HUGE_VAL);
    if (ec != std::errc() || ptr != end) return 0;
    return clampToInt(value);
}

int32_t LevelText::leadingInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    double value = 0;
    bool any = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Summing in a double lets a long digit run grow past the int range without integer
        // overflow.
        value = value * 10 + (text[i] - '0');
        any = true;
    }
    return any ? clampToInt(negative ? -value : value) : 0;
}

} // namespace zarrow
