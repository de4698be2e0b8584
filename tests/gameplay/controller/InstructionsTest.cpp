/*
 * Posts instructions through the controller, steps frames until they have run, and checks the
 * view's log, the model and the game state. A posted instruction waits in a queue and takes effect
 * in a later frame, so its results are checked only after stepping; the refused broom, which
 * throws when posted, is the exception. Each test starts its own level, and some let the board
 * settle first.
 */
#include "gameplay/support/RunnerFixture.h"

#include "gameplay/core/Controller/Instructions/BroomInstruction.h"
#include "gameplay/core/Model/GameModes/PotionsModelGameMode.h"

#include <gtest/gtest.h>

#include <array>

namespace zarrow::testing {
namespace {

class InstructionsTest : public ::testing::Test, public RunnerFixture {
protected:
    int32_t state() { return controller().gameState(); }
    // Frames until everything queued so far has run.
    void drain() { runner->stepUntil([&] { return controller().queuedInstructions() == 0; }); }
};

// After both posts the queue is [match, bubble]. The next frame takes the match off and puts it
// back at the end, giving [bubble, match], so the count is still 2. The bubble then runs in the
// following frame instead of being held up by the busy piece.
TEST_F(InstructionsTest, AForcedMatchOfABusyPieceWaitsBehindTheQueueUntilItsViewIsFree) {
    start(SampleLevels::score());
    settle();
    runner->swipe({2, 2, 3, 2}); // no match: both pieces go and come back
    frames(1);
    const int32_t id = piece(2, 2)->id();
    ASSERT_TRUE(view().isBlocked(id));
    controller().forcePieceMatch(id);
    controller().bubbleTile(5, 5);
    frames(1); // the forced match finds the view busy and queues itself again
    EXPECT_EQ(controller().queuedInstructions(), 2u);
    frames(1); // the bubble
    EXPECT_EQ(calls("bubbleTile").size(), 1u);
    // Retried until the view is free: then the bomb-less piece's cell is matched alone.
    runner->stepUntil([&] { return !calls("removePieceFromMatch " + std::to_string(id)).empty(); });
}

TEST_F(InstructionsTest, ABroomOfUnknownDirectionIsRefusedWhenPosted) {
    start(SampleLevels::score());
    // The level has only just started and its queue need not be empty, so the later count is
    // compared with this one and not with 0.
    const size_t queued = controller().queuedInstructions();
    try {
        controller().executeBroom(2, 2, "broomSideways");
        FAIL();
    } catch (const UnknownBroomDirection& e) {
        EXPECT_STREQ(e.what(), "Unknown broom direction: broomSideways");
    }
    EXPECT_EQ(controller().queuedInstructions(), queued);
}

TEST_F(InstructionsTest, ASwapTheModelWouldRefuseDoesNothing) {
    start(SampleLevels::magic());
    settle();
    // (5, 7) lies under the prize; the board has 9 columns and 10 rows.
    for (const auto& [xA, yA, xB, yB] : {std::array{5, 6, 5, 7}, std::array{8, 6, 9, 6}, std::array{4, 4, 4, -1},
                                         std::array{2, 2, 4, 2}, std::array{2, 2, 3, 3}}) {
        // The cases in order: a cell under the prize, column 9 when the last is 8, row -1, cells
        // two apart, and diagonal neighbours.
        controller().executeSwap(xA, yA, xB, yB);
        frames(1);
        EXPECT_TRUE(calls("swapPiece").empty()) << xA << "," << yA << " " << xB << "," << yB;
    }
}

TEST_F(InstructionsTest, ThePrizeEndsTheGameExceptInThePotionsModeWhereTheLastPotionDoes) {
    start(SampleLevels::magic());
    controller().floodTile(6, 4);
    drain();
    EXPECT_TRUE(model().gameMode().magicObjectFreed());
    EXPECT_EQ(state(), ControllerManager::GAME_ENDING);
    runner.reset();

    start(SampleLevels::elixir());
    auto& potions = dynamic_cast<PotionsModelGameMode&>(model().gameMode());
    // floodTile takes its coordinates the other way round from the view's log: InitializationTest
    // expects potion 1 at "5,2", and here it is flooded with (2, 5).
    controller().floodTile(2, 5); // potion 1
    drain();
    EXPECT_EQ(potions.potions().size(), 1u);
    EXPECT_EQ(state(), ControllerManager::GAME_ACTIVE);
    EXPECT_EQ(calls("makePotionFlyToCog"), std::vector<std::string>{"makePotionFlyToCog 1"});
    controller().floodTile(7, 2); // potion 2
    drain();
    EXPECT_TRUE(potions.potions().empty());
    EXPECT_TRUE(model().gameMode().magicObjectFreed());
    EXPECT_EQ(state(), ControllerManager::GAME_ENDING);
}

TEST_F(InstructionsTest, AFloodAfterTheResultChangesNothing) {
    start(SampleLevels::magicRocks(1));
    runner->run(LevelRunner::randomPlayer(2));
    ASSERT_FALSE(runner->result().won);
    controller().floodTile(6, 4);
    // The queue still empties after the game has stopped, so the flood is taken off and not left
    // waiting.
    drain();
    EXPECT_EQ(state(), ControllerManager::GAME_STOPED);
    EXPECT_EQ(calls("displayWinAnimation").size(), 0u);
}

TEST_F(InstructionsTest, TheMagicReachingABroomSetsItOff) {
    start(RunnerFixture::scoreLevel(6, 6) + R"(tiles
e e e e e e
e e e e e e
e e e e e e
e e e e e e
e e e e e e
e e e e e e
obstacles
. . . . . .
. . . > . .
. . . . . .
. . . . . .
. . . . . .
. . . . . .
waypoint 0 32 32
flow 8 8
)");
    runner->stepUntil([&] { return !calls("matchBroom").empty(); });
    // rfind with position 0 returns 0 only if the call starts with this text; whatever follows
    // "1,0 " is left open.
    EXPECT_EQ(calls("matchBroom").front().rfind("matchBroom 1,0 ", 0), 0u) << calls("matchBroom").front();
    EXPECT_EQ(model().achivementsManager()->getData(AchivementsManager::LEVEL_DATA_ACTIVATECORVESSASBROOMS), 1);
}

} // namespace
} // namespace zarrow::testing
