#include "gameplay/support/RunnerFixture.h"

#include "gameplay/core/Controller/EndGameHelper.h"
#include "gameplay/core/Model/Commands/ReshufleCommand.h"
#include "gameplay/core/util/ReshufleMoveVO.h"

#include <gtest/gtest.h>

#include <functional>

namespace zarrow::testing {
namespace {

class ControllerStateTest : public ::testing::Test, public RunnerFixture {
protected:
    int32_t state() { return controller().gameState(); }
    // A swap of the board that makes a match.
    RunnerSwap anyMatch() {
        std::vector<CandidateSwap> swaps = runner->legalSwaps();
        EXPECT_FALSE(swaps.empty());
        return swaps.at(0).swap;
    }
};

TEST_F(ControllerStateTest, InstructionsWaitForTheEndOfTheStartAnimation) {
    // The start animation outlasts the pieces' intro, so the board already offers its swaps.
    LevelRunner::Options options;
    options.startFrames = 60;
    options.recordCalls = true;
    runner = std::make_unique<LevelRunner>(compile(SampleLevels::score()), options);
    runner->start();
    frames(40);
    const RunnerSwap swap = runner->legalSwaps().at(0).swap;
    controller().executeSwap(swap.x1, swap.y1, swap.x2, swap.y2);
    frames(runner->options().startFrames - 41);
    EXPECT_FALSE(controller().running());
    EXPECT_EQ(controller().queuedInstructions(), 1u);
    EXPECT_TRUE(calls("swapPiece").empty());
    frames(1);
    EXPECT_EQ(calls("swapPiece").size(), 1u);
}

TEST_F(ControllerStateTest, TheBoardIsProcessedOnlyOnceEveryPieceViewIsStill) {
    start(SampleLevels::score());
    settle();
    runner->swipe(anyMatch());
    frames(1); // the swap runs
    int32_t checked = 0;
    for (frames(1); !view().allPiecesStatic(); frames(1)) {
        EXPECT_EQ(controller().queuedInstructions(), 0u);
        ++checked;
    }
    EXPECT_GT(checked, 0);
    // Still in this frame: the idle step was posted and runs in the next.
    EXPECT_EQ(controller().queuedInstructions(), 1u);
    frames(1);
    EXPECT_EQ(controller().queuedInstructions(), 0u);
}

// The board rests once a pass of the model found nothing to do; the idle passes keep it so, and a swap is then
// taken at once.
TEST_F(ControllerStateTest, TheBoardAtRestTakesASwapAndAnythingThatHoldsTheControllerEndsTheRest) {
    start(SampleLevels::score());
    runner->stepUntil([&] { return controller().boardAtRest(); });
    runner->swipe(anyMatch());
    EXPECT_FALSE(controller().boardAtRest()) << "a swap is queued";
    runner->stepUntil([&] { return controller().boardAtRest(); });
    for (int32_t i = 0; i < 30; ++i) {
        frames(1);
        ASSERT_TRUE(controller().boardAtRest()) << "frame " << i << ": the idle passes change nothing";
    }
    const size_t swaps = calls("swapPiece").size();
    runner->swipe(anyMatch());
    frames(1);
    EXPECT_EQ(calls("swapPiece").size(), swaps + 1);

    // Whatever holds the controller or waits on the pieces takes the rest away until it ends.
    struct Hold {
        const char* name;
        std::function<void(ControllerManager&)> set;
        std::function<void(ControllerManager&)> clear;
        // The hold moved pieces: the rest waits for the model's next pass.
        bool movedPieces;
    };
    const Hold holds[] = {
        {"pause", [](ControllerManager& c) { c.deactivateController(); },
         [](ControllerManager& c) { c.activateController(); }, false},
        {"reshuffle", [](ControllerManager& c) { c.holdForReshuffle(); },
         [](ControllerManager& c) { c.releaseReshuffleHold(); }, true},
        {"waiting for the animations", [](ControllerManager& c) { c.waitForAnimationEnd(); }, nullptr, false},
    };
    for (const Hold& hold : holds) {
        SCOPED_TRACE(hold.name);
        runner->stepUntil([&] { return controller().boardAtRest(); });
        hold.set(controller());
        EXPECT_FALSE(controller().boardAtRest());
        if (hold.clear) hold.clear(controller());
        if (hold.movedPieces) {
            EXPECT_FALSE(controller().boardAtRest()) << "until a fresh pass of the model";
        }
        runner->stepUntil([&] { return controller().boardAtRest(); });
    }
}

TEST_F(ControllerStateTest, FinishingTwiceOrAfterTheResultChangesNothing) {
    start(SampleLevels::score(5, 1'000'000));
    settle();
    controller().finishGame();
    controller().finishGame();
    EXPECT_EQ(state(), ControllerManager::GAME_ENDING);
    runner->stepUntil([&] { return state() == ControllerManager::GAME_STOPED; });
    controller().finishGame();
    EXPECT_EQ(state(), ControllerManager::GAME_STOPED);
    EXPECT_TRUE(runner->ended());
    EXPECT_EQ(calls("displayLoseAnimationFailedScore").size(), 1u);
}

TEST_F(ControllerStateTest, AnEndBeforeAnyActivityWaitsForTheWholeBudget) {
    start(SampleLevels::score(5, 1'000'000));
    settle();
    ASSERT_EQ(controller().endGameHelper().lastActivityMs(), std::numeric_limits<double>::infinity());
    controller().finishGame();
    const int32_t from = runner->frame();
    runner->stepUntil([&] { return state() == ControllerManager::GAME_STOPED; });
    EXPECT_LT(controller().endGameHelper().budget(), 0);
    // The ending and the idle step both charge the budget, so it lasts between 2/3 and all of its 8.75 s.
    const double seconds = (runner->frame() - from) * runner->options().dt;
    EXPECT_GT(seconds, EndGameHelper::WAITING_BUDGET * 2 / 3 - 0.1);
    EXPECT_LT(seconds, EndGameHelper::WAITING_BUDGET + 0.1);
}

TEST_F(ControllerStateTest, KeepPlayingExtendsTheLostLevelAndWaitsAfreshForTheNextEnd) {
    struct Case {
        std::string source;
        int32_t added;
    };
    for (const Case& c : {Case{SampleLevels::score(1, 1'000'000), 10}, Case{SampleLevels::magicTime(1), 30}}) {
        start(c.source);
        runner->run(LevelRunner::randomPlayer(3));
        ASSERT_EQ(state(), ControllerManager::GAME_STOPED);
        const int32_t left = controller().timeOrMovesLeft();
        controller().keepPlaying();
        const size_t queued = controller().queuedInstructions();
        frames(1);
        EXPECT_EQ(state(), ControllerManager::GAME_ACTIVE);
        EXPECT_EQ(controller().timeOrMovesLeft(), left + c.added);
        // The extension takes the frame: no instruction ran.
        EXPECT_EQ(controller().queuedInstructions(), queued);
        EXPECT_FALSE(controller().userInputProcessor().inputMask().has_value());
        EXPECT_TRUE(calls("displayExtendLooseConditionAnimation").empty());
        // The next end waits for the board to settle again instead of passing the level at once.
        EXPECT_EQ(controller().endGameHelper().budget(), EndGameHelper::WAITING_BUDGET);
        runner.reset();
    }
}

TEST_F(ControllerStateTest, APauseStopsTheClockAndInstructionsButNotTheEnding) {
    // Walled in, the magic stops at once: a paused flow that is still spreading would hold the ending itself.
    start(SampleLevels::magicRocks(20, "Time"));
    runner->stepUntil([&] { return !runner->flow().isMoving(); });
    settle();
    const int32_t left = controller().timeOrMovesLeft();
    controller().deactivateController();
    const RunnerSwap swap = anyMatch();
    controller().executeSwap(swap.x1, swap.y1, swap.x2, swap.y2);
    frames(120);
    EXPECT_EQ(controller().timeOrMovesLeft(), left);
    EXPECT_EQ(controller().queuedInstructions(), 1u);
    controller().finishGame();
    const double budget = controller().endGameHelper().budget();
    frames(10);
    EXPECT_LT(controller().endGameHelper().budget(), budget);
}

TEST_F(ControllerStateTest, AReshuffleHoldsTheControllerUntilThePiecesAreStillAndKeepsAnotherPause) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        start(SampleLevels::score());
        settle();
        runner->tap(2, 2);
        ASSERT_EQ(controller().userInputProcessor().selection(), (GridPoint{2, 2}));
        if (paused) controller().deactivateController();
        const BoardPiece* a = piece(2, 2);
        auto reshuffle = std::make_shared<ReshufleCommand>();
        reshuffle->movePiece(a->id(), {2, 2});
        controller().processCommands({reshuffle});
        EXPECT_FALSE(controller().running());
        EXPECT_TRUE(controller().heldByReshuffle());
        runner->stepUntil([&] { return !controller().heldByReshuffle(); });
        EXPECT_EQ(controller().running(), !paused);
        EXPECT_EQ(controller().userInputProcessor().selection(), (GridPoint{-1, -1}));
        ASSERT_FALSE(calls("setHighlighted").empty());
        EXPECT_EQ(calls("setHighlighted").back(), "setHighlighted -1,-1 -1");
        runner.reset();
    }
}

} // namespace
} // namespace zarrow::testing
