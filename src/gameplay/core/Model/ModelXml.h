#pragma once

#include "gameplay/core/util/GridPoint.h"
#include "platform/object/XmlElement.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zarrow {

// A record-and-replay element that cannot be read: a missing or malformed attribute, an unknown name, a cell off the
// board. The message names the element and the fault.
class ModelXmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The attribute forms of the model's record-and-replay XML. Readers are strict, since a record may come from
// anywhere: a missing attribute, trailing junk or a number out of range throws ModelXmlError.
class ModelXml {
public:
    static int32_t intAttribute(const platform::XmlElement& element, std::string_view name,
                                int32_t min = std::numeric_limits<int32_t>::min(),
                                int32_t max = std::numeric_limits<int32_t>::max());
    static double numberAttribute(const platform::XmlElement& element, std::string_view name);
    // "1" or "0" ("true" and "false" read too); the fallback when the attribute is missing, if one is given.
    static bool flagAttribute(const platform::XmlElement& element, std::string_view name);
    static bool flagAttribute(const platform::XmlElement& element, std::string_view name, bool fallback);
    static std::string textAttribute(const platform::XmlElement& element, std::string_view name);
    // "x,y" in base 10.
    static GridPoint pointAttribute(const platform::XmlElement& element, std::string_view name);
    // Comma-separated integers; "" is the empty list.
    static std::vector<int32_t> intListAttribute(const platform::XmlElement& element, std::string_view name);
    // The first child of that name; throws when there is none.
    static platform::XmlElement requiredChild(const platform::XmlElement& element, std::string_view name);

    static void setInt(platform::XmlElement element, std::string_view name, int64_t value);
    // The shortest text that reads back as the same number.
    static void setNumber(platform::XmlElement element, std::string_view name, double value);
    static void setFlag(platform::XmlElement element, std::string_view name, bool value);
    static void setPoint(platform::XmlElement element, std::string_view name, const GridPoint& point);
    static void setIntList(platform::XmlElement element, std::string_view name, const std::vector<int32_t>& values);

    // "<name a=...>" cut short, to name an element in a message.
    static std::string describe(const platform::XmlElement& element);
    [[noreturn]] static void fail(const platform::XmlElement& element, const std::string& fault);
};

} // namespace zarrow
