#include "gameplay/support/RunnerFixture.h"

#include "gameplay/core/Controller/Input/PowerupInputProcessor.h"
#include "gameplay/core/util/JewelColor.h"
#include "gameplay/core/Model/States/Pieces/PetState.h"
#include "gameplay/core/Model/States/Tiles/BoardTileStateFactory.h"
#include "gameplay/core/Model/States/Tiles/PrizeState.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

// Diagonal colour stripes (no run anywhere), a cage at (4, 4), a prize-free open board.
const std::string LEVEL = RunnerFixture::scoreLevel(7, 7) + R"(tiles
e e e e e e e
e e e e e e e
e e e e e e e
e e e e e e e
e e e e e e e
e e e e e e e
e e e e e e e
gems
r y c g r y c
y c g r y c g
c g r y c g r
g r y c g r y
r y c g r y c
y c g r y c g
c g r y c g r
obstacles
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . c . .
. . . . . . .
. . . . . . .
waypoint 0 32 32
)";

class UserInputTest : public ::testing::Test, public RunnerFixture {
protected:
    UserInputTest() {
        start(LEVEL);
        settle();
        view().clearCalls();
    }
    UserInputProcessor& input() { return controller().userInputProcessor(); }
    GridPoint selection() { return input().selection(); }
    size_t queued() { return controller().queuedInstructions(); }
    void input(int32_t x, int32_t y) { controller().handleUserInput(x, y); }
};

TEST_F(UserInputTest, TapsSelectMoveTheSelectionOrSwapWithANeighbour) {
    input(2, 2);
    input(2, 2); // no deselect by tapping again
    EXPECT_EQ(selection(), (GridPoint{2, 2}));
    input(5, 5); // not a neighbour: the selection moves
    EXPECT_EQ(selection(), (GridPoint{5, 5}));
    EXPECT_EQ(queued(), 0u);
    input(5, 4);
    EXPECT_EQ(queued(), 1u);
    EXPECT_EQ(selection(), (GridPoint{-1, -1}));
    EXPECT_EQ(calls("setHighlighted").back(), "setHighlighted -1,-1 -1");
}

TEST_F(UserInputTest, ASwipeDropsTheSelectionAndStopsAtACellThatCannotMove) {
    input(2, 2);
    // A swipe from (3, 4) toward the cage.
    input(-1, -1);
    EXPECT_EQ(selection(), (GridPoint{-1, -1}));
    input(3, 4);
    input(4, 4);
    EXPECT_EQ(selection(), (GridPoint{3, 4}));
    EXPECT_EQ(queued(), 0u);
}

TEST_F(UserInputTest, CellsThatNeverAnswer) {
    struct Case {
        const char* what;
        int32_t x, y;
    };
    for (const Case& c : {Case{"column 0", 0, 3}, Case{"row 0", 3, 0}, Case{"cage", 4, 4}, Case{"off the board", 7, 3}}) {
        SCOPED_TRACE(c.what);
        input(c.x, c.y);
        EXPECT_EQ(selection(), (GridPoint{-1, -1}));
    }
    // A piece whose view still moves (a swap without a match goes back).
    const RunnerSwap swap{2, 2, 3, 2};
    runner->swipe(swap);
    frames(2);
    ASSERT_TRUE(view().isBlocked(piece(swap.x1, swap.y1)->id()));
    runner->tap(swap.x1, swap.y1);
    EXPECT_EQ(selection(), (GridPoint{-1, -1}));
}

TEST_F(UserInputTest, TheGateAndTheMaskHoldInputBack) {
    controller().deactivateController();
    input(2, 2);
    EXPECT_EQ(selection(), (GridPoint{-1, -1}));
    controller().activateController();
    controller().setInputMask(std::vector<GridPoint>{{2, 2}, {2, 3}});
    input(3, 3);
    EXPECT_EQ(selection(), (GridPoint{-1, -1}));
    input(2, 2);
    input(-1, -1); // not on the mask: the selection stays
    EXPECT_EQ(selection(), (GridPoint{2, 2}));
    input(2, 3);
    EXPECT_EQ(queued(), 1u);
    // An empty mask closes every cell, unless a booster is armed.
    controller().setInputMask(std::vector<GridPoint>{});
    input(5, 5);
    EXPECT_EQ(selection(), (GridPoint{-1, -1}));
    input().powerupInputProcessor().activateHammer();
    frames(40); // past the half second after the last selection
    const size_t before = queued();
    input(5, 5);
    EXPECT_EQ(queued(), before + 1);
}

TEST_F(UserInputTest, AnArmedBoosterFiresOnTheFirstTapButNotOnOneWithinHalfASecond) {
    PowerupInputProcessor& powerups = input().powerupInputProcessor();
    powerups.activateMachine();
    input(2, 2);
    EXPECT_EQ(queued(), 1u);
    EXPECT_EQ(selection(), (GridPoint{-1, -1}));
    input(5, 5);
    EXPECT_EQ(queued(), 1u);
    EXPECT_EQ(selection(), (GridPoint{5, 5}));
    EXPECT_EQ(calls("hideBoostersUsageHelpers").size(), 1u);
}

TEST_F(UserInputTest, TargetsOfTheArmedBooster) {
    GameBoard& board = model().board();
    // The prize cell and a pet are refused by both; a cage is a target for both.
    board.tile(3, 3)->switchToState(std::make_shared<PrizeState>());
    board.tile(4, 4)->piece()->setState(std::make_shared<PetState>(board.tile(4, 4)->piece()));
    board.tile(5, 5)->switchToState(BoardTileStateFactory::getObstacle(1));
    board.tile(2, 5)->switchToState(BoardTileStateFactory::getObstacle(4)); // metal block
    PowerupInputProcessor& powerups = input().powerupInputProcessor();
    struct Case {
        int32_t x, y;
        bool hammer, machine;
    };
    for (const Case& c : {Case{3, 3, false, false}, Case{4, 4, false, false}, Case{5, 5, true, true},
                          Case{2, 5, true, false}, Case{1, 1, true, true}, Case{-1, 2, false, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        powerups.deactivatePowerups();
        powerups.activateHammer();
        EXPECT_EQ(powerups.isPowerupValidGrid(c.x, c.y), c.hammer);
        powerups.deactivatePowerups();
        powerups.activateMachine();
        EXPECT_EQ(powerups.isPowerupValidGrid(c.x, c.y), c.machine);
    }
    powerups.deactivatePowerups();
    EXPECT_FALSE(powerups.isPowerupValidGrid(1, 1));
}

TEST_F(UserInputTest, AHintIsShownOnTheFourthIdleCheckAndThenNotAgainUntilInput) {
    runner->stepUntil([&] { return !calls("hintPiece").empty(); });
    // The idle step runs every second frame and checks once the board has been idle for half a second.
    EXPECT_GT(runner->frame(), 30);
    frames(300);
    EXPECT_EQ(calls("hintPiece").size(), 1u);
    input(2, 2);
    runner->stepUntil([&] { return calls("hintPiece").size() == 2; });
}

} // namespace
} // namespace zarrow::testing
