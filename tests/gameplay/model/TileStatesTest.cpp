/*
 * Drives board cells through matches, forced matches and broom sweeps, then checks the commands
 * they record and the board that is left. Boards are text with one token per cell: a tile
 * character, a piece character or '-' for no piece, and sometimes a further mark such as '!' on a
 * locked piece. A match found by the board itself runs through startMove and then step, a sweep
 * through executeBroom, and a single cell is hit directly with matchAlone. Results are read from
 * the returned command list, from render, which uses the same text form, and from the model's
 * event hub, which carries the tile-match events.
 */
#include "gameplay/support/BoardFixture.h"

#include "gameplay/core/Model/Commands/BreakGraniteCagedBubbleCommand.h"
#include "gameplay/core/Model/Commands/BreakQuorGraniteBlockCommand.h"
#include "gameplay/core/Model/Commands/BreakQuorMetalBlockCommand.h"
#include "gameplay/core/Model/Commands/BrokenRockCommand.h"
#include "gameplay/core/Model/Commands/BroomMatchCommand.h"
#include "gameplay/core/Model/Commands/BubblePopCommand.h"
#include "gameplay/core/Model/Commands/CageOpenedCommand.h"
#include "gameplay/core/Model/Commands/MatchWandStarCommand.h"
#include "gameplay/core/Model/Commands/PavinaMatchCommand.h"
#include "gameplay/core/Model/Commands/ScoreCommand.h"
#include "gameplay/core/Model/Commands/StandardMatchCommand.h"
#include "gameplay/core/Model/Commands/SwipeMatchPowerupCommand.h"
#include "gameplay/core/Model/ForceMatchHelper.h"
#include "gameplay/core/Model/TileMatchEvent.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

using Names = std::vector<std::string>;

// The position in each list is the code, so reordering a name breaks the mapping. The broom codes
// run forward, down, backward, up (5 to 8), and the direction test further down places its brooms
// by the bare codes 7 and 8.
TEST(BoardTileStateFactory, CodesToStates) {
    const std::vector<std::pair<int32_t, std::string>> tiles{{0, "ground"}, {1, "empty"}, {2, "magic"}};
    for (const auto& [code, name] : tiles) EXPECT_EQ(BoardTileStateFactory::getTile(code)->name(), name);
    const std::vector<std::string> obstacles{"bubble",        "cage",          "pavinaWandStar", "quorGraniteBlock",
                                             "quorMetalBlock", "broomForward", "broomDown",      "broomBackward",
                                             "broomUp",       "cagedBubble",   "graniteCagedBubble"};
    // The bound must stay equal to the length of the list above. Code 11 is the first one past the
    // end and is expected to throw below.
    for (int32_t code = 0; code < 11; ++code)
        EXPECT_EQ(BoardTileStateFactory::getObstacle(code)->name(), obstacles[static_cast<size_t>(code)]);
    // Both lookups sit in one braced list, which compiles because they have the same signature and
    // so give tuples of one type. The cases take the first code above each range and one negative
    // code.
    for (auto [fn, code, message] : {std::tuple{&BoardTileStateFactory::getTile, 3, "Unexpected tile state 3"},
                                     std::tuple{&BoardTileStateFactory::getObstacle, 11, "Unexpected tile obstacle 11"},
                                     std::tuple{&BoardTileStateFactory::getTile, -1, "Unexpected tile state -1"}}) {
        try {
            fn(code);
            // Reached when the lookup returned instead of throwing; without it a missing exception
            // would pass unnoticed.
            ADD_FAILURE() << message;
        } catch (const UnexpectedTileCodeError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

// The three flags vary separately, so one can't be worked out from another. 'x' is hollow and a
// spawner but no obstacle, 'c' is an obstacle and a spawner but not hollow, and 'P' is hollow and
// neither of the others.
TEST(TileStateFlags, FollowTheKindOfCell) {
    struct Case {
        char tile;
        bool hollow, obstacle, spawner;
    };
    for (const Case& c : {Case{'x', true, false, true}, Case{'#', false, false, false}, Case{'.', false, false, false},
                          Case{'o', false, false, false}, Case{'c', false, true, true}, Case{'G', false, true, true},
                          Case{'B', true, true, true}, Case{'*', true, true, true}, Case{'>', true, true, true},
                          Case{'P', true, false, false}, Case{'|', true, true, false}, Case{'s', true, true, false}}) {
        auto state = BoardFixture::tileState(c.tile);
        EXPECT_EQ(state->isHollow(), c.hollow) << c.tile;
        EXPECT_EQ(state->isObstacle(), c.obstacle) << c.tile;
        EXPECT_EQ(state->isSpawner(), c.spawner) << c.tile;
    }
}

// GoogleTest builds a new fixture object for each test, so the board and the event count start
// fresh every time.
class TileStatesTest : public ::testing::Test {
protected:
    // The call is static and works on state outside f, which a new fixture object would not reset.
    void SetUp() override { BoardFixture::clearLatestSwap(); }
    // Counts tile-match events that reach the model's hub.
    int* countEvents() {
        // Returning false keeps the listener registered after a call: one registration here counts
        // three events in the tests below. The lambda captures this, so the count lives in the
        // fixture.
        f.model().eventHub().addSingleCallEventListener(
            TileMatchEvent::NAME, ModelEventListener([this](const ModelEvent&, ModelCommandList&) {
                ++events;
                return false;
            }));
        return &events;
    }
    BoardFixture f;
    int events = 0;
};

// Breaking the rock and matching the piece are separate results. The locked piece refuses the
// match, so ForceMatch returns false, yet the rock under it still breaks and is recorded.
TEST_F(TileStatesTest, RockBreaksUnderItsPieceEvenWhenThePieceIsLocked) {
    f.build("#r #g! #-");
    countEvents();
    // The ids are read before the matches, because the free piece is gone from its cell
    // afterwards.
    const int32_t free = f.piece(0, 0)->id();
    const int32_t locked = f.piece(1, 0)->id();
    ModelCommandList commands;
    EXPECT_TRUE(ForceMatchHelper::ForceMatch(f.piece(0, 0), commands));
    EXPECT_FALSE(ForceMatchHelper::ForceMatch(f.piece(1, 0), commands));
    EXPECT_TRUE(f.tile(2, 0)->matchAlone(commands));
    // A null piece returns false and adds nothing, which is why the list below still holds four
    // commands.
    EXPECT_FALSE(ForceMatchHelper::ForceMatch(nullptr, commands));
    // One match command for the free piece, then one rock for each of the three cells. The locked
    // piece leaves a rock command without a match command before it.
    EXPECT_EQ(names(commands), (Names{StandardMatchCommand::NAME, BrokenRockCommand::NAME, BrokenRockCommand::NAME,
                                      BrokenRockCommand::NAME}));
    EXPECT_EQ(nth<BrokenRockCommand>(commands, 0)->matchPieceID(), free);
    EXPECT_EQ(nth<BrokenRockCommand>(commands, 0)->tile().state(), "empty");
    EXPECT_EQ(nth<BrokenRockCommand>(commands, 1)->matchPieceID(), locked);
    // With no piece on the cell, -1 stands in for the piece id.
    EXPECT_EQ(nth<BrokenRockCommand>(commands, 2)->matchPieceID(), -1);
    // One event per cell, the locked one included; the null call raises none.
    EXPECT_EQ(events, 3);
    EXPECT_EQ(f.render(), ".- .g! .-\n");
}

// The return value and the event are independent. The hole returns true without an event, the next
// three cells return true with one each, and the last returns false without one.
TEST_F(TileStatesTest, HolesIgnoreMatchesAndOpenCellsOnlyAnnounceThem) {
    f.build("x- .- ~- P- s-");
    countEvents();
    ModelCommandList commands;
    EXPECT_TRUE(f.tile(0, 0)->matchAlone(commands));
    EXPECT_EQ(events, 0);
    for (int32_t x = 1; x < 4; ++x) EXPECT_TRUE(f.tile(x, 0)->matchAlone(commands));
    EXPECT_EQ(events, 3);
    EXPECT_FALSE(f.tile(4, 0)->matchAlone(commands)); // a flooded source pipe refuses, silently
    EXPECT_EQ(events, 3);
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(f.render(), "x- .- ~- P- s-\n");
}

// The row of reds pops the bubble over its first piece. The caged bubble directly below is next to
// that match but stays shut, and opens when its own cell is matched.
TEST_F(TileStatesTest, BubblesPopIntoRockAndCagedBubblesOpenIntoBubbles) {
    f.build("or .r .r\n"
            "Cg .b .y");
    const int32_t popped = f.piece(0, 0)->id();
    f.startMove();
    ModelCommandList commands = f.step();
    const auto* pop = nth<BubblePopCommand>(commands);
    // ASSERT ends the test here, so the lines below never read through a null pointer.
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->matchPieceID(), popped);
    EXPECT_EQ(pop->tile().state(), "ground");
    // Emptied so that the names check below sees what the direct match adds and nothing from the
    // step.
    commands.clear();
    f.tile(0, 1)->matchAlone(commands);
    EXPECT_EQ(names(commands), (Names{CageOpenedCommand::NAME}));
    EXPECT_EQ(f.render(), "#- .- .-\n"
                          "og .b .y\n");
}

// The matched pieces at (1,0) and (0,1) both touch the block at (1,1), so it hears of two
// neighbours in one step and must still break once.
TEST_F(TileStatesTest, GraniteBlockBreaksOnceWhenANeighbourIsMatched) {
    f.build(".r .r .r\n"
            ".r B- .g\n"
            ".r .b .y");
    // This piece stays on the board and carries the L mark after the step, so the block is broken
    // in the name of a piece that was matched but not removed.
    const int32_t powerUpCell = f.piece(0, 1)->id();
    f.startMove();
    const ModelCommandList commands = f.step(); // an L whose two arms both touch the block
    ASSERT_EQ(count<BreakQuorGraniteBlockCommand>(commands), 1u);
    EXPECT_EQ(nth<BreakQuorGraniteBlockCommand>(commands)->matchPieceID(), powerUpCell);
    EXPECT_EQ(nth<BreakQuorGraniteBlockCommand>(commands)->tile().state(), "ground");
    // With the block gone, nothing is left listening for tile matches. A listener that stayed
    // would go on reacting for a state that has been replaced.
    EXPECT_EQ(f.model().eventHub().listenerCount(TileMatchEvent::NAME), 0);
    EXPECT_EQ(f.render(), ".- .- .-\n"
                          ".rL #- .g\n"
                          ".- .b .y\n");
}

// Of the three reds, just the middle one shares an edge with the block at (1,1); the outer two
// meet it at a corner. The exact command order matters: the break comes after the first match and
// its score, ahead of the other two matches.
TEST_F(TileStatesTest, GraniteBlockBreaksWithTheFirstMatchedNeighbourOfTheGroup) {
    f.build(".r .r .r\n"
            ".g B- .b");
    const int32_t middle = f.piece(1, 0)->id();
    f.startMove();
    const ModelCommandList commands = f.step();
    EXPECT_EQ(names(commands), (Names{StandardMatchCommand::NAME, ScoreCommand::NAME,
                                      BreakQuorGraniteBlockCommand::NAME, StandardMatchCommand::NAME,
                                      StandardMatchCommand::NAME}));
    EXPECT_EQ(nth<BreakQuorGraniteBlockCommand>(commands)->matchPieceID(), middle);
}

// The red at (1,0) is the one matched piece next to the cell, so its id is recorded. One match
// takes off one layer, G to C, and the yellow piece inside survives.
TEST_F(TileStatesTest, GraniteCagedBubbleBreaksIntoACagedBubbleAndKeepsItsPiece) {
    f.build("Gy .r .r .r\n"
            ".g .b .c .v");
    const int32_t setter = f.piece(1, 0)->id();
    f.startMove();
    const ModelCommandList commands = f.step();
    const auto* record = nth<BreakGraniteCagedBubbleCommand>(commands);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->matchPieceID(), setter);
    EXPECT_EQ(record->tile().state(), "cagedBubble");
    EXPECT_EQ(f.render(), "Cy .- .- .-\n"
                          ".g .b .c .v\n");
    // Reached directly it breaks with no setter, and only once.
    f.newModel();
    f.build("Gy");
    ModelCommandList direct;
    f.tile(0, 0)->matchAlone(direct);
    // A direct match also strips a single layer, unlike a broom, which goes through all four in
    // one pass.
    ASSERT_EQ(names(direct), (Names{BreakGraniteCagedBubbleCommand::NAME}));
    EXPECT_EQ(nth<BreakGraniteCagedBubbleCommand>(direct)->matchPieceID(), -1);
}

// Both boards put the star under the first red. In the cage the match opens the cage and leaves
// the red in place, so the star stays. In the bubble the red is removed, and the star goes with
// that red's id as its setter.
TEST_F(TileStatesTest, WandStarIgnoresACageOpeningButNotABubblePopping) {
    f.build("cr .r .r\n"
            "*- .g .b");
    f.startMove();
    ModelCommandList commands = f.step();
    EXPECT_EQ(count<MatchWandStarCommand>(commands), 0u);
    EXPECT_EQ(f.render(), "#r .- .-\n"
                          "*- .g .b\n");

    f.newModel();
    f.build("or .r .r\n"
            "*- .g .b");
    const int32_t setter = f.piece(0, 0)->id();
    f.startMove();
    commands = f.step();
    ASSERT_EQ(count<MatchWandStarCommand>(commands), 1u);
    EXPECT_EQ(nth<MatchWandStarCommand>(commands)->matchPieceID(), setter);
    // The name string differs from the class name, so code that compares command names has to use
    // this text.
    EXPECT_EQ(nth<MatchWandStarCommand>(commands)->name(), "MatchStarCommand");
    EXPECT_EQ(f.model().eventHub().listenerCount(TileMatchEvent::NAME), 0);
    EXPECT_EQ(f.render(), "#- .- .-\n"
                          "#- .g .b\n");
}

// The block at (0,1) touches the matched red above it and the marked red to its right. The step
// matches the row; the marked red has one red above it, too short a run, so it is still there to
// be forced next.
TEST_F(TileStatesTest, MetalBlocksSurviveMatchesAndBlasts) {
    f.build(".r .r .r\n"
            "M- .rA .g");
    f.startMove();
    f.step();
    f.model().forcePieceMatch(f.piece(1, 1));
    EXPECT_EQ(f.tile(0, 1)->state()->name(), "quorMetalBlock");
}

// Reduces the swipe members to their step numbers. A number that repeats in a broom's list means
// several layers were taken from one cell in the same step.
std::vector<int32_t> orders(const std::vector<SwipeMatchMember>& members) {
    std::vector<int32_t> out;
    for (const SwipeMatchMember& m : members) out.push_back(m.order());
    return out;
}

// The broom stands at x = 2 and reaches nine cells past its own, to x = 11, so the rock from x =
// 12 on is untouched. The step is the distance from the broom: the G cell at x = 5 gives 3 four
// times, and the M cell at x = 8 gives 6 twice.
TEST_F(TileStatesTest, BroomSweepsNineCellsStrippingEveryLayer) {
    f.build("#- #- >- #- #- G- #- #- M- #- #- #- #- #- #- #- #- #- #- #-");
    const ModelCommandList commands = f.model().executeBroom(2, 0, "broomForward");
    const auto* broom = nth<BroomMatchCommand>(commands);
    ASSERT_NE(broom, nullptr);
    EXPECT_EQ(broom->direction(), (GridPoint{1, 0}));
    EXPECT_EQ(broom->tile().state(), "magic");
    // Own cell, rock, rock, the granite-caged bubble's four layers, rock, rock, the metal block's two, rock x 3.
    EXPECT_EQ(orders(broom->swipedTiles()), (std::vector<int32_t>{0, 1, 2, 3, 3, 3, 3, 4, 5, 6, 6, 7, 8, 9}));
    // The sweep itself comes first, then the layers in order of distance and from the outside in:
    // granite, cage, bubble and then the rock under them. These 13 commands match the 13 swiped
    // members after the broom's own.
    EXPECT_EQ(names(commands),
              (Names{BroomMatchCommand::NAME, BrokenRockCommand::NAME, BrokenRockCommand::NAME,
                     BreakGraniteCagedBubbleCommand::NAME, CageOpenedCommand::NAME, BubblePopCommand::NAME,
                     BrokenRockCommand::NAME, BrokenRockCommand::NAME, BrokenRockCommand::NAME,
                     BreakQuorMetalBlockCommand::NAME, BrokenRockCommand::NAME, BrokenRockCommand::NAME,
                     BrokenRockCommand::NAME, BrokenRockCommand::NAME}));
    EXPECT_EQ(f.render(), "#- #- ~- .- .- .- .- .- .- .- .- .- #- #- #- #- #- #- #- #-\n");
    // Tile-match events must not be blocked once the sweep returns, or later matches would not
    // reach the tiles that listen for them.
    EXPECT_FALSE(f.model().eventHub().isEventBlocked(TileMatchEvent::NAME));
}

// The bomb at x = 3 is reached at step 3, and its own sweep counts on from there instead of from
// 0.
TEST_F(TileStatesTest, BroomSetsOffBombsOnRockAtTheirStep) {
    f.build("^- .- .- #yL .g .b .r .c\n"
            ".- .- .- .- .- .- .- .-");
    f.tile(0, 0)->switchToState(std::make_shared<BroomState>(TileType::BROOM_FORWARD));
    const int32_t bomb = f.piece(3, 0)->id();
    const ModelCommandList commands = f.model().executeBroom(0, 0, "broomForward");
    const auto* sweep = nth<SwipeMatchPowerupCommand>(commands);
    ASSERT_NE(sweep, nullptr);
    // The runs fit the distances to the board's edges, with the bomb's cell counted in each: 3 to
    // 7 right to x = 7, 3 and 4 down to the second row, 3 to 6 left to x = 0, and a lone 3 upward.
    EXPECT_EQ(orders(sweep->swipedTiles()), (std::vector<int32_t>{3, 4, 5, 6, 7, 3, 4, 3, 4, 5, 6, 3}));
    const auto* broom = nth<BroomMatchCommand>(commands);
    // The broom's own list holds its cell and the bomb. The bare cells at x = 1 and 2 add no
    // member.
    ASSERT_EQ(broom->swipedTiles().size(), 2u);
    EXPECT_EQ(broom->swipedTiles()[1].pieceID(), bomb);
    EXPECT_EQ(broom->swipedTiles()[1].order(), 3);
}

// The broom breaks the rock under the bomb and sets the bomb off with no pieces affected. The reds
// and the green lie in its path at steps 2 to 4 and still stay.
TEST_F(TileStatesTest, BroomSettingOffAColourBombClearsNothingElse) {
    f.build(">- #k .r .r .g");
    const ModelCommandList commands = f.model().executeBroom(0, 0, "broomForward");
    const auto* bomb = nth<PavinaMatchCommand>(commands);
    ASSERT_NE(bomb, nullptr);
    EXPECT_TRUE(bomb->affectedPieceIds().empty());
    EXPECT_EQ(f.render(), "~- .- .r .r .g\n");
    EXPECT_FALSE(f.model().eventHub().isEventBlocked(TileMatchEvent::NAME));
}

// A name that is not a broom returns an empty list and leaves the cell as it was, so the next call
// can still sweep from it. The y axis points down, which makes broomDown {0, 1} and broomUp {0,
// -1}.
TEST_F(TileStatesTest, BroomNamesGiveDirectionsAndOtherNamesDoNothing) {
    f.build(".- .- .-\n"
            ".- v- .-\n"
            ".- .- .-");
    EXPECT_TRUE(f.model().executeBroom(1, 1, "ground").empty());
    // The command list is a temporary, so the direction is read within the same expression, before
    // the list is destroyed.
    EXPECT_EQ(nth<BroomMatchCommand>(f.model().executeBroom(1, 1, "broomDown"))->direction(), (GridPoint{0, 1}));
    // A sweep turns its own cell into magic, so a new broom is placed before the next one.
    f.tile(1, 1)->switchToState(BoardTileStateFactory::getObstacle(7));
    EXPECT_EQ(nth<BroomMatchCommand>(f.model().executeBroom(1, 1, "broomBackward"))->direction(), (GridPoint{-1, 0}));
    f.tile(1, 1)->switchToState(BoardTileStateFactory::getObstacle(8));
    EXPECT_EQ(nth<BroomMatchCommand>(f.model().executeBroom(1, 1, "broomUp"))->direction(), (GridPoint{0, -1}));
}

} // namespace
} // namespace zarrow::testing
