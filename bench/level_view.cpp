// A shipped level played with the game's own level view and the shipped art: one frame (the level's update, the
// draw list and the software renderer at 1136 × 640) at rest and in the middle of cascades, the draw calls a frame
// needs, the level's load (file, board set-up, view build) and the resident memory of a running level.
//
// Run from the build folder (the shipped content is read from ./contentAndroid).

#include "ResidentMemory.h"
#include "level/LevelRunner.h"
#include "level/ShippedArt.h"

#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/View/Board/Flow/Flow.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"
#include "gameplay/core/util/JewelType.h"
#include "platform/core/ResetRegistry.h"
#include "platform/display/RenderContext.h"
#include "platform/display/RenderList.h"
#include "platform/display/SoftwareRenderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zarrow {
namespace {

const std::filesystem::path CONTENT = std::filesystem::path("contentAndroid") / "v1.65";

std::vector<uint8_t> shippedLevel(int32_t n) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.bel", n);
    const std::string bytes = ShippedArt::readFile(CONTENT / "progress" / "Books" / "Vellumar" / "levels" / name);
    return {bytes.begin(), bytes.end()};
}

LevelRunner::Options realView(uint32_t seed = 1) {
    LevelRunner::Options options;
    options.realView = true;
    options.contentDir = CONTENT.string();
    options.runtimeSeed = seed;
    options.modelRandomStart = seed * 7;
    options.maxFrames = 60 * 60 * 60;
    return options;
}

// The shipped art, once for the program.
void registerArt() {
    static const bool done = [] {
        ShippedArt::registerGameplayAtlases(CONTENT, true);
        return true;
    }();
    (void)done;
}

// Draws the level's layers; the number of draw calls.
size_t draw(RunnerGameView& view, platform::SoftwareRenderer& renderer) {
    platform::RenderList list(1136, 640);
    platform::RenderContext(list).renderObject(*view.layers());
    renderer.render(list);
    return list.batches().size();
}

bool bombOnBoard(LevelRunner& runner) {
    GameBoard& b = runner.model().board();
    for (int32_t x = 0; x < b.boardWidth(); ++x)
        for (int32_t y = 0; y < b.boardHeight(); ++y)
            if (const BoardPiece* p = b.tile(x, y)->piece())
                if (p->type() == &JewelType::BOMB || p->type() == &JewelType::LINE_BOMB ||
                    p->type() == &JewelType::PAVINA_BOMB)
                    return true;
    return false;
}

// Level 7 at rest: nothing moves, the frame still runs the whole update and draws everything.
void BM_LevelFrameStill(benchmark::State& state) {
    registerArt();
    LevelRunner runner(shippedLevel(7), realView());
    runner.start();
    runner.stepUntil([&] { return runner.readyForInput(); });
    platform::SoftwareRenderer renderer;
    size_t calls = 0;
    for (auto _ : state) {
        runner.step();
        calls = draw(*runner.gameView(), renderer);
    }
    state.counters["draw_calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_LevelFrameStill)->Unit(benchmark::kMillisecond);

// Level 7 played by random swaps as fast as the board takes them: nearly every frame is a wave of matches, bombs,
// falls and refills. The level starts again when it ends.
void BM_LevelFrameCascades(benchmark::State& state) {
    registerArt();
    uint32_t seed = 1;
    auto runner = std::make_unique<LevelRunner>(shippedLevel(7), realView(seed));
    LevelRunner::Player player = LevelRunner::randomPlayer(seed);
    platform::SoftwareRenderer renderer;
    size_t most = 0, mostWithBomb = 0;
    int64_t animated = 0, frames = 0;
    for (auto _ : state) {
        if (runner->ended()) {
            state.PauseTiming();
            runner.reset();
            ++seed;
            runner = std::make_unique<LevelRunner>(shippedLevel(7), realView(seed));
            player = LevelRunner::randomPlayer(seed);
            state.ResumeTiming();
        }
        runner->step(&player);
        const size_t calls = draw(*runner->gameView(), renderer);
        state.PauseTiming();
        most = std::max(most, calls);
        if (bombOnBoard(*runner)) mostWithBomb = std::max(mostWithBomb, calls);
        if (!runner->gameView()->noPieceAnimated()) ++animated;
        ++frames;
        state.ResumeTiming();
    }
    state.counters["draw_calls_max"] = static_cast<double>(most);
    state.counters["draw_calls_max_bombs"] = static_cast<double>(mostWithBomb);
    state.counters["animated_share"] = frames ? static_cast<double>(animated) / frames : 0;
}
BENCHMARK(BM_LevelFrameCascades)->Unit(benchmark::kMillisecond)->MinTime(3);

// A tile view plays a sequence (an obstacle's clip, a new state, a fade).
bool obstacleBreaking(LevelRunner& runner) {
    BoardTilesManager& tiles = *runner.gameView()->tilesManager();
    for (int32_t x = 0; x < tiles.width(); ++x)
        for (int32_t y = 0; y < tiles.height(); ++y)
            if (VisualBoardTile* tile = tiles.getTileByPosition(x, y); tile && tile->hasAnimations()) return true;
    return false;
}

// A magic level played by random swaps: only the frames in which the flow spreads while pieces move (obstacles
// breaking, falls) are timed. The level starts again when it ends. Levels: rocks and cages (6), every obstacle (55),
// everything at once (73).
void BM_MagicLevelFrameMidFlow(benchmark::State& state) {
    registerArt();
    const int32_t level = static_cast<int32_t>(state.range(0));
    uint32_t seed = 1;
    auto runner = std::make_unique<LevelRunner>(shippedLevel(level), realView(seed));
    runner->start();
    LevelRunner::Player player = LevelRunner::randomPlayer(seed);
    platform::SoftwareRenderer renderer;
    size_t most = 0;
    int64_t breaking = 0, frames = 0;
    auto midFlow = [&] { return runner->viewFlow()->isMoving() && !runner->gameView()->noPieceAnimated(); };
    for (auto _ : state) {
        state.PauseTiming();
        while (runner->ended() || !midFlow()) {
            if (runner->ended()) {
                runner.reset();
                ++seed;
                runner = std::make_unique<LevelRunner>(shippedLevel(level), realView(seed));
                runner->start();
                player = LevelRunner::randomPlayer(seed);
            }
            runner->step(&player);
        }
        const bool before = obstacleBreaking(*runner);
        state.ResumeTiming();
        runner->step(&player);
        const size_t calls = draw(*runner->gameView(), renderer);
        state.PauseTiming();
        most = std::max(most, calls);
        breaking += before ? 1 : 0;
        ++frames;
        state.ResumeTiming();
    }
    state.counters["draw_calls_max"] = static_cast<double>(most);
    state.counters["obstacle_share"] = frames ? static_cast<double>(breaking) / frames : 0;
}
BENCHMARK(BM_MagicLevelFrameMidFlow)->Arg(6)->Arg(55)->Arg(73)->ArgName("level")->Unit(benchmark::kMillisecond)->MinTime(3);

// Decoding the level file, setting the board up and building its view (tile and piece views), the art loaded.
void BM_LevelLoad(benchmark::State& state) {
    registerArt();
    const std::vector<uint8_t> bytes = shippedLevel(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        auto runner = std::make_unique<LevelRunner>(bytes, realView());
        runner->start();
        benchmark::DoNotOptimize(runner->gameView());
        // The runner's teardown is not part of the load.
        state.PauseTiming();
        runner.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelLoad)->Arg(7)->Arg(73)->ArgName("level")->Unit(benchmark::kMillisecond);

// The process's resident memory with a level of the last region running (art, board, views).
void BM_ResidentMemoryInALevel(benchmark::State& state) {
    registerArt();
    LevelRunner runner(shippedLevel(73), realView());
    runner.start();
    runner.stepUntil([&] { return runner.readyForInput(); });
    platform::SoftwareRenderer renderer;
    for (auto _ : state) {
        runner.step();
        draw(*runner.gameView(), renderer);
    }
    state.counters["resident_MiB"] = static_cast<double>(bench::residentKiB()) / 1024;
}
BENCHMARK(BM_ResidentMemoryInALevel)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zarrow
