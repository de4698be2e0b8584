// Language files come with downloaded content: any text gives a table of texts, and every key read from it
// looks up without a crash.
#include "foundation/Properties.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zarrow::Properties properties;
    properties.onPropertiesLoaded(text);
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        (void)properties.getValue(std::string(line.substr(0, line.find('='))));
        start = end + 1;
    }
    return 0;
}
