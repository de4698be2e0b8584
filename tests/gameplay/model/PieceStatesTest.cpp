/*
 * Sets off area, line and colour bombs on drawn boards and checks the order of the records, the
 * cells each bomb reports, the score and the board that is left. Area and line bombs go through
 * fire(), which forces a match of one piece, while the colour bomb needs a partner and so is set
 * off by a swap. The bomb's own record comes before those of the pieces it takes; area and line
 * bombs end with one score, but the colour bomb writes a score for each piece. The remaining tests
 * cover pets, cloned pieces and swaps that do not set a colour bomb off.
 */
#include "gameplay/support/BoardFixture.h"

#include "gameplay/core/Model/Commands/BombMatchPowerupCommand.h"
#include "gameplay/core/Model/Commands/BreakQuorGraniteBlockCommand.h"
#include "gameplay/core/Model/Commands/BrokenRockCommand.h"
#include "gameplay/core/Model/Commands/CageOpenedCommand.h"
#include "gameplay/core/Model/Commands/MatchWandStarCommand.h"
#include "gameplay/core/Model/Commands/PavinaMatchCommand.h"
#include "gameplay/core/Model/Commands/ScoreCommand.h"
#include "gameplay/core/Model/Commands/StandardMatchCommand.h"
#include "gameplay/core/Model/Commands/SwipeMatchPowerupCommand.h"
#include "gameplay/core/Model/TileMatchEvent.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

using Names = std::vector<std::string>;
// Short names keep the long expected lists below readable.
const std::string STD = StandardMatchCommand::NAME;
const std::string SCORE = ScoreCommand::NAME;

class PieceStatesTest : public ::testing::Test {
protected:
    // Sets the bomb at (x, y) off as its fuse does.
    ForcedMatchResult fire(int32_t x, int32_t y) { return f.model().forcePieceMatch(f.piece(x, y)); }
    BoardFixture f;
};

TEST_F(PieceStatesTest, AreaBombInACornerBlastsItsThreeNeighbours) {
    f.build(".rA .g .b\n"
            ".y .c .v");
    // Read before the shot, because the bomb's cell is empty afterwards.
    const int32_t bomb = f.piece(0, 0)->id();
    const ForcedMatchResult result = fire(0, 0);
    EXPECT_TRUE(result.pieceMatchSuccessful());
    const ModelCommandList& commands = result.modelCommands();
    // Three match records stand for the three neighbours. The bomb itself gets none and is found
    // in the bomb record.
    EXPECT_EQ(names(commands), (Names{BombMatchPowerupCommand::NAME, STD, STD, STD, SCORE}));
    const auto* record = nth<BombMatchPowerupCommand>(commands);
    EXPECT_EQ(record->piece().id(), bomb);
    ASSERT_EQ(record->blownTiles().size(), 3u);
    // Row above and left-right neighbours first, then the row below.
    EXPECT_EQ(record->blownTiles()[0].tileID(), f.tile(1, 0)->id());
    EXPECT_EQ(record->blownTiles()[1].tileID(), f.tile(0, 1)->id());
    EXPECT_EQ(record->blownTiles()[2].tileID(), f.tile(1, 1)->id());
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(nth<StandardMatchCommand>(commands, i)->matchPiece().blown());
    // 25 for each of four cells: the three neighbours and the bomb's own. The score is placed at
    // the bomb's column.
    EXPECT_EQ(nth<ScoreCommand>(commands)->pieceScore(), 100);
    EXPECT_EQ(nth<ScoreCommand>(commands)->x(), 0);
    // Column 2 lies two cells from the bomb and is untouched. Nothing falls after a forced match,
    // so the blown cells show up as empty.
    EXPECT_EQ(f.render(), ".- .- .b\n"
                          ".- .- .v\n");
}

TEST_F(PieceStatesTest, AreaBombOverEmptyCellsScoresNineCells) {
    f.build(".- .- .-\n"
            ".- .rA .-\n"
            ".- .- .-");
    const ForcedMatchResult result = fire(1, 1);
    const auto* record = nth<BombMatchPowerupCommand>(result.modelCommands());
    ASSERT_EQ(record->blownTiles().size(), 8u);
    // Empty cells are reported too, with -1 in place of a piece id, so a reader must check the id
    // before looking a piece up.
    for (const BombMatchMember& m : record->blownTiles()) EXPECT_EQ(m.pieceID(), -1);
    // The score counts cells, not pieces: (8 + 1) x 25 = 225 although the bomb was the sole piece
    // on the board.
    EXPECT_EQ(nth<ScoreCommand>(result.modelCommands())->pieceScore(), 225);
}

TEST_F(PieceStatesTest, AreaBombLeavesBombsPetsMetalBroomsPrizesAndHolesAlone) {
    f.build(".rL .p  M-  .g\n"
            ">-  .rA P-  B-\n"
            "x-  B-  *-  .y");
    const int32_t bomb = f.piece(1, 1)->id();
    const ForcedMatchResult result = fire(1, 1);
    const ModelCommandList& commands = result.modelCommands();
    // The block below the bomb hears the forced match first; the blast then breaks the rock it left and the star
    // on the diagonal. The block two cells away stays: the event is off during the blast.
    EXPECT_EQ(names(commands), (Names{BreakQuorGraniteBlockCommand::NAME, BombMatchPowerupCommand::NAME,
                                      BrokenRockCommand::NAME, MatchWandStarCommand::NAME, SCORE}));
    // The id shows which of the two causes broke a thing: the forced match passes on the bomb's
    // id, the blast passes -1.
    EXPECT_EQ(nth<BreakQuorGraniteBlockCommand>(commands)->matchPieceID(), bomb);
    EXPECT_EQ(nth<BrokenRockCommand>(commands)->matchPieceID(), -1);
    EXPECT_EQ(nth<MatchWandStarCommand>(commands)->matchPieceID(), -1);
    const auto* record = nth<BombMatchPowerupCommand>(commands);
    // Of the eight neighbours just the cell below and the diagonal one with the star count, so the
    // score is (2 + 1) x 25 = 75.
    ASSERT_EQ(record->blownTiles().size(), 2u);
    EXPECT_EQ(nth<ScoreCommand>(commands)->pieceScore(), 75);
    // The cell below goes through two stages in one shot, from block to rock to empty. The star
    // loses one stage and leaves "#-".
    EXPECT_EQ(f.render(), ".rL .p M- .g\n"
                          ">- .- P- B-\n"
                          "x- .- #- .y\n");
}

TEST_F(PieceStatesTest, BlastsOpenCagesAndMarkTheirPiecesBlown) {
    f.build(".rA cg\n"
            "p-  .-");
    const int32_t caged = f.piece(1, 0)->id();
    // Held by value, since the result of fire() is a temporary that is gone after this line, while
    // the records are read further down.
    const ModelCommandList commands = fire(0, 0).modelCommands();
    // The caged piece gets no match record, because the blast opens the cage and leaves the piece
    // where it is.
    EXPECT_EQ(names(commands), (Names{BombMatchPowerupCommand::NAME, CageOpenedCommand::NAME, SCORE}));
    const auto* record = nth<BombMatchPowerupCommand>(commands);
    ASSERT_EQ(record->blownTiles().size(), 3u);
    EXPECT_EQ(record->blownTiles()[0].pieceID(), caged);
    EXPECT_EQ(record->blownTiles()[1].tileID(), f.tile(0, 1)->id()); // a potion cell counts, and stays
    EXPECT_EQ(record->blownTiles()[1].pieceID(), -1);
    EXPECT_EQ(nth<CageOpenedCommand>(commands)->matchPieceID(), -1);
    // The piece is still found in its cell, now with the blown mark set.
    EXPECT_TRUE(f.piece(1, 0)->blown());
    // The cage, the potion cell, the empty cell and the bomb's own cell: 4 x 25 = 100.
    EXPECT_EQ(nth<ScoreCommand>(commands)->pieceScore(), 100);
    EXPECT_EQ(f.render(), ".- #g\n"
                          "p- .-\n");
}

// Step numbers in the order they were recorded. A 0 marks the bomb's own cell, so each 0 begins a
// new arm of the sweep.
std::vector<int32_t> orders(const SwipeMatchPowerupCommand& record) {
    std::vector<int32_t> out;
    for (const SwipeMatchMember& m : record.swipedTiles()) out.push_back(m.order());
    return out;
}

TEST_F(PieceStatesTest, LineBombSweepsFiveCellsEachWayFromItsOwnCell) {
    f.build(".g .y .b .c .v\n"
            ".r .y .rL .g .b\n"
            ".y .c .v .r .g");
    const int32_t bomb = f.piece(2, 1)->id();
    const ModelCommandList commands = fire(2, 1).modelCommands();
    EXPECT_EQ(names(commands),
              (Names{SwipeMatchPowerupCommand::NAME, STD, STD, STD, STD, STD, STD, SCORE}));
    const auto* record = nth<SwipeMatchPowerupCommand>(commands);
    std::vector<int32_t> tiles, pieces;
    for (const SwipeMatchMember& m : record->swipedTiles()) {
        tiles.push_back(m.tileID());
        pieces.push_back(m.pieceID());
    }
    auto id = [&](int32_t x, int32_t y) { return f.tile(x, y)->id(); };
    // The arms run right, down, left and up, and each starts again with the bomb's cell. That
    // gives 4 starts + 6 reached cells = 10 entries.
    EXPECT_EQ(tiles, (std::vector<int32_t>{id(2, 1), id(3, 1), id(4, 1), id(2, 1), id(2, 2), id(2, 1), id(1, 1),
                                           id(0, 1), id(2, 1), id(2, 0)}));
    EXPECT_EQ(orders(*record), (std::vector<int32_t>{0, 1, 2, 0, 1, 0, 1, 2, 0, 1}));
    EXPECT_EQ(pieces[0], bomb);
    // Unlike the area bomb, the line bomb does not score its own cell: 6 x 25 = 150.
    EXPECT_EQ(nth<ScoreCommand>(commands)->pieceScore(), 150);
    EXPECT_EQ(f.render(), ".g .y .- .c .v\n"
                          ".- .- .- .- .-\n"
                          ".y .c .- .r .g\n");
}

TEST_F(PieceStatesTest, LineBombStepsOverUnreachableCellsAndScoresEvenNothing) {
    f.build(".r .g .b .p .y .c .vL");
    // The bomb is at the right end, so three arms consist of the start alone. The left arm reaches
    // x = 5, 4, 2 and 1, passes the pet at x = 3, and stops before x = 0.
    const ModelCommandList commands = fire(6, 0).modelCommands();
    const auto* record = nth<SwipeMatchPowerupCommand>(commands);
    // The pet's cell uses up step 3 and the walk still ends after the fifth cell.
    EXPECT_EQ(orders(*record), (std::vector<int32_t>{0, 0, 0, 1, 2, 4, 5, 0}));
    EXPECT_EQ(f.render(), ".r .- .- .p .- .- .-\n");

    // A second board within the same test starts from a new model.
    f.newModel();
    f.build("x- .rL x-");
    const ModelCommandList nothing = fire(1, 0).modelCommands();
    // With hollow cells on both sides the sweep reaches nothing, yet both the bomb record and a
    // score of 0 are written.
    EXPECT_EQ(names(nothing), (Names{SwipeMatchPowerupCommand::NAME, SCORE}));
    EXPECT_EQ(nth<ScoreCommand>(nothing)->pieceScore(), 0);
}

TEST_F(PieceStatesTest, ColourBombTakesEveryNormalPieceOfItsPartnersColourInTheWindow) {
    f.build(".k .r .g .r .r\n"
            ".r Gr .b .y .r\n"
            ".y .r .c .r .r");
    f.window.window = Bounds(0, 0, 3, 2); // the scan takes one column and one row more
    auto id = [&](int32_t x, int32_t y) { return f.piece(x, y)->id(); };
    // Ids are read before the swap but listed in the order of the scan after it, column by column
    // from the top. The partner from (1, 0) comes first because the swap moves it to (0, 0).
    const std::vector<int32_t> expected{id(1, 0), id(0, 1), id(1, 2), id(3, 0), id(3, 2)};
    const ModelCommandList commands = f.model().executeRegularSwap(0, 0, 1, 0);
    // Here the score comes before the match record of each piece, in five pairs, whereas the other
    // bombs put one score at the end.
    EXPECT_EQ(names(commands), (Names{SwapCommand::NAME, PavinaMatchCommand::NAME, SCORE, STD, SCORE, STD, SCORE,
                                      STD, SCORE, STD, SCORE, STD}));
    const auto* record = nth<PavinaMatchCommand>(commands);
    EXPECT_EQ(record->affectedPieceIds(), expected);
    EXPECT_EQ(record->matchedTilesIds().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(nth<ScoreCommand>(commands, i)->pieceScore(), 50);
        EXPECT_TRUE(nth<StandardMatchCommand>(commands, i)->matchPiece().blown());
    }
    // The bomb ended up at (1, 0) and is gone too, without a match record. Column 4 lies outside
    // the scan, which covers columns 0 to 3, and the red piece drawn "Gr" is not taken.
    EXPECT_EQ(f.render(), ".- .- .g .- .r\n"
                          ".- Gr .b .y .r\n"
                          ".y .- .c .- .r\n");
    // The event is off while a blast runs. If it stayed blocked, blocks beside later matches would
    // no longer hear them.
    EXPECT_FALSE(f.model().eventHub().isEventBlocked(TileMatchEvent::NAME));
    EXPECT_EQ(f.controller.moves.moves, 0); // no move is counted
}

TEST_F(PieceStatesTest, APetLeavesWithoutARecord) {
    f.build("#p .g");
    BoardPiece* pet = f.piece(0, 0);
    EXPECT_FALSE(f.model().forcePieceMatch(pet).pieceMatchSuccessful()); // locked: stays
    EXPECT_EQ(f.piece(0, 0), pet);
    pet->setMatchUnlocked(true);
    const ForcedMatchResult result = f.model().forcePieceMatch(pet);
    EXPECT_TRUE(result.pieceMatchSuccessful());
    // Success has to be read from the result flag, since an empty list does not mean that the pet
    // stayed.
    EXPECT_EQ(names(result.modelCommands()), (Names{}));
    EXPECT_EQ(f.render(), ".- .g\n");
}

TEST_F(PieceStatesTest, ClonedStatesActOnTheOriginalPieceWithTheScoreMarkClear) {
    f.build(".r .g");
    BoardPiece* piece = f.piece(0, 0);
    // Set on the original first, so that a clear mark on the copy proves it was not taken over.
    piece->state()->setDisplayScore(true);
    BoardPiece copy = piece->clone();
    EXPECT_EQ(copy.state()->piece(), piece);
    EXPECT_FALSE(copy.state()->displayScore());
    EXPECT_EQ(copy.id(), piece->id());
    EXPECT_EQ(f.board().pieceDictionary(piece->id()), piece); // the clone is not registered
    ModelCommandList commands;
    // The state of the copy refers to the original, so matching through it takes the original off
    // the board and out of the dictionary.
    copy.state()->onMatch({}, commands);
    EXPECT_EQ(f.piece(0, 0), nullptr);
    EXPECT_EQ(f.board().pieceDictionary(piece->id()), nullptr);
}

TEST_F(PieceStatesTest, SwapsWithAColourBombThatCannotGoOffArePlainSwaps) {
    f.build(".k .p .k .rA\n"
            ".g .b .y .c");
    // With a pet (not matching), another colour bomb, an area bomb: plain swaps that match nothing.
    for (auto [x1, x2] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 3}}) {
        // Each swap is undone before the call returns, so the next pair starts from the row as
        // drawn.
        const ModelCommandList commands = f.model().executeRegularSwap(x1, 0, x2, 0);
        EXPECT_EQ(names(commands), (Names{SwapCommand::NAME, SwapCommand::NAME})) << x1;
    }
    EXPECT_EQ(f.render(), ".k .p .k .rA\n"
                          ".g .b .y .c\n");
}

} // namespace
} // namespace zarrow::testing
