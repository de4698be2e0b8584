#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarrow::platform {

// The runtime's serialised object values: objects (ordered fields), arrays, texts, numbers, booleans and null.
using ObjectValue = nlohmann::ordered_json;

// A byte sequence that is not a well-formed encoded object value.
class ObjectFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// CBOR is the byte encoding of layout descriptors and stored records.
std::vector<uint8_t> encodeObject(const ObjectValue& value);
// Throws ObjectFormatError (naming `source` in its message) for malformed or truncated input.
ObjectValue decodeObject(std::span<const uint8_t> bytes, const std::string& source = "object");

} // namespace zarrow::platform
