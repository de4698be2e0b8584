// Descriptors from the backend and the cache: any bytes give a descriptor or an XmlError, never a crash, and what
// the model writes reads back to the same entries (a path with a NUL byte, which XML cannot hold, is refused). The
// first line of the input is a path to look up and change.
#include "DynamicCache/FolderDescriptor.h"
#include "platform/object/Xml.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

using zarrow::FolderDescriptor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    const std::string path(input.substr(0, newline == std::string_view::npos ? 0 : newline));
    const std::string_view text = newline == std::string_view::npos ? input : input.substr(newline + 1);
    try {
        FolderDescriptor descriptor = FolderDescriptor::parse(text, "fuzz.xml");
        (void)descriptor.getMD5(path);
        (void)descriptor.getMD5("content/v1.65/" + path);
        const std::string digest = "0123456789abcdef0123456789abcdef";
        descriptor.addEntry("content/v1.65/" + path, digest);
        if (descriptor.getMD5("content/v1.65/" + path) != digest) __builtin_trap();
        const FolderDescriptor reread = FolderDescriptor::parse(descriptor.toXml(), "reread.xml");
        if (reread.getMD5("content/v1.65/" + path) != digest) __builtin_trap();
        descriptor.removeEntry("content/v1.65/" + path);
    } catch (const zarrow::platform::XmlError&) {
    } catch (const std::invalid_argument&) {
        // Only a path that XML cannot hold is refused.
        if (path.find('\0') == std::string::npos) __builtin_trap();
    }
    return 0;
}
