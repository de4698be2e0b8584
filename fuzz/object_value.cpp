// Decoding untrusted encoded objects: any input either decodes or raises ObjectFormatError.
#include "platform/object/ObjectValue.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const auto value = zarrow::platform::decodeObject(std::span<const uint8_t>(data, size), "fuzz");
        (void)zarrow::platform::encodeObject(value);
    } catch (const zarrow::platform::ObjectFormatError&) {
    }
    return 0;
}
