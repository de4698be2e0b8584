#include "platform/object/ObjectValue.h"

namespace zarrow::platform {

std::vector<uint8_t> encodeObject(const ObjectValue& value) { return ObjectValue::to_cbor(value); }

ObjectValue decodeObject(std::span<const uint8_t> bytes, const std::string& source) {
    try {
        return ObjectValue::from_cbor(bytes.begin(), bytes.end(), true, true,
                                      ObjectValue::cbor_tag_handler_t::error);
    } catch (const nlohmann::json::exception& e) {
        throw ObjectFormatError(source + ": not a valid encoded object: " + e.what());
    }
}

} // namespace zarrow::platform
