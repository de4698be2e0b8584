/*
 * Checks the path from finding a run to clearing it: the finder returns one cell of a run, the
 * group generator collects the connected pieces of that colour, and the matcher turns their shape
 * into removals, opened cages or a power-up. Finder tests script the random sequence, whose values
 * choose the axis and the line where the scan starts. Matcher tests play a step or a swap and
 * compare the order of the records with the board left behind. The random sequence and the latest
 * swap are shared by all boards, so tests reset them where a leftover would change the result.
 */
#include "gameplay/support/BoardFixture.h"

#include "gameplay/core/Model/Commands/CageOpenedCommand.h"
#include "gameplay/core/Model/Commands/ConvertToBombMatchPowerupCommand.h"
#include "gameplay/core/Model/Commands/ConvertToPavinaMatchCommand.h"
#include "gameplay/core/Model/Commands/ConvertToSwipeMatchPowerupCommand.h"
#include "gameplay/core/Model/Commands/MergeMatchCommand.h"
#include "gameplay/core/Model/Commands/ScoreCommand.h"
#include "gameplay/core/Model/Commands/StandardMatchCommand.h"
#include "gameplay/core/Model/Match/GroupGenerator.h"
#include "gameplay/core/Model/Match/MatchFinder.h"
#include "gameplay/core/Model/Match/MatchGroup.h"

#include <gtest/gtest.h>

#include <functional>

namespace zarrow::testing {
namespace {

using Names = std::vector<std::string>;
const std::string STD = StandardMatchCommand::NAME;
const std::string SCORE = ScoreCommand::NAME;
const std::string MERGE = MergeMatchCommand::NAME;

class MatchFinderTest : public ::testing::Test {
protected:
    BoardFixture f;
    Random& random = Random::i();
};

TEST_F(MatchFinderTest, AxisAndStartLineComeFromTheSequence) {
    // The board has a run in column 0 and another in row 0, so the cell returned tells which axis
    // was searched first. With four rows a start value of 0.3 gives 0.3 * 4 = 1.2, row 1; with
    // three columns 0.5 gives 1.5, column 1.
    f.build(".r .r .r\n"
            ".g .b .y\n"
            ".g .c .c\n"
            ".g .y .b");
    struct Case {
        double axis, start;
        GridPoint found;
    };
    for (const Case& c : {Case{0.5, 0.0, {0, 3}},    // exactly 0.5: columns first
                          Case{0.51, 0.0, {2, 0}},   // rows first
                          Case{0.51, 0.3, {2, 0}},   // rows from row 1, wrapping to row 0
                          Case{0.0, 0.5, {0, 3}}}) { // columns from column 1, wrapping to column 0
        // The values are used in this order: the axis, the start line on that axis, then the start
        // line on the other axis if the first has no run.
        random.scriptForTests({c.axis, c.start, 0.0});
        BoardTile* found = MatchFinder::findMatch();
        ASSERT_NE(found, nullptr);
        EXPECT_EQ((GridPoint{found->x(), found->y()}), c.found) << c.axis << " " << c.start;
        // The reset drops a value the search did not use; otherwise it could reach the next case
        // as its axis.
        random.resetForTests();
    }
}

TEST_F(MatchFinderTest, TheOtherAxisDrawsItsOwnStartLine) {
    f.build(".r .g .r\n"
            ".g .b .r\n"
            ".g .c .r");
    // Rows come first and hold no run, so a third value picks the start column. With columns first
    // the run in column 2 is found after two values.
    random.scriptForTests({0.9, 0.0, 0.0});
    EXPECT_EQ(MatchFinder::findMatch(), f.tile(2, 2));
    EXPECT_EQ(f.draws(), 3u);
    // The reset also returns the count to zero, which is why the second search expects 2 draws and
    // not 5.
    random.resetForTests();
    random.scriptForTests({0.1, 0.0});
    EXPECT_EQ(MatchFinder::findMatch(), f.tile(2, 2));
    EXPECT_EQ(f.draws(), 2u);
}

TEST_F(MatchFinderTest, ScanWrapsFromTheStartLine) {
    f.build(".r .r .r\n"
            ".g .b .y\n"
            ".v .v .v\n"
            ".c .y .b");
    random.scriptForTests({0.9, 0.3}); // rows, from row 1: row 2 comes before row 0
    EXPECT_EQ(MatchFinder::findMatch(), f.tile(2, 2));
    random.scriptForTests({0.9, 0.9}); // from row 3, wrapping to row 0
    EXPECT_EQ(MatchFinder::findMatch(), f.tile(2, 0));
}

TEST_F(MatchFinderTest, AStepWithoutARunUsesThreeValuesAndAppendsNothing) {
    f.build(".r .g .r\n"
            ".g .r .g");
    f.startMove();
    const ModelCommandList commands = f.step();
    EXPECT_TRUE(commands.empty());
    // One value goes to the axis and one to the start line of each axis, as both are searched in
    // vain.
    EXPECT_EQ(f.draws(), 3u);
    ModelCommandList list;
    EXPECT_FALSE(f.model().processBoard(list));
    // A step that matches nothing must not raise the combo level.
    EXPECT_EQ(f.model().scoreManager().comboLevel(), 1);
}

TEST_F(MatchFinderTest, RunsOfThreeAlongALine) {
    struct Case {
        const char* grid;
        bool found;
        int32_t x;
    };
    for (const Case& c : {Case{".r .r .b .r .r .r", true, 5},  // the first two reds never count to 3
                          Case{".r .r .r .r .g .g", true, 2},  // a run of four: its third cell
                          Case{".r cr .r .g .b .y", true, 2},  // a caged piece takes part
                          Case{".r Cr .r .g .b .y", true, 2},  // so does one in a caged bubble
                          Case{".r Gr .r .r .b .y", false, 0}, // a granite-caged bubble breaks the run
                          Case{".r xr .r .r .b .y", false, 0}, // so does a piece on a hole
                          Case{".r .rn .r .r .b .y", false, 0}}) { // and a piece that does not match
        f.newModel();
        f.build(c.grid);
        // The first value picks rows. The boards have a single row, so the column search that
        // follows a miss cannot find a run.
        random.scriptForTests({0.9, 0.0, 0.0});
        BoardTile* found = MatchFinder::findMatch();
        EXPECT_EQ(found != nullptr, c.found) << c.grid;
        // Case boards without a run carry a dummy x of 0, so the position is compared just when a
        // cell was both found and expected.
        if (found && c.found) {
            EXPECT_EQ(found->x(), c.x) << c.grid;
        }
    }
}

TEST_F(MatchFinderTest, ABusyPieceBreaksTheRunUntilItStops) {
    f.build(".r .r .r .g");
    // The validator knows busy pieces by id, and a busy one counts as a break in the line although
    // its colour fits.
    f.validator.busy.insert(f.piece(1, 0)->id());
    EXPECT_EQ(MatchFinder::findMatch(), nullptr);
    f.validator.busy.clear();
    EXPECT_EQ(MatchFinder::findMatch(), nullptr); // still this frame's answer
    // What the finder read about busy pieces holds for the whole frame. Clearing the set shows its
    // effect after the frame has advanced.
    f.nextFrame();
    EXPECT_EQ(MatchFinder::findMatch(), f.tile(2, 0));
}

// A search in the same frame as the last one sees every change the board made in between.
TEST_F(MatchFinderTest, ChangesBetweenSearchesOfOneFrameAreSeen) {
    struct Case {
        const char* what;
        const char* grid;
        std::function<void(BoardFixture&)> change;
        bool found;
    };
    // Each change goes through a different call on a piece, a tile or the board, and creates or
    // breaks a run of three. A finder that keeps data between searches must notice every one of
    // these ways, or it would answer from the old board.
    const Case cases[] = {
        {"recoloured", ".r .r .g .b", [](BoardFixture& f) { f.piece(2, 0)->setColor(&JewelColor::RED); }, true},
        {"no longer matching", ".r .r .r .b", [](BoardFixture& f) { f.piece(1, 0)->setMatches(false); }, false},
        {"swapped in", ".r .r .g .r", [](BoardFixture& f) { f.board().swap(2, 0, 3, 0); }, true},
        {"taken off", ".r .r .r .b", [](BoardFixture& f) { f.board().removePiece(*f.piece(1, 0)); }, false},
        {"fallen in", ".r .r .- .g\n.b .g .r .y",
         [](BoardFixture& f) { f.piece(2, 1)->moveToTile(*f.tile(2, 0)); }, true},
        {"tile caged in granite", ".r .r .r .b",
         [](BoardFixture& f) { f.tile(1, 0)->switchToState(BoardTileStateFactory::getObstacle(10)); }, false},
        // Two colourless pieces and one without a colour, which its description gives the colourless one.
        {"colour given by a description", ".k .k .k .b",
         [](BoardFixture& f) {
             for (int32_t x = 0; x < 3; ++x) f.piece(x, 0)->setMatches(true);
             // A null colour breaks the run even between matching pieces. Creating the description
             // then writes the colourless value into the piece, so a call that looks like a plain
             // read completes the run.
             f.piece(2, 0)->setColor(nullptr);
             EXPECT_EQ(MatchFinder::findMatch(), nullptr);
             (void)f.piece(2, 0)->createVO();
         },
         true},
    };
    for (const Case& c : cases) {
        BoardFixture f;
        f.build(c.grid);
        (void)MatchFinder::findMatch(); // the window is read in this frame
        // The frame is not advanced between the two searches, so the second has to notice the
        // change by itself.
        c.change(f);
        EXPECT_EQ(MatchFinder::findMatch() != nullptr, c.found) << c.what;
    }
}

TEST(MatchGroupTest, GroupsGrowOverTheWholeBoardAndBucketByNeighbours) {
    BoardFixture f;
    f.build(".r .r .r .y\n"
            ".r .g .b .r\n"
            ".r .c .y .r");
    f.window.window = Bounds(0, 0, 3, 3);
    // A new process mark is taken right before each group is generated, here and for the second
    // board below.
    f.board().adviceNewMarkProcess();
    MatchGroup group;
    GroupGenerator::generateGroup(*f.tile(2, 0), group);
    // An L of five: corner and arm middles have two neighbours, the ends one. The found cell comes last.
    ASSERT_EQ(group.allTiles().size(), 5u);
    EXPECT_EQ(group.allTiles().back(), f.tile(2, 0));
    // The corner (0, 0) touches (1, 0) and (0, 1), and each of these touches the corner and one
    // end. That leaves (0, 2) and (2, 0) with a single neighbour. The reds in column 3 touch none
    // of the five and stay out.
    EXPECT_EQ(group.oneNeighborTiles(), (std::vector<BoardTile*>{f.tile(0, 2), f.tile(2, 0)}));
    EXPECT_EQ(group.twoNeighborTiles().size(), 3u);
    EXPECT_TRUE(group.threeNeighborTiles().empty());
    EXPECT_TRUE(group.fourNeighborTiles().empty());

    f.newModel();
    f.build(".r .r .r .r\n"
            ".g .b .y .r");
    // The window covers columns 0 to 2, so the finder sees a run of three there and returns its
    // third cell. The generator then follows the colour over the window's edge.
    f.window.window = Bounds(0, 0, 3, 2);
    Random::i().scriptForTests({0.9, 0.0});
    BoardTile* found = MatchFinder::findMatch();
    ASSERT_EQ(found, f.tile(2, 0));
    f.board().adviceNewMarkProcess();
    MatchGroup outside;
    GroupGenerator::generateGroup(*found, outside);
    EXPECT_EQ(outside.allTiles().size(), 5u); // reaches (3, 0) and (3, 1) beyond the window
}

class MatcherTest : public ::testing::Test {
protected:
    // The latest swap outlives a fixture, and a power-up goes to the swapped piece when there is
    // one. A swap left by an earlier test could therefore move the power-up to another cell.
    void SetUp() override { BoardFixture::clearLatestSwap(); }
    BoardFixture f;
};

TEST_F(MatcherTest, PlainThreeScoresOnTheMiddlePiece) {
    f.build(".r .r .r .g\n"
            ".g .b .y .b");
    f.startMove();
    const int32_t middle = f.piece(1, 0)->id();
    const ModelCommandList commands = f.step();
    EXPECT_EQ(names(commands), (Names{STD, SCORE, STD, STD}));
    const auto* score = nth<ScoreCommand>(commands);
    EXPECT_EQ(score->matchedPieceID(), middle);
    EXPECT_EQ(score->x(), 1);
    // Each piece is worth 25 here, so three give 75. The mastery is that total over 4000, or
    // 0.01875.
    EXPECT_EQ(score->pieceScore(), 75);
    EXPECT_EQ(score->totalScore(), 75);
    EXPECT_DOUBLE_EQ(score->mastery(), 75.0 / 4000);
    EXPECT_EQ(f.render(), ".- .- .- .g\n"
                          ".g .b .y .b\n");
    // The removed piece's record still tells where it stood.
    EXPECT_EQ(nth<StandardMatchCommand>(commands, 2)->matchPiece().createVO().xPosition(), 2);
    // Once matched, the piece is gone from the dictionary, though its record can still be read.
    EXPECT_EQ(f.board().pieceDictionary(middle), nullptr);
}

TEST_F(MatcherTest, FiveInARowMakesAColourBombOnTheSwappedPiece) {
    // Swapping (3, 0) with (3, 1) brings the red down into row 1 and completes five in a row. Four
    // pieces merge into (3, 1) and the fifth, the moved one, turns into the bomb there and keeps
    // its id.
    f.build(".g .y .c .r .v\n"
            ".r .r .r .b .r\n"
            ".y .c .v .g .c");
    const int32_t moved = f.piece(3, 0)->id();
    const ModelCommandList commands = f.model().executeRegularSwap(3, 0, 3, 1);
    EXPECT_EQ(names(commands), (Names{SwapCommand::NAME, MERGE, MERGE, MERGE, SCORE,
                                      ConvertToPavinaMatchCommand::NAME, MERGE}));
    EXPECT_EQ(f.render(), ".g .y .c .b .v\n"
                          ".- .- .- .k .-\n"
                          ".y .c .v .g .c\n");
    BoardPiece* bomb = f.piece(3, 1);
    EXPECT_EQ(bomb->id(), moved);
    EXPECT_EQ(bomb->color(), &JewelColor::NOCOLOR);
    // Five pieces at 25 each.
    EXPECT_EQ(nth<ScoreCommand>(commands)->pieceScore(), 125);
    const auto* convert = nth<ConvertToPavinaMatchCommand>(commands);
    EXPECT_EQ(convert->matchPiece().type()->name(), "cnvPavinaMatchPwr");
    // The piece on the board has already lost its colour, but the conversion record still
    // describes it as red, with the type it has during the conversion.
    EXPECT_EQ(convert->matchPiece().color(), &JewelColor::RED);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(nth<MergeMatchCommand>(commands, i)->destination(), (GridPoint{3, 1}));
    // The swap costs one move, whatever the match makes.
    EXPECT_EQ(f.controller.moves.moves, 1);
}

TEST_F(MatcherTest, LongLinesTakeTheirLeftmostCellsAndLeaveTheRest) {
    // Six reds stand in a row. The match takes columns 0 to 4 and puts the bomb on the third of
    // these, column 2, while the red in column 5 stays.
    f.build(".r .r .r .r .r .r\n"
            ".g .b .y .c .v .b");
    f.startMove();
    f.step();
    EXPECT_EQ(f.render(), ".- .- .k .- .- .r\n"
                          ".g .b .y .c .v .b\n");
}

TEST_F(MatcherTest, ShapesAndThePowerUpTheyMake) {
    struct Case {
        const char* name;
        const char* before;
        const char* after;
    };
    // The crossing shapes differ by how they meet. In the T the centre (2, 1) has three red
    // neighbours and the bomb lands on (1, 1), one step along the stem. In the L the corner is (0,
    // 0) and the bomb lands on (0, 1). The plus has four neighbours at its centre and makes no
    // power-up: its row goes and the reds above and below stay.
    const Case cases[] = {
        {"five beats a crossing pair",
         ".g .y .r .c .v\n.r .r .r .r .r\n.y .c .r .g .c",
         ".g .y .r .c .v\n.- .- .k .- .-\n.y .c .r .g .c\n"},
        {"a T puts the line bomb on the stem next to the centre",
         ".g .y .r .c\n.r .r .r .v\n.y .c .r .g",
         ".g .y .- .c\n.- .rL .- .v\n.y .c .- .g\n"},
        {"a plus is a plain three across",
         ".g .r .y\n.r .r .r\n.c .r .v",
         ".g .r .y\n.- .- .-\n.c .r .v\n"},
        {"an L puts the line bomb on its vertical arm",
         ".r .r .r\n.r .g .y\n.r .c .v",
         ".- .- .-\n.rL .g .y\n.- .c .v\n"},
        {"four in a column: an area bomb on the third cell",
         ".r .b\n.r .g\n.r .c\n.r .y",
         ".- .b\n.- .g\n.rA .c\n.- .y\n"},
    };
    for (const Case& c : cases) {
        f.newModel();
        f.build(c.before);
        // These matches come from a step and not from a swap, so the shape alone decides the
        // power-up's cell.
        f.startMove();
        f.step();
        EXPECT_EQ(f.render(), c.after) << c.name;
    }
}

TEST_F(MatcherTest, ATShapeRecordsMergesAndOneConversion) {
    f.build(".g .y .r .c\n"
            ".r .r .r .v\n"
            ".y .c .r .g");
    f.startMove();
    const ModelCommandList commands = f.step();
    // Five pieces give four merges and one conversion. The score is recorded right before the
    // conversion, not at the end.
    EXPECT_EQ(names(commands), (Names{MERGE, MERGE, SCORE, ConvertToSwipeMatchPowerupCommand::NAME, MERGE, MERGE}));
    EXPECT_EQ(nth<ScoreCommand>(commands)->pieceScore(), 125);
}

TEST_F(MatcherTest, FourInAColumnAfterASwapPutsTheBombOnTheMovedPiece) {
    f.build(".r .b .g\n"
            ".y .r .c\n"
            ".c .r .y\n"
            ".g .r .v");
    // The red moves from (0, 0) to (1, 0) and completes column 1. Without a swap the bomb would
    // stand on the third cell, (1, 2); here it stays with the moved piece at the top.
    const ModelCommandList commands = f.model().executeRegularSwap(0, 0, 1, 0);
    EXPECT_EQ(names(commands), (Names{SwapCommand::NAME, SCORE, ConvertToBombMatchPowerupCommand::NAME, MERGE,
                                      MERGE, MERGE}));
    BoardPiece* bomb = f.piece(1, 0);
    EXPECT_EQ(nth<ConvertToBombMatchPowerupCommand>(commands)->matchPiece().type()->name(), "cnvM4Pwr");
    EXPECT_EQ(bomb->type(), &JewelType::BOMB);
    // A piece that does not match breaks a run, so the finished bomb cannot be taken as a red in a
    // later line.
    EXPECT_FALSE(bomb->matches());
    EXPECT_TRUE(bomb->matchUnlocked()); // unlocked again at the end of the match
}

TEST_F(MatcherTest, CagedPiecesInAPlainThree) {
    f.build(".r cr .r\n"
            ".g .b .y");
    f.startMove();
    const int32_t first = f.piece(0, 0)->id();
    const int32_t last = f.piece(2, 0)->id();
    ModelCommandList commands = f.step();
    // The middle piece is caged: the match opens its cage and leaves the piece on the board, so
    // there are two removals and one opening. The score goes to the last piece, since the middle
    // one is not removed.
    EXPECT_EQ(names(commands), (Names{STD, CageOpenedCommand::NAME, SCORE, STD}));
    EXPECT_EQ(nth<ScoreCommand>(commands)->matchedPieceID(), last);
    EXPECT_EQ(nth<CageOpenedCommand>(commands)->matchPieceID(), first);
    EXPECT_EQ(f.render(), ".- #r .-\n"
                          ".g .b .y\n");

    f.newModel();
    f.build("cr cr cr\n"
            ".g .b .y");
    f.startMove();
    const int32_t middle = f.piece(1, 0)->id();
    commands = f.step();
    // With all three caged no piece is removed. The score falls back to the middle one, and the
    // opened cage names no matched piece, which its record shows as -1.
    EXPECT_EQ(names(commands), (Names{CageOpenedCommand::NAME, SCORE, CageOpenedCommand::NAME,
                                      CageOpenedCommand::NAME}));
    EXPECT_EQ(nth<ScoreCommand>(commands)->matchedPieceID(), middle);
    EXPECT_EQ(nth<CageOpenedCommand>(commands)->matchPieceID(), -1);
}

TEST_F(MatcherTest, CagedPiecesInAPowerUpMatchStay) {
    // Four in a row make an area bomb on the third cell, (2, 0). The caged red at (0, 0) takes
    // part and loses its cage, but is not merged away.
    f.build("cr .r .r .r\n"
            ".g .b .y .c");
    f.startMove();
    f.step();
    BoardPiece* caged = f.piece(0, 0);
    ASSERT_NE(caged, nullptr);
    EXPECT_EQ(caged->type(), &JewelType::NORMAL_MERGE);
    // The piece stays on the board, so it has to be unlocked after the match to be able to match
    // again.
    EXPECT_TRUE(caged->matchUnlocked());
    EXPECT_EQ(f.render(), "#r .- .rA .-\n"
                          ".g .b .y .c\n");

    // At the power-up cell the piece keeps its conversion state, still matching, until its cell is matched again.
    f.newModel();
    f.build(".r .r cr .r\n"
            ".g .b .y .c");
    f.startMove();
    f.step();
    BoardPiece* pending = f.piece(2, 0);
    // The cage stood on the cell where the bomb belongs, so this match opens the cage and the
    // conversion stays pending. The board still shows a plain red there.
    EXPECT_EQ(pending->type(), &JewelType::CONVERT_TO_BOMB_MATCH_POWERUP);
    EXPECT_TRUE(pending->matches());
    EXPECT_EQ(f.render(), ".- .- #r .-\n"
                          ".g .b .y .c\n");
}

} // namespace
} // namespace zarrow::testing
