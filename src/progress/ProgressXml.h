#pragma once

#include "platform/object/XmlElement.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zarrow {

// How the book records read values out of the progress file.
class ProgressXml {
public:
    // The text read as a real number: blanks around it ignored, 0 for an empty text, NaN when it is no number.
    static double real(std::string_view text);
    // The real number cut to an integer; 0 for an empty or non-numeric text.
    static int32_t number(std::string_view text);
    // The text's leading integer ("3 stars" gives 3); 0 when it has none.
    static int32_t leadingInteger(std::string_view text);
    // The text of the named child element; "" when there is none.
    static std::string childText(const platform::XmlElement& node, const char* child);
};

} // namespace zarrow
