// The level screen over the shipped content, in the game as the player starts it (offscreen, 1136 × 640): one frame
// of a level with its HUD (the game's frame and the software renderer), the HUD's build, a 40 × 40 level map and
// the resident memory of a level with its HUD.
//
// Run from the build folder (the shipped content is read from ./contentAndroid).

#include "PlayingLevel.h"
#include "Zarrow.h"
#include "ZarrowLevel.h"
#include "level/LevelRunner.h"
#include "level/LevelSource.h"
#include "level/ShippedArt.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/UI/HUD/GUIView.h"
#include "gameplay/core/util/LevelFileWriter.h"
#include "platform/core/ResetRegistry.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/device/FileSystem.h"
#include "platform/device/ScriptedHttpClient.h"
#include "platform/device/Settings.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/FrameDamage.h"
#include "platform/display/SoftwareRenderer.h"
#include "platform/display/Texture.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/SilentAudioDevice.h"
#include "gameplay/core/View/UI/Minimap/MinimapAssets.h"
#include "gameplay/core/View/UI/Minimap/MinimapGrid.h"
#include "gameplay/core/View/UI/Minimap/MinimapView.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <malloc.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace zarrow {
namespace {

using bench::PlayingLevel;
using bench::residentKiB;

// One frame of a level with its HUD at rest: the game's frame (level, HUD, tweens) and the software renderer's
// picture of the whole stage. Arg: the level (7 score, 9 on time, 41 pipes).
void BM_LevelFrameWithHud(benchmark::State& state) {
    PlayingLevel level(static_cast<int32_t>(state.range(0)));
    bench::measureFrames(state, level);
    state.counters["resident_MiB"] = static_cast<double>(residentKiB()) / 1024;
    malloc_trim(0);
    state.counters["trimmed_MiB"] = static_cast<double>(residentKiB()) / 1024;
    state.counters["on_map_MiB"] = static_cast<double>(level.onMapKiB()) / 1024;
    state.counters["textures_MiB"] = static_cast<double>(platform::Texture::liveBytes()) / (1024 * 1024);
}
BENCHMARK(BM_LevelFrameWithHud)->Arg(7)->Arg(9)->Arg(41)->ArgName("level")->Unit(benchmark::kMillisecond)->MinTime(2);

// A level at rest as a window without a GPU draws it: the game's frame, the frame's list and, into the picture kept
// from the frame before, only the boxes that changed. Arg: the level (1 with its swap lesson, 55 with bubbles that
// pulse on their own). Counters: the pixels and boxes drawn a frame.
void BM_LevelAtRestWindowFrame(benchmark::State& state) {
    PlayingLevel level(static_cast<int32_t>(state.range(0)));
    // Past the level's entry: the board and its lesson at rest.
    level.run().runFor(4);
    platform::DisplayEngine& engine = *platform::DisplayEngine::current();
    platform::FrameDamage damage;
    platform::RenderList list;
    platform::Bitmap picture;
    int64_t pixels = 0, boxes = 0;
    double ms[4] = {};
    auto lap = [&, at = std::chrono::steady_clock::now()](int part) mutable {
        const auto now = std::chrono::steady_clock::now();
        ms[part] += std::chrono::duration<double, std::milli>(now - at).count();
        at = now;
    };
    for (auto _ : state) {
        lap(3);
        level.run().runFor(OffscreenRun::FRAME);
        lap(0);
        engine.buildFrame(list);
        if (picture.width() != list.width() || picture.height() != list.height())
            picture = platform::Bitmap(list.width(), list.height());
        const platform::FrameBoxes& drawn = damage.next(list);
        lap(1);
        platform::SoftwareRenderer::drawFrame(picture, list, drawn.boxes);
        lap(2);
        pixels += drawn.area();
        boxes += static_cast<int64_t>(drawn.boxes.size());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["drawn_kpx"] = static_cast<double>(pixels) / 1000 / frames;
    state.counters["boxes"] = static_cast<double>(boxes) / frames;
    state.counters["update_ms"] = ms[0] / frames;
    state.counters["list_and_boxes_ms"] = ms[1] / frames;
    state.counters["draw_ms"] = ms[2] / frames;
}
BENCHMARK(BM_LevelAtRestWindowFrame)->Arg(1)->Arg(55)->ArgName("level")->Unit(benchmark::kMillisecond)->MinTime(2);

// The HUD's part of the level view's build: the level GUI with its HUD over the in-level pack, its counters,
// mastery dial, booster bars, settings and intro, then gone again.
void BM_HudBuild(benchmark::State& state) {
    PlayingLevel level(7);
    for (auto _ : state) {
        auto gui = std::make_unique<GUIView>();
        benchmark::DoNotOptimize(gui.get());
        state.PauseTiming();
        gui->dispose();
        gui.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HudBuild)->Unit(benchmark::kMillisecond);

// The level map of a 40 × 40 board of open cells: its grid read from the board and its picture drawn.
void BM_LevelMap40x40(benchmark::State& state) {
    ShippedArt::registerGameplayAtlases(std::filesystem::path("contentAndroid") / "v1.65", true);
    std::string source =
        "rows 40\ncolumns 40\nmastery 100 200 300\ncolors red yellow cyan green\nloseCondition Moves\nloseLimit 20\n"
        "maxScore 500\nmode score\nmodeGoal 1\ntiles\n";
    for (int32_t r = 0; r < 40; ++r) {
        for (int32_t c = 0; c < 40; ++c) source += (c ? " " : "") + std::string(r && c ? "e" : ".");
        source += "\n";
    }
    source += "waypoint 0 32 32\n";
    LevelRunner runner(LevelFileWriter::write(LevelSource::parse(source, "bench")));
    runner.start();
    const MinimapAssets assets;
    for (auto _ : state) {
        platform::Container holder;
        MinimapGrid grid(runner.model().board(), nullptr);
        MinimapView view(holder, grid, assets);
        benchmark::DoNotOptimize(view.display());
    }
}
BENCHMARK(BM_LevelMap40x40)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zarrow
