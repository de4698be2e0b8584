// Level records come from players' fault reports: a record the reader accepts replays within a few seconds of play
// or fails with a record error naming its fault, and its steps put back into a running level, as the controller's
// replay does, neither crash nor overflow. A programming error (std::logic_error) is a finding.
#include "replay/LevelRecord.h"
#include "replay/LevelReplay.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Model/ModelXml.h"
#include "platform/core/ResetRegistry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarrow;
    platform::ResetRegistry::resetAll();
    std::optional<LevelRecord> record;
    try {
        record.emplace(LevelRecord::parse(std::string_view(reinterpret_cast<const char*>(data), size)));
        LevelReplay::replay(*record, 300);
    } catch (const std::logic_error&) {
        throw;
    } catch (const std::runtime_error&) {
        // A record that does not fit its level, or a level that does not read.
        return 0;
    }
    // The controller's own replay of the first steps: tiles back into the window, records through the chain.
    try {
        LevelRunner::Options options = LevelReplay::runnerOptions(record->settings());
        LevelRunner runner(record->levelFile(), options);
        runner.start();
        runner.controller().lockUserBySimulation();
        for (size_t i = 0; i < std::min<size_t>(record->steps(), 8); ++i) {
            runner.controller().consumeSerializedCommand(record->step(i));
            runner.step();
        }
    } catch (const ModelXmlError&) {
    } catch (const std::logic_error&) {
        throw;
    } catch (const std::runtime_error&) {
        // A level the board set-up refuses.
    }
    return 0;
}
