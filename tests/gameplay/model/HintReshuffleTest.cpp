/*
 * Builds small boards by hand and checks which piece findHint points at, and what happens when it
 * finds no move and falls back to a reshuffle. The hint tests repeat the search under different
 * runtime seeds and compare the set of cells, which takes the random pair order out of the result.
 * The reshuffle tests look at the records, the number of draws and where the pieces stand
 * afterwards. Both groups share the static flag ReshufleHelper::WAITING_FOR_MATCH: while it is set
 * no reshuffle runs, and a tile match clears it.
 */
#include "gameplay/support/BoardFixture.h"

#include "gameplay/core/Model/Commands/HintCommand.h"
#include "gameplay/core/Model/Commands/ReshufleCommand.h"
#include "gameplay/core/Model/Hints/HintManager.h"
#include "platform/core/RuntimeRandom.h"

#include <gtest/gtest.h>

#include <set>

namespace zarrow::testing {
namespace {

class HintTest : public ::testing::Test {
protected:
    // The cells hinted over many searches (the pair order is random).
    std::set<std::pair<int32_t, int32_t>> hinted(int searches = 40) {
        std::set<std::pair<int32_t, int32_t>> cells;
        for (int seed = 0; seed < searches; ++seed) {
            // The runtime generator sets the pair order. It is not the sequence that draws()
            // counts, so reseeding it leaves that count alone.
            platform::RuntimeRandom::i().seed(static_cast<uint64_t>(seed));
            const ModelCommandList commands = f.model().findHint(true);
            // A search without a hint adds nothing, so an empty result means that none of the
            // searches found a move.
            if (const auto* hint = nth<HintCommand>(commands)) {
                const BoardTile* at = hint->hintPiece().currentTile();
                cells.insert({at->x(), at->y()});
            }
        }
        return cells;
    }
    BoardFixture f;
};

TEST_F(HintTest, GapPairsHintThePieceBesideTheGapBelowFirst) {
    struct Case {
        const char* name;
        const char* grid;
        std::pair<int32_t, int32_t> hint;
    };
    // In the first board the reds at (0, 2) and (2, 2) leave a gap at (1, 2), which the red at (1,
    // 3) can fill from below. In the last one the gap is (2, 2): moving the red at (3, 2) left
    // lines it up with those at (0, 2) and (1, 2).
    const Case cases[] = {
        {"below the gap",
         ".y .c .v .b\n.b .y .c .g\n.r .g .r .y\n.g .r .b .c\n.c .y .g .v", {1, 3}},
        {"above the gap",
         ".y .c .v .b\n.b .r .c .g\n.r .g .r .y\n.g .b .b .c\n.c .y .g .v", {1, 1}},
        {"the second of the pair, with the same colour before the first",
         ".y .c .v .b .y\n.b .y .c .g .c\n.r .r .g .r .y\n.g .c .b .c .v\n.c .y .g .v .b", {3, 2}},
    };
    for (const Case& c : cases) {
        f.newModel();
        f.build(c.grid);
        // Comparing with a set of one cell means that no search, whatever its pair order, may hint
        // another piece.
        EXPECT_EQ(hinted(), (std::set<std::pair<int32_t, int32_t>>{c.hint})) << c.name;
    }
}

TEST_F(HintTest, AFoundMoveIsDroppedWithoutShowAndNoReshuffleRuns) {
    f.build(".y .c .v .b\n.b .y .c .g\n.r .g .r .y\n.g .r .b .c\n.c .y .g .v");
    const std::string before = f.render();
    // The board has a move, as the first case of the test above shows. Without the show flag it is
    // found but not reported, and the unchanged board and zero draws prove that no reshuffle took
    // its place.
    EXPECT_TRUE(f.model().findHint(false).empty());
    EXPECT_EQ(f.render(), before);
    EXPECT_EQ(f.draws(), 0u);
}

TEST_F(HintTest, TheWindowsTopAndBottomRowsAreLeftOut) {
    // Moving (3, 0) left completes a line, but only in the window's top row.
    f.build(".r .r .g .r\n"
            ".b .c .y .v\n"
            ".g .y .b .c");
    ReshufleHelper::WAITING_FOR_MATCH = true; // keep the reshuffle out of the way
    EXPECT_TRUE(hinted(10).empty());
}

TEST_F(HintTest, CagedPiecesCanPairButAreNeverMovedNorMovedInto) {
    f.build(".y .c .v .b\n"
            "cr cr .g .y\n"
            ".b .y .r .c\n"
            ".c .g .b .v");
    // The two caged reds in row 1 form the pair, and the free red at (2, 2) moves up into (2, 1)
    // to complete them.
    EXPECT_EQ(hinted(), (std::set<std::pair<int32_t, int32_t>>{{2, 2}}));

    f.newModel();
    f.build(".y .c .v .b\n"
            ".r .r .g .y\n"
            ".b .y cr .c\n"
            ".c .g .b .v");
    ReshufleHelper::WAITING_FOR_MATCH = true;
    EXPECT_TRUE(hinted(10).empty()); // the only piece to move is caged

    f.newModel();
    f.build(".y .c .v .b\n"
            ".r .r cg .y\n"
            ".b .y .r .c\n"
            ".c .g .b .v");
    ReshufleHelper::WAITING_FOR_MATCH = true;
    EXPECT_TRUE(hinted(10).empty()); // the gate is caged
}

TEST_F(HintTest, PipesOutnumberingPiecesCountAsAMove) {
    // Nine pipe cells stand against three pieces. The list is empty even with the show flag, so
    // there is neither a hint nor a reshuffle record.
    f.build("|- |- |- .r\n"
            "|- |- |- .g\n"
            "|- |- |- .b");
    EXPECT_TRUE(f.model().findHint(true).empty());
}

class ReshuffleTest : public ::testing::Test {
protected:
    BoardFixture f;
};

const char* const NO_MOVE = ".r .g .b\n"
                            ".y .c .v\n"
                            ".g .b .r\n"
                            ".c .v .y";

TEST_F(ReshuffleTest, WaitingForAMatchDoesNothing) {
    f.build(NO_MOVE);
    const std::string before = f.render();
    ReshufleHelper::WAITING_FOR_MATCH = true;
    // The hint search finds nothing on this board, so it is the flag that holds the reshuffle
    // back: no piece moves and no value is drawn.
    EXPECT_TRUE(f.model().findHint(true).empty());
    EXPECT_EQ(f.render(), before);
    EXPECT_EQ(f.draws(), 0u);
}

TEST_F(ReshuffleTest, TheFirstBombInColumnOrderDecides) {
    f.build(".r .gA .b\n"
            ".y .k .v\n"
            ".g .c .r\n"
            ".c .v .y");
    const std::string before = f.render();
    EXPECT_TRUE(f.model().findHint(false).empty());
    EXPECT_EQ(f.render(), before);
    EXPECT_EQ(f.draws(), 6u); // column 0's four candidates drew before the bomb was met

    f.newModel();
    // With the two bombs exchanged, the colourless one is met first and is hinted. This hint comes
    // back even though the show flag is false, unlike an ordinary move.
    f.build(".r .k .b\n"
            ".y .gA .v\n"
            ".g .c .r\n"
            ".c .v .y");
    const int32_t bomb = f.piece(1, 0)->id();
    const ModelCommandList commands = f.model().findHint(false);
    ASSERT_EQ(names(commands), (std::vector<std::string>{HintCommand::NAME}));
    EXPECT_EQ(nth<HintCommand>(commands)->hintPiece().id(), bomb);
}

TEST_F(ReshuffleTest, WithFewerThanTwoCandidatesItGivesUpAfterFiftyAttempts) {
    f.build(".p .r .p\n"
            "x- x- x-\n"
            ".p .p .p");
    const ModelCommandList commands = f.model().findHint(true);
    ASSERT_EQ(names(commands), (std::vector<std::string>{ReshufleCommand::NAME}));
    const auto& swaps = nth<ReshufleCommand>(commands)->swaps();
    // Nine cells less the three holes leave six entries, listed column by column. The second is
    // therefore (0, 2), because (0, 1) is a hole.
    ASSERT_EQ(swaps.size(), 6u);
    EXPECT_EQ(swaps[0].pieceDestination(), (GridPoint{0, 0}));
    EXPECT_EQ(swaps[1].pieceDestination(), (GridPoint{0, 2}));
    EXPECT_EQ(f.draws(), 0u);
    // Giving up sets the flag, so the next call returns nothing instead of making fifty more
    // attempts.
    EXPECT_TRUE(ReshufleHelper::WAITING_FOR_MATCH);
    EXPECT_TRUE(f.model().findHint(true).empty());
    // The next tile match lets it run again.
    ModelCommandList match;
    f.tile(1, 0)->matchAlone(match);
    EXPECT_FALSE(ReshufleHelper::WAITING_FOR_MATCH);
}

TEST_F(ReshuffleTest, AShuffleThatFindsAMoveListsEveryPieceWhereItStands) {
    f.build(".r .g .b .y\n"
            ".y .p .v .c\n"
            ".g .b .r .y\n"
            ".c .v .y .r");
    // A set of ids ignores order, so it changes just when a piece crosses between the edge rows
    // and the middle rows. Shuffling within the edge rows alone would not show.
    auto edgeRows = [&] {
        std::set<int32_t> ids;
        for (int32_t x = 0; x < 4; ++x) {
            ids.insert(f.piece(x, 0)->id());
            ids.insert(f.piece(x, 3)->id());
        }
        return ids;
    };
    const std::set<int32_t> edgesBefore = edgeRows();
    const ModelCommandList commands = f.model().findHint(true);
    const auto* record = nth<ReshufleCommand>(commands);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(ReshufleHelper::WAITING_FOR_MATCH);
    ASSERT_EQ(record->swaps().size(), 16u);
    // The record runs down each column in turn, so entry 5 belongs to (1, 1).
    size_t i = 0;
    for (int32_t x = 0; x < 4; ++x)
        for (int32_t y = 0; y < 4; ++y, ++i) {
            EXPECT_EQ(record->swaps()[i].pieceDestination(), (GridPoint{x, y}));
            EXPECT_EQ(record->swaps()[i].piece(), f.piece(x, y)->id());
        }
    EXPECT_EQ(f.piece(1, 1)->type(), &JewelType::PET); // the pet stays
    EXPECT_NE(edgeRows(), edgesBefore); // the top and bottom rows are shuffled too
    // The shuffled board must be left with a move that the next search can hint.
    EXPECT_EQ(nth<HintCommand>(f.model().findHint(true)) != nullptr, true);
}

} // namespace
} // namespace zarrow::testing
