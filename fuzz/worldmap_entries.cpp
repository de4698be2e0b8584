// A book's Worldmap.sym places the level buttons and gates: its bytes, or a layout object written as JSON, must be
// read or refused with a MapContentError naming the file, never crash.
#include "ui/Map/MapContentError.h"
#include "ui/Map/WorldmapEntries.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarrow;
    try {
        WorldmapEntries::readBytes({data, size}, "Worldmap.sym");
    } catch (const MapContentError&) {
    }
    auto layout = platform::ObjectValue::parse(data, data + size, nullptr, false);
    if (!layout.is_discarded()) {
        try {
            WorldmapEntries::read(layout, "Worldmap.sym");
        } catch (const MapContentError&) {
        }
    }
    return 0;
}
