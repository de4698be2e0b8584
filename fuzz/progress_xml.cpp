// A book's progress file comes with downloaded content: any bytes give a progress table or an XmlError, and every
// level it lists reads into a record without a crash.
#include "platform/object/Xml.h"
#include "progress/Progress.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zarrow::Progress progress;
    try {
        progress.read(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.xml");
    } catch (const zarrow::platform::XmlError&) {
        return 0;
    }
    // Level indices are looked up by number; a few beyond the count cover gaps and index 0.
    const int32_t total = progress.getTotalNumberOfLevels();
    for (int32_t index = -1; index <= total + 1 && index < 64; ++index) {
        if (auto level = progress.getLevel(index, index % 3)) (void)level->pregame().modeGoal();
    }
    return 0;
}
