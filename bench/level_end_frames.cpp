// Frames of a level at its two ends, in the game as the player meets them: level 1's swap lesson with the companion,
// its arrows and mask over the board, and the win screen once the prize has landed. Each iteration is one game frame
// and the software renderer's picture of the stage (budget: under 4 ms CPU each).
//
// Run from the build folder (the shipped content is read from ./contentAndroid).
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
#include <stdexcept>
#include <string>

namespace zarrow {
namespace {

using bench::PlayingLevel;
using bench::measureFrames;

// Taps through level 1's first lessons until the swap lesson shows its arrows.
void BM_CompanionWithArrowsFrame(benchmark::State& state) {
    PlayingLevel level(1, PlayingLevel::Until::LevelUp);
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
    measureFrames(state, level);
}
BENCHMARK(BM_CompanionWithArrowsFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

// Plays level 1, its lessons seen, by the swap that takes most pieces until it is won, then waits for the prize to
// land.
void BM_WinScreenFrame(benchmark::State& state) {
    PlayingLevel level(1, PlayingLevel::Until::Play,
                       {TutorialManager::MINIMAP_TUTORIAL_FIRST, TutorialManager::MINIMAP_TUTORIAL_SECOND,
                        "swapTutorialIntro", "swapTutorial", "flowTutorial", "lineBombTutorial", "bombTutorial",
                        "tBombTutorial"});
    ControllerManager& controller = *level.level().controller();
    for (int32_t move = 0; move < 80 && !controller.gameFinished(); ++move) {
        level.run().runUntil([&] { return controller.boardAtRest() || controller.gameFinished(); }, 20);
        if (controller.gameFinished()) break;
        const auto swaps = LevelRunner::legalSwaps(level.level().model()->board(), controller.userInputProcessor());
        if (swaps.empty()) throw std::runtime_error("a board at rest without a swap");
        const auto best = std::max_element(swaps.begin(), swaps.end(), [](const auto& a, const auto& b) {
            return a.matchedPieces < b.matchedPieces;
        });
        controller.executeSwap(best->swap.x1, best->swap.y1, best->swap.x2, best->swap.y2);
    }
    EndGameVisualizer& end = *level.level().view()->endGamevisualizer();
    if (!level.run().runUntil([&] { return end.winLevelView() && end.winLevelView()->built() &&
                                            end.visualPriceManager()->landed(); }, 60))
        throw std::runtime_error("level 1 was not won");
    level.run().runFor(1);
    measureFrames(state, level);
}
BENCHMARK(BM_WinScreenFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
} // namespace zarrow
