// Level files come from downloaded content: a file the reader accepts sets its board up or fails with a content
// error, and a few seconds of play on it neither crash nor overflow. A programming error (std::logic_error, such
// as a refused model input) is a finding.
#include "level/LevelRunner.h"

#include "gameplay/core/util/BinaryLevelData.h"
#include "gameplay/core/util/LevelFileError.h"
#include "platform/core/ResetRegistry.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarrow;
    try {
        BinaryLevelData(std::span<const uint8_t>(data, size));
    } catch (const LevelFileError&) {
        return 0;
    }
    platform::ResetRegistry::resetAll();
    LevelRunner::Options options;
    options.startFrames = 5;
    options.maxFrames = 400;
    try {
        LevelRunner runner(std::vector<uint8_t>(data, data + size), options);
        const LevelRunner::Player player = LevelRunner::randomPlayer(1);
        runner.start();
        for (int frame = 0; frame < 300 && !runner.ended(); ++frame) runner.step(&player);
    } catch (const std::logic_error&) {
        throw;
    } catch (const std::runtime_error&) {
        // A level the board set-up refuses (an unknown code, a mode without its block, ...).
    }
    return 0;
}
