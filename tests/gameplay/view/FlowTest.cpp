// The magic flow: the grid's spreading, the transition table, the drawing's flood reports and the tick.
#include "gameplay/support/BoardGolden.h"
#include "gameplay/support/ViewFixture.h"

#include "gameplay/core/View/Board/Flow/Flow.h"
#include "gameplay/core/View/Board/Flow/FlowAssetDB.h"
#include "gameplay/core/View/Board/Flow/FlowAssets.h"
#include "gameplay/core/View/Board/Flow/FlowCell.h"
#include "gameplay/core/View/Board/Flow/FlowGrid.h"
#include "gameplay/core/View/Board/Flow/FlowView.h"
#include "gameplay/core/View/Board/Flow/MarchingSquare.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/display/ImageCompare.h"
#include "platform/display/MovieClip.h"
#include "platform/display/PngCodec.h"
#include "platform/display/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>

namespace zarrow::testing {
namespace {

// A tile covers 8 by 8 points, so the points of tile (0, 3) lie in rows 0 to 7 and columns 24 to
// 31. One wet point is enough here, unlike tileFull, which the tests use to wait until a tile has
// been crossed.
bool tileWet(const FlowGrid& g, int32_t row, int32_t column) {
    for (int32_t a = 8 * row; a < 8 * row + 8; ++a)
        for (int32_t b = 8 * column; b < 8 * column + 8; ++b)
            if (g.isWet(a, b)) return true;
    return false;
}

TEST(FlowGrid, ACorridorTileIsCrossedInEightSteps) {
    FlowGrid g(1, 4);
    g.initMagic(0, 0);
    // Tile 0 is the magic source and is wet from initMagic on; the three others must be opened
    // before the flow may enter them.
    for (int32_t c = 1; c < 4; ++c) g.breakTile(0, c);
    int32_t steps = 0;
    while (!g.tileFull(0, 1)) {
        g.update();
        ++steps;
        // The cap makes a flow that stalls fail the test instead of looping for good.
        ASSERT_LT(steps, 100);
    }
    EXPECT_EQ(steps, 8);
    while (!g.tileFull(0, 2)) {
        g.update();
        ++steps;
    }
    // The count runs on from the first loop, so 16 is the total for two tiles: point columns 8 to
    // 15, then 16 to 23.
    EXPECT_EQ(steps, 16);
    // The front moves one point per step: the last tile is dry until the step that reaches it.
    EXPECT_FALSE(tileWet(g, 0, 3) && !g.isWet(0, 24)) << "wet beyond the front";
}

TEST(FlowGrid, NoLeakThroughACornerBetweenTwoClosedTiles) {
    FlowGrid g(2, 2);
    g.initMagic(0, 0);
    // Tile (1, 1) touches the source only at a corner, and both tiles beside that corner, (0, 1)
    // and (1, 0), stay closed.
    g.breakTile(1, 1);
    for (int32_t i = 0; i < 40; ++i) g.update();
    EXPECT_FALSE(tileWet(g, 1, 1));
    EXPECT_FALSE(tileWet(g, 0, 1)) << "a closed tile never gets wet";
    EXPECT_FALSE(g.dirty()) << "a step that wets nothing stops the flow";
    // Opening a tile beside the corner lets the flow into both in the same step.
    g.breakTile(0, 1);
    // Opening a tile has to wake a grid that has come to rest, or the next update would have
    // nothing to spread.
    EXPECT_TRUE(g.dirty());
    g.update();
    EXPECT_TRUE(tileWet(g, 0, 1));
    EXPECT_TRUE(tileWet(g, 1, 1));
}

TEST(FlowGrid, TheIndexWeighsTheFourPointsOfACell) {
    FlowGrid g(1, 2);
    g.initMagic(0, 0);
    g.breakTile(0, 1);
    // A cell is two points wide, so cell 3 takes the source's last columns, 6 and 7: 8 + 4 + 2 + 1
    // = 15. Cell 4 starts at column 8, which is still dry.
    EXPECT_EQ(g.getIdx(0, 3), 15);
    EXPECT_EQ(g.getIdx(0, 4), 0);
    g.update();
    // The left column of the first cell beyond the magic: top-left 8 and bottom-left 1.
    EXPECT_EQ(g.getIdx(0, 4), 9);
    g.dispose();
    g.dispose();
    // This cell lies in the source and was full; after dispose it reads as empty, and a second
    // dispose must be harmless.
    EXPECT_EQ(g.getIdx(0, 0), 0);
}

// A square's corners: top-left 8, top-right 4, bottom-right 2, bottom-left 1.
int32_t mirrored(int32_t i) { return (i & 8 ? 4 : 0) | (i & 4 ? 8 : 0) | (i & 2 ? 1 : 0) | (i & 1 ? 2 : 0); }
// Each corner's bit moves to the next corner clockwise. A wet left side, 8 + 1 = 9, becomes 4 + 8
// = 12, the top side.
int32_t turnedClockwise(int32_t i) { return (i & 8 ? 4 : 0) | (i & 4 ? 2 : 0) | (i & 2 ? 1 : 0) | (i & 1 ? 8 : 0); }

TEST(FlowTransitions, EachOfTheSixtyFiveIsItsBaseChangeMirroredThenTurned) {
    FlowAssetDB db;
    int32_t count = 0;
    for (int32_t from = 0; from < 16; ++from)
        for (int32_t to = 0; to < 16; ++to) {
            const FlowTransition* t = db.getTransition(from, to);
            // Water only spreads: a transition keeps every wet corner of its start and adds at
            // least one. 1 -> 9 qualifies, 9 -> 1 and 1 -> 8 do not.
            const bool grows = (to & from) == from && to != from;
            ASSERT_EQ(t != nullptr, grows) << from << " -> " << to;
            if (!t) continue;
            ++count;
            EXPECT_EQ(t->from, from);
            EXPECT_EQ(t->to, to);
            ASSERT_EQ(t->textures.rfind("greenEffectAnim_", 0), 0u);
            // The prefix checked above is 16 characters long, so the clip's number starts right
            // behind it.
            const int32_t clip = std::atoi(t->textures.c_str() + 16);
            auto [a, b] = FlowAssetDB::baseChange(clip);
            // Mirroring must come before turning, since the order changes the result: corner 8
            // mirrored then turned is 2, turned then mirrored it is 8 again.
            if (t->flip) {
                a = mirrored(a);
                b = mirrored(b);
            }
            // The rotation is in radians; as a count of quarter turns it must be whole, apart from
            // rounding error.
            const double quarter = t->rotation / (std::numbers::pi / 2);
            ASSERT_NEAR(quarter, std::round(quarter), 1e-9);
            for (int32_t q = 0; q < static_cast<int32_t>(std::round(quarter)); ++q) {
                a = turnedClockwise(a);
                b = turnedClockwise(b);
            }
            EXPECT_EQ(a, from) << from << " -> " << to;
            EXPECT_EQ(b, to) << from << " -> " << to;
        }
    // Each corner is dry in both, wet in both or newly wet, which gives 3 * 3 * 3 * 3 = 81 pairs;
    // the 16 without a change drop out.
    EXPECT_EQ(count, 65);
    // Names: three variants per index.
    EXPECT_EQ(db.getTextureName(0).substr(0, 22), "greenEffectProgress_00");
    EXPECT_EQ(db.getTextureName(15).substr(0, 22), "greenEffectProgress_15");
}

class FlowDrawingTest : public ::testing::Test {
protected:
    FlowDrawingTest() { fixture.buildView(". . . .\n. . . .\n"); }
    ViewFixture fixture;
};

TEST_F(FlowDrawingTest, FullTilesAreReportedOnceNewestFirstATickAfterTheirLastTransitions) {
    FlowGrid grid(2, 4);
    FlowAssets assets;
    std::vector<std::pair<int32_t, int32_t>> reports;
    // The callback writes to reports by reference, so reports is declared before the view and
    // outlives it.
    auto view = std::make_shared<FlowView>(2, 4, grid, assets,
                                           [&](int32_t r, int32_t c) { reports.emplace_back(r, c); });
    grid.initMagic(0, 0);
    view->createCell(0, 0);
    // The magic tile is full from the start: reported on the first update, without a transition.
    view->update();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(0, 0));
    ASSERT_NE(view->flooded(0, 0), nullptr);
    // Two tiles opened, one of them twice: one drawing each.
    for (auto [r, c] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 0}}) {
        // The grid and the drawing are told separately: breakTile lets the flow in, createCell
        // adds what shows it.
        grid.breakTile(r, c);
        view->createCell(r, c);
    }
    // The source's drawing is no longer in the list, as it was already reported full.
    EXPECT_EQ(view->cells().size(), 2u);
    for (const auto& square : view->cells()[0]->squares()) EXPECT_EQ(square->idx(), 0);
    int32_t steps = 0;
    while (!grid.tileFull(1, 0) || !grid.tileFull(0, 1)) {
        // The view is updated before the grid, so it always draws the step before. When the loop
        // ends the grid is full, but the view has not yet seen the eighth step.
        view->update();
        grid.update();
        ++steps;
    }
    EXPECT_EQ(steps, 8);
    EXPECT_EQ(reports.size(), 1u);
    // The last transitions start on the next tick; the tick after reports both, the newer drawing first.
    view->update();
    EXPECT_EQ(reports.size(), 1u);
    bool transitions = false;
    for (const auto& cell : view->cells())
        for (const auto& square : cell->squares()) transitions = transitions || !square->transitions().empty();
    EXPECT_TRUE(transitions);
    view->update();
    ASSERT_EQ(reports.size(), 3u);
    // The second createCell for (1, 0) did not make that drawing newer, so (0, 1) still comes
    // first.
    EXPECT_EQ(reports[1], std::make_pair(0, 1));
    EXPECT_EQ(reports[2], std::make_pair(1, 0));
    view->update();
    EXPECT_EQ(reports.size(), 3u);
    // Culling shows and hides flooded clips only.
    view->setVisible(0, 1, false);
    // setVisible takes column then row, while flooded takes row then column: both calls mean row
    // 1, column 0.
    EXPECT_FALSE(view->flooded(1, 0)->clip()->visible());
    // Nothing was ever opened or flooded at row 1, column 3, and hiding it must still be accepted.
    view->setVisible(3, 1, false);
    view->dispose();
    view->dispose();
}

TEST_F(FlowDrawingTest, TheTickStepsOnlyWhenKeptAliveAndStopsAtDispose) {
    auto flow = std::make_shared<Flow>();
    EXPECT_FALSE(flow->isMoving());
    // Before init these calls must be harmless; the tile is opened again below, once the grid
    // exists.
    flow->breakTile(0, 1);
    flow->setVisible(0, 0, false);
    fixture.view().layers()->flowLayer().addChild(flow);
    flow->init(0, 0, 2, 4);
    flow->breakTile(0, 1);
    EXPECT_TRUE(flow->isMoving());
    // Counts the wet points of tile (0, 1) along row 0. The front gains one column per step, so
    // the count equals the steps taken.
    auto wetColumns = [&] {
        int32_t n = 0;
        for (int32_t b = 8; b < 16; ++b) n += flow->grid()->isWet(0, b);
        return n;
    };
    for (int i = 0; i < 5; ++i) platform::Scheduler::i().advanceTime(0.08);
    EXPECT_EQ(wetColumns(), 0) << "not kept alive";
    for (int i = 0; i < 3; ++i) {
        // One keepAlive pays for one tick only, so it is repeated before each advance.
        flow->keepAlive();
        platform::Scheduler::i().advanceTime(0.08);
    }
    EXPECT_EQ(wetColumns(), 3) << "one step per kept-alive tick";
    // A second keepAlive between ticks does not add a step.
    flow->keepAlive();
    flow->keepAlive();
    platform::Scheduler::i().advanceTime(0.08);
    EXPECT_EQ(wetColumns(), 4);
    flow->dispose();
    flow->dispose();
    EXPECT_FALSE(flow->isMoving());
    EXPECT_EQ(flow->parent(), nullptr);
    const size_t scheduled = platform::Scheduler::i().size();
    platform::Scheduler::i().advanceTime(0.08);
    platform::Scheduler::i().advanceTime(0.08);
    // The size may shrink as other entries finish, but a tick that scheduled itself again would
    // make it grow.
    EXPECT_LE(platform::Scheduler::i().size(), scheduled) << "no further tick";
}

TEST(FlowPicture, TheOutlineMidSpread) {
    {
        // The inner block destroys the flow and the fixture before the registry is reset below.
        ViewFixture fixture(true);
        fixture.buildView(". . . . .\n~ # . # .\n. . . . .\n");
        std::vector<const TileVO*> tiles;
        GameBoard& b = fixture.board();
        for (int32_t x = 0; x < b.boardWidth(); ++x)
            for (int32_t y = 0; y < b.boardHeight(); ++y) tiles.push_back(&b.tile(x, y)->getVO());
        BoardTilesManager& views = *fixture.view().tilesManager();
        views.placeTiles(tiles);
        for (int32_t x = 0; x < b.boardWidth(); ++x)
            for (int32_t y = 0; y < b.boardHeight(); ++y) views.getTileByPosition(x, y)->setVisible(true);
        fixture.initCamera();
        fixture.frame();
        auto flow = std::make_shared<Flow>();
        fixture.view().layers()->flowLayer().addChild(flow);
        // Flow pictures are random among three variants: a fixed seed keeps the picture.
        platform::RuntimeRandom::i().seed(7);
        // The arguments are the source's row and column, then the board's rows and columns; they
        // must match the ~ in the grid above.
        flow->init(1, 0, 3, 5);
        // All tiles except the source and the two marked # are opened, so the flow has to go round
        // (1, 1) and (1, 3).
        for (auto [r, c] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 1},
                            std::pair{0, 2}, std::pair{2, 2}, std::pair{0, 3}, std::pair{2, 3}, std::pair{0, 4},
                            std::pair{1, 4}, std::pair{2, 4}})
            flow->breakTile(r, c);
        // Five steps, the front halfway through a cell, then long enough for every transition to finish.
        for (int i = 0; i < 5; ++i) {
            // Five steps wet point columns 8 to 12 of an open tile beside the source: two whole
            // cells and the first half of the third.
            flow->keepAlive();
            platform::Scheduler::i().advanceTime(0.08);
        }
        // Without keepAlive these 0.8 seconds let the clips play on while the front stays where it
        // is.
        for (int i = 0; i < 20; ++i) platform::Scheduler::i().advanceTime(0.04);
        expectMatchesBoardGolden(platform::SoftwareRenderer::renderTree(*fixture.view().layers(), 1136, 640),
                            "flow_mid_spread");
        flow->dispose();
    }
    platform::ResetRegistry::resetAll();
}

} // namespace
} // namespace zarrow::testing
