#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarrow::platform {

// The runtime's serialised object values: objects (ordered fields), arrays, texts, numbers, booleans and null.
//
// XML values (the atlas descriptions inside layout descriptors, for example) are kept as text: the field holds the
// element's XML source as a string, and the reader that expects XML there parses it with parseXmlValue (Xml.h).
// No marker distinguishes them from other texts; the field's meaning says which it is.
using ObjectValue = nlohmann::ordered_json;

// A byte sequence that is not a well-formed encoded object value.
class ObjectFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Limits applied before decoding: the decoder recurses per nesting level, and the input may come from outside.
inline constexpr size_t kMaxObjectDepth = 256;
inline constexpr size_t kMaxObjectBytes = 64u * 1024 * 1024;

// CBOR is the byte encoding of layout descriptors and stored records.
std::vector<uint8_t> encodeObject(const ObjectValue& value);
// Throws ObjectFormatError (naming `source` in its message) for malformed, truncated, too deep or too large input,
// for trailing bytes and for CBOR tags.
ObjectValue decodeObject(std::span<const uint8_t> bytes, const std::string& source = "object");

} // namespace zarrow::platform
