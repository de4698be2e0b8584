#pragma once

// The game on fresh stores, offscreen (1136 × 640), without a server or a sound card, one of its levels open: for the
// benchmarks that measure a level as the player starts it. The shipped content is read from the build folder.
#include "OffscreenRun.h"
#include "ResidentMemory.h"
#include "Zarrow.h"
#include "ZarrowLevel.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/View/Tutorial/TutorialManager.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/device/FileSystem.h"
#include "platform/device/ScopedLocalStores.h"
#include "platform/device/ScriptedHttpClient.h"
#include "platform/device/Settings.h"
#include "platform/device/TempDataDirectory.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/SoftwareRenderer.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SilentAudioDevice.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarrow::bench {

class PlayingLevel {
public:
    // Until play: the level's controller runs (its tutorials, if any, let it); otherwise only until the level is up.
    enum class Until { Play, LevelUp };

    // `seen`: tutorials the player has already been shown, so that they stay away.
    explicit PlayingLevel(int32_t level, Until until = Until::Play, const std::vector<std::string>& seen = {}) {
        platform::ResetRegistry::resetAll();
        auto& files = platform::FileSystem::i();
        files.setAppDirectory(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path());
        files.setCacheDirectory(m_cache.path());
        platform::HttpClient::install(std::make_unique<platform::ScriptedHttpClient>());
        platform::AudioDevice::install(std::make_unique<platform::SilentAudioDevice>());
        platform::Settings::install(platform::Settings::parse("", {}));
        m_run = std::make_unique<OffscreenRun>();
        Zarrow& z = Zarrow::i();
        m_run->runUntil([&] { return z.displayState() == Zarrow::DISPLAYING_MAP && z.uiFacade() && !z.isLoadingScreen(); }, 10);
        bool read = false;
        z.resetProgressFile([&] { read = true; });
        m_run->runUntil([&] { return read; }, 5);
        m_onMapKiB = residentKiB();
        if (!seen.empty()) TutorialManager::setShownTutorials(seen);
        platform::RuntimeRandom::i().seed(static_cast<uint64_t>(level));
        z.playLevel(level);
        const auto up = [&] { return z.zarrowLevel() && z.zarrowLevel()->alive(); };
        if (until == Until::LevelUp) {
            if (!m_run->runUntil(up, 30)) throw std::runtime_error("the level did not open");
            return;
        }
        m_run->runUntil([&] { return up() && z.zarrowLevel()->controller()->controllerActive(); }, 30);
        if (!z.zarrowLevel() || !z.zarrowLevel()->controller()->controllerActive())
            throw std::runtime_error("the level did not start");
    }
    ~PlayingLevel() {
        Zarrow::i().dispose();
        m_run.reset();
        platform::ResetRegistry::resetAll();
    }
    PlayingLevel(const PlayingLevel&) = delete;
    PlayingLevel& operator=(const PlayingLevel&) = delete;

    OffscreenRun& run() { return *m_run; }
    ZarrowLevel& level() { return *Zarrow::i().zarrowLevel(); }
    // Resident memory on the map, before the level.
    long onMapKiB() const { return m_onMapKiB; }

private:
    long m_onMapKiB = 0;
    TempDataDirectory m_cache;
    ScopedLocalStores m_stores;
    std::unique_ptr<OffscreenRun> m_run;
};

// Each iteration one game frame and the software renderer's picture of the whole stage; the game's part is reported
// as update_ms.
inline void measureFrames(benchmark::State& state, PlayingLevel& level) {
    platform::SoftwareRenderer renderer;
    platform::DisplayEngine& engine = *platform::DisplayEngine::current();
    double updating = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        level.run().runFor(OffscreenRun::FRAME);
        updating += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        engine.render(renderer);
        benchmark::DoNotOptimize(renderer.picture());
    }
    state.counters["update_ms"] = updating / static_cast<double>(state.iterations());
}

} // namespace zarrow::bench
