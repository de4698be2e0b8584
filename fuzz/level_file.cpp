// Level files come from downloaded content: decoding any bytes must fail cleanly or give a level that the writer
// accepts and that reads back unchanged.
#include "gameplay/core/util/BinaryLevelData.h"
#include "gameplay/core/util/LevelFileError.h"
#include "gameplay/core/util/LevelFileValidator.h"
#include "gameplay/core/util/LevelFileWriter.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarrow;
    std::optional<BinaryLevelData> level;
    try {
        level.emplace(std::span<const uint8_t>(data, size));
    } catch (const LevelFileError&) {
        return 0;
    }
    LevelFileValidator::contentProblems(*level);
    const std::vector<uint8_t> written = LevelFileWriter::write(*level);
    if (BinaryLevelData(std::span<const uint8_t>(written)) != *level) std::abort();
    return 0;
}
