/*
 * Turns doubles into decimal text and draws random integers. format builds on decimalText,
 * grouping and padding the text it returns.
 */
#include "foundation/NumberUtil.h"

#include "platform/core/RuntimeRandom.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace zarrow {

std::string NumberUtil::decimalText(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Negative zero also equals 0 and ends here; "%.0f" would print it as "-0".
    if (number == 0) return "0";
    // to_chars may pick the exponent form for a whole number (1000000 gives "1e+06"), so these are
    // printed in full. Below 1e21 that is at most 21 digits and a sign, which fits the buffer.
    if (number == std::trunc(number) && std::fabs(number) < 1e21) {
        char buffer[32];
        const int n = std::snprintf(buffer, sizeof buffer, "%.0f", number);
        return std::string(buffer, static_cast<size_t>(n));
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

std::string NumberUtil::format(double number, int32_t minLength, const std::optional<std::string>& separator,
                               const std::optional<std::string>& fill) {
    const std::string digits = decimalText(number);
    std::string out;
    if (separator) {
        const size_t length = digits.size();
        for (size_t k = 0; k < length; ++k) {
            if (k > 0 && (length - k) % 3 == 0) out += *separator;
            out += digits[k];
        }
    } else {
        out = digits;
    }
    // The ungrouped length decides: 1234 with separator "," and minLength 6 lacks two characters
    // and becomes "001,234".
    const auto length = static_cast<int64_t>(digits.size());
    if (minLength != 0 && length < minLength) {
        std::string prefix;
        const std::string& with = fill ? *fill : std::string("0");
        for (int64_t k = length; k < minLength; ++k) prefix += with;
        out = prefix + out;
    }
    return out;
}

int32_t NumberUtil::randomIntegerWithinRange(int32_t low, int32_t high) {
    if (low > high) std::swap(low, high);
    // 64 bits, because the full int32 range holds 4294967296 values. For 1 to 6 the span is 6, and
    // a draw of 0.5 gives offset 3, so 4.
    const int64_t span = static_cast<int64_t>(high) - low + 1;
    auto offset = static_cast<int64_t>(platform::RuntimeRandom::i().random() * static_cast<double>(span));
    // Keeps a product that reaches span from returning high + 1.
    if (offset >= span) offset = span - 1;
    return static_cast<int32_t>(low + offset);
}

} // namespace zarrow
