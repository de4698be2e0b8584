#pragma once

#include "platform/object/XmlElement.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zarrow::platform {

// Reading of the display engine's description files (atlases, fonts, emitters): parsing with the faults named,
// and attribute values checked as they are read. Every fault is a ResourceError naming the source.
class XmlReader {
public:
    // Parses text (UTF-8, with or without a byte-order mark) through the platform's XML reader: no DTD is processed
    // and no entity is fetched.
    static XmlDocument parse(std::string_view text, const std::string& source);

    // A number attribute; throws when it is absent (unless a fallback is given) or not a finite number.
    static double number(const XmlElement& node, const char* attribute, const std::string& source);
    static double number(const XmlElement& node, const char* attribute, double fallback, const std::string& source);
    // A whole number attribute in [min, max].
    static int32_t integer(const XmlElement& node, const char* attribute, int32_t min, int32_t max,
                           const std::string& source);
    static int32_t integer(const XmlElement& node, const char* attribute, int32_t min, int32_t max, int32_t fallback,
                           const std::string& source);
    // "where" for messages: the element's name and its position among its siblings.
    static std::string where(const XmlElement& node);
};

} // namespace zarrow::platform
