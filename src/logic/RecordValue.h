#pragma once

#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarrow {

// Typed reads of stored record values. A stored record may come from an older version or be damaged, so a value
// of the wrong kind reads as the given fallback instead of throwing.
class RecordValue {
public:
    // The number cut to a 32-bit integer the way the runtime does: the fraction dropped, wrapped modulo 2^32;
    // 0 for not-a-number and the infinities.
    static int32_t toInt32(double value);

    // A number as a 32-bit integer (cut as toInt32); a Boolean as 0 or 1; anything else the fallback.
    static int32_t intOf(const platform::ObjectValue& value, int32_t fallback = 0);
    // A number or Boolean as a real; anything else the fallback.
    static double numberOf(const platform::ObjectValue& value, double fallback);
    static bool isNumber(const platform::ObjectValue& value);
    static std::string textOf(const platform::ObjectValue& value, const std::string& fallback = {});
    static bool boolOf(const platform::ObjectValue& value, bool fallback = false);
    // The parts of a stored list text between its commas; an empty text is one empty part.
    static std::vector<std::string> splitAtComma(const std::string& text);
    // The field of an object, or null when the value is no object or has no such field.
    static const platform::ObjectValue& field(const platform::ObjectValue& object, const std::string& key);
};

} // namespace zarrow
