// Culling around the camera's window and the refill of the cells the window comes next to.
#include "gameplay/support/ViewFixture.h"

#include "gameplay/core/View/Board/CullManager.h"
#include "gameplay/core/View/Board/MatchReplacer.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"
#include "platform/display/DisplayObject.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

class CullRefillTest : public ::testing::Test {
protected:
    // The board and its tile and piece views, as the level start makes them.
    void board(const std::string& grid) {
        GameView& view = fixture.buildView(grid);
        std::vector<const TileVO*> tiles;
        std::vector<PieceVO> pieces;
        GameBoard& b = fixture.board();
        for (int32_t x = 0; x < b.boardWidth(); ++x)
            for (int32_t y = 0; y < b.boardHeight(); ++y) {
                tiles.push_back(&b.tile(x, y)->getVO());
                if (BoardPiece* p = b.tile(x, y)->piece()) pieces.push_back(p->createVO());
            }
        view.informBoardFrame(tiles);
        view.piecesManager()->init(pieces);
        Random::i().resetForTests();
    }
    std::string colors(int32_t y) {
        std::string out;
        GameBoard& b = fixture.board();
        for (int32_t x = 0; x < b.boardWidth(); ++x) {
            const BoardPiece* p = b.tile(x, y)->piece();
            out += p ? p->color()->name().substr(0, 1) : "-";
        }
        return out;
    }
    bool tileShown(int32_t x, int32_t y) {
        const VisualBoardTile* t = fixture.view().tilesManager()->getTileByPosition(x, y);
        return !t->currentTiles().empty() && t->currentTiles().front()->visible();
    }
    ViewFixture fixture;
};

TEST_F(CullRefillTest, CullingShowsTheNewWindowsNeighbourhoodAndNeverTouchesTheFirstColumnOrRow) {
    std::string grid;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) grid += x ? " #r" : "#r";
        grid += "\n";
    }
    board(grid);
    CullManager cull;
    cull.performCull(Bounds(0, 0, 2, 2), nullptr);
    EXPECT_FALSE(tileShown(0, 3));
    EXPECT_FALSE(tileShown(3, 0));
    EXPECT_TRUE(tileShown(1, 1));
    EXPECT_TRUE(tileShown(7, 7)) << "the window widened by 6, up to max + 6 exclusive";
    EXPECT_FALSE(tileShown(8, 7));
    // Moving on hides what only the old window's neighbourhood held; both windows' cells end shown.
    const Bounds old(0, 0, 2, 2);
    cull.performCull(Bounds(10, 10, 12, 12), &old);
    EXPECT_FALSE(tileShown(1, 1));
    EXPECT_TRUE(tileShown(7, 7));
    EXPECT_TRUE(tileShown(13, 13));
    const BoardPiece* piece = fixture.board().tile(1, 1)->piece();
    EXPECT_FALSE(fixture.view().piecesManager()->getPiece(piece->id())->asset()->visible());
}

TEST_F(CullRefillTest, ARevealedColumnIsFilledAndRecolouredWithTheSeededDrawsInOrder) {
    board(".r .r .g .-\n"
          ".y .y .b .-\n"
          ".v .c .c .c\n");
    Random::i().scriptForTests({0.0, 0.99, 0.5});
    const Bounds previous(0, 0, 2, 3);
    MatchReplacer().replace(Bounds(0, 0, 3, 3), &previous);
    EXPECT_EQ(fixture.draws(), 3u);
    // (3,0) avoids green: red; (3,1) avoids blue and the red above: violet; the run of cyans is broken with a colour
    // neither the cyan to its left nor the violet above shows: green.
    EXPECT_EQ(colors(0), "rrgr");
    EXPECT_EQ(colors(1), "yybv");
    EXPECT_EQ(colors(2), "vccg");
    PiecesManager& pieces = *fixture.view().piecesManager();
    const Piece* filled = pieces.getPiece(fixture.board().tile(3, 0)->piece()->id());
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(filled->asset()->alpha(), 1) << "shown at once";
    const Piece* recoloured = pieces.getPiece(fixture.board().tile(3, 2)->piece()->id());
    EXPECT_STREQ(recoloured->getCurrentBlockingAnimation()->className(), "SwapAssetAnimation");
    EXPECT_EQ(recoloured->pieceColor(), "cyan") << "a view keeps the colour it was made with";
}

TEST_F(CullRefillTest, OnlyThePieceWhoseFourCellsHoldThreeOfItsColourIsRecoloured) {
    // Row 0 comes into view; its second cell is a hole, which does not break a run.
    board(".r x  .r .r .y .g\n"
          ".y .c .g .v .b .c\n"
          ".b .v .y .g .c .y\n");
    const Bounds previous(0, 2, 6, 3);
    MatchReplacer().replace(Bounds(0, 1, 6, 3), &previous);
    EXPECT_EQ(fixture.draws(), 1u);
    const std::string row = colors(0);
    EXPECT_EQ(row[0], 'r');
    EXPECT_NE(row[2], 'r');
    EXPECT_EQ(row[3], 'r');
}

TEST_F(CullRefillTest, CellsUnderASolidPieceOrAPetStayEmpty) {
    // The bottom row comes into view. Column 1 lies three rows below a caged piece, column 3 two rows below a pet,
    // column 5 is free.
    board(".y cr .y .y .y .y\n"
          ".b .b .b .p .b .b\n"
          ".g .g .g .g .g .g\n"
          ".c .- .v .- .c .-\n");
    const Bounds previous(0, 0, 6, 2);
    MatchReplacer().replace(Bounds(0, 0, 6, 3), &previous);
    EXPECT_EQ(colors(3).substr(1, 1), "-");
    EXPECT_EQ(colors(3).substr(3, 1), "-");
    EXPECT_NE(colors(3).substr(5, 1), "-");
}

TEST_F(CullRefillTest, WithNoColourLeftTheRefillTakesOneThatMakesNoLine) {
    // Two colours only, both next to the empty cell: a new piece that completes no line.
    JewelColor::setRandomColors({"red", "yellow"});
    board(".r .r .y\n"
          ".y .y .-\n"
          ".r .y .r\n");
    const Bounds previous(0, 0, 1, 3);
    MatchReplacer().replace(Bounds(0, 0, 2, 3), &previous);
    EXPECT_EQ(colors(1), "yyr") << "yellow would complete the row";
}

} // namespace
} // namespace zarrow::testing
