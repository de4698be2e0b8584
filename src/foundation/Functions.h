#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarrow {

// The text without leading and trailing blanks, tabs and line breaks; "" for a missing text.
std::string trim(const std::optional<std::string>& text);
// Reads the text as XML content and gives the value of its first node: entities and character references of a
// text without markup come back decoded. Empty comes back empty.
std::string htmlDecode(std::string_view text);
// max(low, min(value, high)): low wins when low > high. NaN in gives NaN out.
double clamp(double value, double low, double high);

} // namespace zarrow
