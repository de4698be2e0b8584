#include "gameplay/support/BoardFixture.h"

#include "gameplay/core/Model/Commands/BubbleTileCommand.h"
#include "gameplay/core/Model/Commands/SpawnBubbleCommand.h"
#include "gameplay/core/Model/Commands/SwapCommand.h"
#include "platform/core/RuntimeRandom.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

class BoardTest : public ::testing::Test {
protected:
    BoardFixture f;
};

TEST_F(BoardTest, TilesAreNumberedColumnByColumnFromOne) {
    f.build(".r .g .b\n"
            ".y .c .v");
    EXPECT_EQ(f.tile(0, 0)->id(), 1);
    EXPECT_EQ(f.tile(0, 1)->id(), 2);
    // The id is column times height plus row plus one: column 2, row 1 on a board two high gives 2
    // * 2 + 1 + 1 = 6. On a full board the pieces get the same numbers, as the lookup of piece 6
    // below shows.
    EXPECT_EQ(f.tile(2, 1)->id(), 2 * 2 + 1 + 1);
    EXPECT_EQ(f.piece(0, 0)->id(), 1);
    EXPECT_EQ(f.board().pieceDictionary(6), f.piece(2, 1));
    // A second level starts again from 1.
    f.newModel();
    f.build(".r .g");
    EXPECT_EQ(f.tile(0, 0)->id(), 1);
    EXPECT_EQ(f.piece(1, 0)->id(), 2);
}

TEST_F(BoardTest, SwapExchangesThePiecesAndRecordsBothMoves) {
    f.build(".r .g\n"
            ".y .c\n"
            ".v .b\n"
            ".r .g");
    // Both pointers are taken before the swap, because afterwards the same cells return the other
    // piece.
    BoardPiece* a = f.piece(1, 2);
    BoardPiece* b = f.piece(1, 3);
    auto record = f.board().swap(1, 2, 1, 3);
    EXPECT_EQ(f.piece(1, 3), a);
    EXPECT_EQ(f.piece(1, 2), b);
    EXPECT_EQ(a->currentTile(), f.tile(1, 3));
    EXPECT_EQ(b->currentTile(), f.tile(1, 2));
    EXPECT_EQ(record->pieceAID(), a->id());
    EXPECT_EQ(record->pieceAStart(), (GridPoint{1, 2}));
    EXPECT_EQ(record->pieceAEnd(), (GridPoint{1, 3}));
    EXPECT_EQ(record->pieceBID(), b->id());
    EXPECT_EQ(record->pieceBStart(), (GridPoint{1, 3}));
    EXPECT_EQ(record->pieceBEnd(), (GridPoint{1, 2}));
    // The swap lines up no three of a colour, so validSwap does not mean that a match was made.
    EXPECT_TRUE(record->validSwap());
    // These two are static: the ids of the latest swap can be read without holding its record.
    EXPECT_EQ(SwapCommand::currentSwapA(), a->id());
    EXPECT_EQ(SwapCommand::currentSwapB(), b->id());
}

TEST_F(BoardTest, MovingOntoATakenCellLeavesTheOtherPiecePointingThere) {
    f.build(".r .g .-");
    BoardPiece* mover = f.piece(0, 0);
    BoardPiece* stayer = f.piece(1, 0);
    mover->moveToTile(1, 0);
    EXPECT_EQ(f.tile(1, 0)->piece(), mover);
    EXPECT_EQ(f.tile(0, 0)->piece(), nullptr);
    EXPECT_EQ(stayer->currentTile(), f.tile(1, 0));
    // The stayer still names (1, 0) as its tile, but that tile now holds the mover. Leaving must
    // clear a tile only if it still holds the leaving piece, or the mover would vanish from the
    // board here.
    stayer->moveToTile(2, 0);
    EXPECT_EQ(f.tile(1, 0)->piece(), mover);
    EXPECT_EQ(f.tile(2, 0)->piece(), stayer);
}

TEST_F(BoardTest, VisitMarksClearByOneAdvance) {
    f.build(".r .g .b\n"
            ".y .c .v");
    GameBoard& b = f.board();
    b.adviceNewMarkProcess();
    f.tile(1, 1)->mark();
    EXPECT_TRUE(f.tile(1, 1)->marked());
    EXPECT_FALSE(f.tile(0, 1)->marked());
    // A tile counts as marked while its stored mark equals the board's counter, so one advance
    // unmarks every tile without visiting any.
    b.adviceNewMarkProcess();
    for (int32_t x = 0; x < 3; ++x)
        for (int32_t y = 0; y < 2; ++y) EXPECT_FALSE(f.tile(x, y)->marked());

    // A new move resets only the window's tiles: one outside keeps its old mark and reads as marked when the
    // counter comes back to it.
    b.adviceNewMarkProcess();
    f.tile(2, 0)->mark();
    const int32_t stale = b.processMark();
    f.window.window = Bounds(0, 0, 2, 2);
    // Puts the counter back to 1. The window's maximum is exclusive here: with a maximum of 2,
    // column 2 lies outside, so tile (2, 0) keeps its mark while (0, 0) is reset.
    b.initializePlayerMove();
    EXPECT_EQ(b.processMark(), 1);
    while (b.processMark() < stale) b.adviceNewMarkProcess();
    EXPECT_TRUE(f.tile(2, 0)->marked());
    EXPECT_FALSE(f.tile(0, 0)->marked());
}

TEST_F(BoardTest, CanBeChangedAsksTheValidatorOncePerFrame) {
    f.build(".r .g");
    BoardPiece* p = f.piece(0, 0);
    f.validator.busy.insert(p->id());
    EXPECT_FALSE(p->canBeChanged());
    f.validator.busy.clear();
    // The piece is no longer busy, but the refusal from earlier in this frame is kept and the
    // validator is not asked a second time.
    EXPECT_FALSE(p->canBeChanged());
    EXPECT_EQ(f.validator.asked, 1);
    f.nextFrame();
    EXPECT_TRUE(p->canBeChanged());
    EXPECT_EQ(f.validator.asked, 2);
}

// Builds a grid without pieces for build(). Cells are given by their index row by row, y * width +
// x, and the others get the rest character; if an index is listed twice, the last entry wins. A 3
// by 1 grid with {0, '.'} and rest '#' becomes ".- #- #- " and a line break.
std::string gridOf(int32_t width, int32_t height, const std::vector<std::pair<int32_t, char>>& cells, char rest) {
    std::string grid;
    int32_t index = 0;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x, ++index) {
            char c = rest;
            for (const auto& [i, t] : cells)
                if (i == index) c = t;
            grid += std::string(1, c) + "- ";
        }
        grid += "\n";
    }
    return grid;
}

TEST_F(BoardTest, ClearedShareAndBonus) {
    struct Case {
        int32_t width, height;
        std::vector<std::pair<int32_t, char>> cells;
        char rest;
        // Cleared cells as a share of all cells that are not holes, cut down to a whole number. In
        // the last case 'P' and 'F' count as cleared, '#' does not and the hole 'x' is left out: 2
        // of 3 gives 66. A board of holes only gives 0 and must not divide by zero.
        int32_t percentage;
        // Ten points for each cleared cell: 29 cells give 290. It is counted from the cells and
        // not from the truncated percentage, which is 28 there.
        int32_t bonus;
    };
    std::vector<std::pair<int32_t, char>> twentyNine;
    for (int32_t i = 0; i < 29; ++i) twentyNine.emplace_back(i, '.');
    const std::vector<Case> cases{
        {10, 10, twentyNine, '#', 28, 290}, // 29 / 100 * 100 lies just below 29
        {3, 1, {{0, '.'}}, '#', 33, 10},
        {3, 1, {}, 'x', 0, 0},
        {10, 1, {{0, '.'}, {1, '.'}, {2, '.'}, {3, '~'}, {4, '~'}}, '#', 50, 50},
        {4, 1, {{0, 'P'}, {1, 'F'}, {2, '#'}, {3, 'x'}}, '#', 66, 20},
    };
    for (const Case& c : cases) {
        f.newModel();
        f.build(gridOf(c.width, c.height, c.cells, c.rest));
        EXPECT_EQ(f.model().percentageCleared(), c.percentage);
        EXPECT_EQ(f.model().clearedBonus(), c.bonus);
    }
}

TEST_F(BoardTest, FloodingChangesGoalsAndAlwaysAnnouncesTheTile) {
    f.build("#- .- c- P- |- S- x-");
    GameBoard& b = f.board();
    // Replaces the potion from the grid with one whose id is known, so the check below can tell
    // that the id survives the flooding.
    f.tile(3, 0)->switchToState(std::make_shared<PotionState>(3));
    // floodTile takes the row first and then the column, unlike f.tile.
    for (int32_t x = 0; x < 7; ++x) b.floodTile(0, x);
    // Rock and empty ground both flood, 'P' and 'S' turn into their flooded forms, and the cage,
    // the pipe and the hole stay as they were. The view is still told of all seven tiles.
    EXPECT_EQ(f.render(), "~- ~- c- f- |- s- x-\n");
    EXPECT_EQ(static_cast<FloodedPotionState*>(f.tile(3, 0)->state())->id(), 3);
    EXPECT_EQ(f.view.flooded, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));

    f.tile(0, 0)->switchToState(std::make_shared<TreasureChestState>(4, 2));
    b.floodTile(0, 0);
    auto* chest = static_cast<FloodedTreasureChestState*>(f.tile(0, 0)->state());
    ASSERT_EQ(chest->kind(), TileStateKind::FloodedTreasureChest);
    // Flooding puts a new state object on the tile, so the id and the reward limit have to be
    // carried over from the old one.
    EXPECT_EQ(chest->id(), 4);
    EXPECT_EQ(chest->boosterRewardlimit(), 2);
    f.tile(0, 0)->switchToState(std::make_shared<PrizeState>());
    b.floodTile(0, 0);
    EXPECT_EQ(f.tile(0, 0)->state()->name(), "prizeFlooded");
}

TEST_F(BoardTest, BubbleLandsOnRockOnly) {
    f.build("#- .-");
    auto hit = f.board().bubbleTile(0, 0);
    EXPECT_TRUE(hit->success());
    EXPECT_EQ(hit->tile().state(), "bubble");
    // The model returns a list where the board returns the record itself. A miss still produces a
    // record, with success false and the tile's unchanged state.
    auto miss = f.model().bubbleTile(1, 0);
    ASSERT_EQ(miss.size(), 1u);
    const auto* record = miss[0]->as<BubbleTileCommand>();
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->success());
    EXPECT_EQ(record->tile().state(), "empty");
    EXPECT_EQ(f.render(), "o- .-\n");
}

TEST_F(BoardTest, PipesOutnumberPiecesOnlyWhenThereArePipes) {
    f.build(".r .g .b");
    EXPECT_FALSE(f.board().hasMorePipesThanPieces(Bounds(0, 0, 3, 1)));
    f.newModel();
    f.build("|- |- S- s- .r .g");
    EXPECT_TRUE(f.board().hasMorePipesThanPieces(Bounds(0, 0, 6, 1)));
    // The same board answers differently once the window starts a column later: only what lies
    // inside the window is counted.
    EXPECT_FALSE(f.board().hasMorePipesThanPieces(Bounds(1, 0, 6, 1)));
}

TEST_F(BoardTest, RandomNeighbourIsAnyCellWithinTheRadiusOnEverySide) {
    // 17 x 9: the centre at (8, 2); rock at 8 columns left and right, and at (14, 8), which is 8.49 away.
    std::string grid;
    for (int32_t y = 0; y < 9; ++y) {
        for (int32_t x = 0; x < 17; ++x) {
            // Distance is measured in a straight line: (14, 8) is 6 columns and 6 rows from the
            // centre, the root of 72, or 8.49, and so out of reach at radius 8. The two rocks
            // exactly 8 away are within it.
            const bool rock = (y == 2 && (x == 0 || x == 16)) || (x == 14 && y == 8);
            grid += rock ? "#- " : ".- ";
        }
        grid += "\n";
    }
    f.build(grid);
    std::set<int32_t> picked;
    platform::RuntimeRandom::i().seed(7);
    for (int i = 0; i < 64; ++i) {
        const TileVO* vo = f.board().pickRandomNeighbour(8, 2, 8, "ground");
        ASSERT_NE(vo, nullptr);
        // Packs the cell into one number, column * 100 + row, so (0, 2) becomes 2 and (16, 2)
        // becomes 1602. With 64 draws both rocks are expected to turn up.
        picked.insert(vo->xPosition() * 100 + vo->yPosition());
    }
    EXPECT_EQ(picked, (std::set<int32_t>{2, 1602}));
    EXPECT_EQ(f.board().pickRandomNeighbour(8, 2, 7, "ground"), nullptr);
    // spawnBubble takes the row before the column, while pickRandomNeighbour takes the column
    // first; both calls mean the centre (8, 2). With no rock in reach there is no command at all,
    // only null.
    EXPECT_EQ(f.model().spawnBubble(2, 8, 7), nullptr);
    auto bubble = f.model().spawnBubble(2, 8, 8);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->fromX(), 8);
    EXPECT_EQ(bubble->fromY(), 2);
    EXPECT_EQ(bubble->toY(), 2);
}

TEST_F(BoardTest, TileDescriptionsAndPieceDescriptions) {
    f.build(".r .g");
    EXPECT_EQ(f.board().getTileVO(-1, 0), nullptr);
    // Column 2 is the first one past the right edge of a board two wide; it gives null just as a
    // negative column does.
    EXPECT_EQ(f.board().getTileVO(2, 0), nullptr);
    const TileVO* vo = f.board().getTileVO(1, 0);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->tileID(), 2);
    EXPECT_EQ(vo->state(), "empty");
    // The one shared description follows the tile.
    f.tile(1, 0)->switchToState(std::make_shared<MagicState>());
    // The same object comes back, so a caller that keeps the pointer sees later changes of the
    // tile and must copy whatever it wants to hold on to.
    EXPECT_EQ(f.board().getTileVO(1, 0), vo);
    EXPECT_EQ(vo->state(), "magic");

    BoardPiece* p = f.piece(0, 0);
    p->setColor(nullptr);
    const PieceVO piece = p->createVO();
    EXPECT_EQ(piece.jewelColor(), "nocolor");
    EXPECT_EQ(piece.jewelType(), "normal");
    // A null colour is stored as the NOCOLOR object, so color() can be used without a null check
    // afterwards.
    EXPECT_EQ(p->color(), &JewelColor::NOCOLOR);
    ASSERT_TRUE(piece.extraData());
    EXPECT_TRUE(piece.extraData()->empty());
    // A piece that was never put on a tile can still be described; its position then reads 0.
    BoardPiece loose(99);
    EXPECT_EQ(loose.createVO().xPosition(), 0);
}

TEST_F(BoardTest, StillnessAndBombQueriesLookAtTheWindow) {
    f.build(".r .gA .-\n"
            "xy .k .b");
    EXPECT_TRUE(f.model().allPiecesStatic());
    EXPECT_TRUE(f.model().allBombsToExplode());
    // A piece on a hole does not count; a busy piece on a cell does.
    f.validator.busy.insert(f.piece(0, 1)->id());
    // Without a new frame the answers already given about the pieces could be reused and the busy
    // one would go unnoticed.
    f.nextFrame();
    EXPECT_TRUE(f.model().allPiecesStatic());
    f.validator.busy.insert(f.piece(2, 1)->id());
    f.nextFrame();
    EXPECT_FALSE(f.model().allPiecesStatic());
    // The window now starts at row 1, which leaves out the bomb in row 0.
    f.window.window = Bounds(0, 1, 2, 2);
    EXPECT_FALSE(f.model().allBombsToExplode()); // the colour bomb does not count
}

TEST_F(BoardTest, ANewGridDropsThePiecesOfTheOldOne) {
    f.build(".r .g .b\n"
            ".y .c .v");
    ASSERT_NE(f.board().pieceDictionary(6), nullptr);
    // A second level on the same model numbers its pieces from 1 again.
    f.build(".r .g");
    // Ids 3 and 6 existed on the first grid only. They must give null now and not a piece of the
    // old board.
    EXPECT_EQ(f.board().pieceDictionary(3), nullptr);
    EXPECT_EQ(f.board().pieceDictionary(6), nullptr);
    for (int32_t x = 0; x < 2; ++x) {
        BoardPiece* piece = f.board().pieceDictionary(x + 1);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->currentTile(), f.tile(x, 0));
        EXPECT_EQ(f.piece(x, 0), piece);
    }
    EXPECT_EQ(f.board().freeCells(), 0);
}

TEST_F(BoardTest, APieceReplacedUnderItsIdLeavesItsTileOnRelease) {
    f.build(".r .g");
    BoardTile* tile = f.tile(1, 0);
    const int32_t id = f.piece(1, 0)->id();
    // The id is taken over at once in the dictionary, but the new piece is not put on the tile,
    // which goes on holding the old one.
    BoardPiece& replacement = f.board().registerPiece(id);
    EXPECT_EQ(f.board().pieceDictionary(id), &replacement);
    // The old piece stays readable until released; then its tile holds nothing rather than a freed piece.
    EXPECT_EQ(tile->piece()->currentTile(), tile);
    f.board().releaseRemovedPieces();
    EXPECT_EQ(tile->piece(), nullptr);
    // The tile was emptied and not given the replacement, so one cell is now free.
    EXPECT_EQ(f.board().freeCells(), 1);
}

} // namespace
} // namespace zarrow::testing
