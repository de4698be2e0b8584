// Level sources are written by hand: any text gives a level or a LevelSourceError, a level that keeps the file's
// rules writes and reads back unchanged, and its printed form parses to the same level.
#include "level/LevelSource.h"

#include "gameplay/core/util/BinaryLevelData.h"
#include "gameplay/core/util/LevelFileError.h"
#include "gameplay/core/util/LevelFileValidator.h"
#include "gameplay/core/util/LevelFileWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarrow;
    std::optional<BinaryLevelData> level;
    try {
        level.emplace(LevelSource::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz"));
    } catch (const LevelSourceError&) {
        return 0;
    }
    (void)LevelFileValidator::contentProblems(*level);
    if (LevelSource::parse(LevelSource::print(*level), "printed") != *level) std::abort();
    std::vector<uint8_t> bytes;
    try {
        bytes = LevelFileWriter::write(*level);
    } catch (const LevelFileError&) {
        return 0;
    }
    if (BinaryLevelData(std::span<const uint8_t>(bytes)) != *level) std::abort();
    return 0;
}
