/*
 * Reads loosely typed record values as numbers, texts, flags and lists without throwing on a wrong
 * kind. intOf sends reals and Booleans through numberOf and toInt32, so the cutting rule sits in
 * one place. field yields a null value for a missing entry, which the other readers turn into
 * their fallback.
 */
#include "logic/RecordValue.h"

#include <cmath>

namespace zarrow {

int32_t RecordValue::toInt32(double value) {
    if (!std::isfinite(value)) return 0;
    // fmod keeps the sign, so a negative rest is lifted by 2^32 below: -1 becomes 4294967295 and
    // reads back as -1, while 3000000000 becomes -1294967296.
    const double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    const auto bits = static_cast<uint32_t>(static_cast<int64_t>(wrapped < 0 ? wrapped + 4294967296.0 : wrapped));
    return static_cast<int32_t>(bits);
}

bool RecordValue::isNumber(const platform::ObjectValue& value) {
    return value.is_number() || value.is_boolean();
}

double RecordValue::numberOf(const platform::ObjectValue& value, double fallback) {
    if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
    if (value.is_number()) return value.get<double>();
    return fallback;
}

int32_t RecordValue::intOf(const platform::ObjectValue& value, int32_t fallback) {
    // Integers skip the detour through a real and keep their low 32 bits: 4294967301 reads as 5.
    if (value.is_number_integer()) return static_cast<int32_t>(static_cast<uint32_t>(value.get<int64_t>()));
    if (!isNumber(value)) return fallback;
    return toInt32(numberOf(value, 0));
}

std::string RecordValue::textOf(const platform::ObjectValue& value, const std::string& fallback) {
    return value.is_string() ? value.get<std::string>() : fallback;
}

bool RecordValue::boolOf(const platform::ObjectValue& value, bool fallback) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    return fallback;
}

std::vector<std::string> RecordValue::splitAtComma(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        parts.push_back(text.substr(start, comma - start));
    // The rest after the last comma is added even when empty, so "a,,b" gives three parts and "a,"
    // gives two.
    parts.push_back(text.substr(start));
    return parts;
}

const platform::ObjectValue& RecordValue::field(const platform::ObjectValue& object, const std::string& key) {
    // Static because the result is a reference that must outlive the call.
    static const platform::ObjectValue none;
    if (!object.is_object()) return none;
    const auto it = object.find(key);
    return it == object.end() ? none : *it;
}

} // namespace zarrow
