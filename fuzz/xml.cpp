// Parsing untrusted XML: any input either parses or raises XmlError; decoding text never throws.
#include "platform/object/Xml.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto doc = zarrow::platform::XmlDocument::parse(text, "fuzz");
        (void)doc.serialize();
    } catch (const zarrow::platform::XmlError&) {
    }
    (void)zarrow::platform::Xml::firstNodeValue(text);
    return 0;
}
