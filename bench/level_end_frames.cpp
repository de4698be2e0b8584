// Frames of a level at its two ends, in the game as the player meets them: level 1's swap lesson with the companion,
// its arrows and mask over the board, and the win screen once the prize has landed. Each iteration is one game frame
// and the software renderer's picture of the stage (budget: under 4 ms CPU each).
//
// Run from the build folder (the shipped content is read from ./contentAndroid).
#include "Compositors.h"
#include "PlayingLevel.h"

#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/View/Board/EndGame/EndGameVisualizer.h"
#include "gameplay/core/View/Board/EndGame/VisualPriceManager.h"
#include "gameplay/core/View/Board/EndGame/WinLevelView.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/Tutorial/Tutorial.h"
#include "gameplay/core/View/Tutorial/TutorialManager.h"
#include "level/LevelRunner.h"
#include "platform/display/NativeStage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zarrow {
namespace {

using bench::PlayingLevel;
using bench::measureFrames;

// Taps through level 1's first lessons until the swap lesson shows its arrows.
void showSwapLesson(PlayingLevel& level) {
    TutorialManager& tutorials = *level.level().view()->tutorials();
    const auto showing = [&](const std::string& id) {
        return tutorials.displayingTutorial() && tutorials.id() == id && tutorials.displayed()->isOpened();
    };
    for (int32_t tap = 0; tap < 8 && !showing("swapTutorial"); ++tap) {
        level.run().runFor(1);
        level.run().stage().touch(0, platform::TouchPhase::Began, 900, 300);
        level.run().stage().touch(0, platform::TouchPhase::Ended, 900, 300);
        level.run().runUntil([&] { return tutorials.displayingTutorial() && tutorials.displayed()->isOpened(); }, 8);
    }
    if (!showing("swapTutorial")) throw std::runtime_error("level 1 never showed its swap lesson");
    level.run().runFor(1);
}

void BM_CompanionWithArrowsFrame(benchmark::State& state) {
    PlayingLevel level(1, PlayingLevel::Until::LevelUp);
    showSwapLesson(level);
    measureFrames(state, level);
}
BENCHMARK(BM_CompanionWithArrowsFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

// The swap that takes most pieces of a board at rest.
void swapMost(PlayingLevel& level) {
    ControllerManager& controller = *level.level().controller();
    const auto swaps = LevelRunner::legalSwaps(level.level().model()->board(), controller.userInputProcessor());
    if (swaps.empty()) throw std::runtime_error("a board at rest without a swap");
    const auto best = std::max_element(swaps.begin(), swaps.end(), [](const auto& a, const auto& b) {
        return a.matchedPieces < b.matchedPieces;
    });
    controller.executeSwap(best->swap.x1, best->swap.y1, best->swap.x2, best->swap.y2);
}

// Plays level 1, its lessons seen, by the swap that takes most pieces until it is won, then waits for the prize to
// land.
std::unique_ptr<PlayingLevel> wonLevel() {
    auto level = std::make_unique<PlayingLevel>(
        1, PlayingLevel::Until::Play,
        std::vector<std::string>{TutorialManager::MINIMAP_TUTORIAL_FIRST, TutorialManager::MINIMAP_TUTORIAL_SECOND,
                                 "swapTutorialIntro", "swapTutorial", "flowTutorial", "lineBombTutorial",
                                 "bombTutorial", "tBombTutorial"});
    ControllerManager& controller = *level->level().controller();
    for (int32_t move = 0; move < 80 && !controller.gameFinished(); ++move) {
        level->run().runUntil([&] { return controller.boardAtRest() || controller.gameFinished(); }, 20);
        if (controller.gameFinished()) break;
        swapMost(*level);
    }
    EndGameVisualizer& end = *level->level().view()->endGamevisualizer();
    if (!level->run().runUntil([&] { return end.winLevelView() && end.winLevelView()->built() &&
                                             end.visualPriceManager()->landed(); }, 60))
        throw std::runtime_error("level 1 was not won");
    level->run().runFor(1);
    return level;
}

void BM_WinScreenFrame(benchmark::State& state) {
    const auto level = wonLevel();
    measureFrames(state, *level);
}
BENCHMARK(BM_WinScreenFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

// Our rasterizer (0) and pixman (1) drawing the same whole frame: the swap lesson, the win screen, level 55 at rest
// and level 55 while its pieces fall after a swap.
enum Frame { LESSON, WIN, REST_55, CASCADE_55 };
void BM_Compositor(benchmark::State& state) {
    std::unique_ptr<PlayingLevel> level;
    switch (state.range(0)) {
    case LESSON:
        level = std::make_unique<PlayingLevel>(1, PlayingLevel::Until::LevelUp);
        showSwapLesson(*level);
        break;
    case WIN: level = wonLevel(); break;
    default:
        level = std::make_unique<PlayingLevel>(55);
        level->run().runFor(4);
        if (state.range(0) == CASCADE_55) {
            swapMost(*level);
            level->run().runFor(0.4);
        }
    }
    platform::RenderList list;
    platform::DisplayEngine::current()->buildFrame(list);
    bench::compareCompositors(state, list, bench::Compositor(state.range(1)));
}
BENCHMARK(BM_Compositor)
    ->ArgsProduct({{LESSON, WIN, REST_55, CASCADE_55}, {0, 1}})
    ->ArgNames({"frame", "pixman"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);

} // namespace
} // namespace zarrow
