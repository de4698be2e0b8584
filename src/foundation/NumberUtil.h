#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zarrow {

class NumberUtil {
public:
    // The number's decimal text with `separator` before every third character counted from the end (never before
    // the first; a minus sign counts as a character), then, when minLength is not 0 and the ungrouped text is
    // shorter, that many missing characters' worth of `fill` (default "0") in front.
    static std::string format(double number, int32_t minLength, const std::optional<std::string>& separator = {},
                              const std::optional<std::string>& fill = {});
    // Uniformly one of low ... high, both included (the bounds may come in either order).
    static int32_t randomIntegerWithinRange(int32_t low, int32_t high);
    // Whole numbers without a fraction; otherwise the shortest text that reads back as the same number.
    static std::string decimalText(double number);
};

} // namespace zarrow
