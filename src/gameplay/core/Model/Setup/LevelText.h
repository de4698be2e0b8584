#pragma once

#include <cstdint>
#include <string_view>

namespace zarrow {

// Numbers that a level file stores as text (mode goals, trigger lists).
class LevelText {
public:
    // The whole text, blanks around it allowed, as a decimal number with the fraction dropped; 0 when it is not a
    // number (an empty text is 0 too), and values beyond the int range are clamped.
    static int32_t toInt(std::string_view text);
    // The integer the text starts with (after leading blanks, with an optional sign); 0 without one.
    static int32_t leadingInt(std::string_view text);
};

} // namespace zarrow
