// Obstacle sequences on the tile views: the rock's break frame by frame with its batch lock, the other obstacles'
// clips, and the broom's sweep.
#include "gameplay/support/ViewFixture.h"

#include "gameplay/core/Model/IMagicFlow.h"
#include "gameplay/core/View/Board/Animation.h"
#include "gameplay/core/View/Board/AnimationBatch.h"
#include "gameplay/core/View/Board/Decorations/DecorationsManager.h"
#include "gameplay/core/View/Board/Decorations/FlyingBroomDecoration.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/MatchEvent.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Board/Tiles/ObstaclesHelper.h"
#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"
#include "gameplay/core/View/Board/Tiles/WaitTimeAnimation.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextureAtlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zarrow::testing {
namespace {

// Stands in for the flow so that a test can see which tiles were opened and how often. build()
// hands its address to GameResolver.
class RecordingFlow : public IMagicFlow {
public:
    void init(int32_t, int32_t, int32_t, int32_t) override {}
    // Keeps the order of the call, row before column, which is the reverse of the x, y order of
    // the fixture's helpers.
    void breakTile(int32_t row, int32_t column) override { opened.emplace_back(row, column); }
    std::vector<std::pair<int32_t, int32_t>> opened;
};

// Counts its steps into `ran`, which outlives it (the piece deletes a finished animation); ends after `steps`.
class Probe : public Animation {
public:
    // `ran` is both the caller's counter and the probe's own step count, so it has to start at 0
    // for `steps` to hold.
    Probe(Piece* piece, int32_t type, int32_t& ran, int32_t steps = 1)
        : Animation(piece, type), m_ran(ran), m_steps(steps) {}

protected:
    // Returns true while steps remain. With the default of 1, the first call raises the count to
    // 1, 1 < 1 is false, and the animation ends.
    bool updateImpl() override { return ++m_ran < m_steps; }

private:
    int32_t& m_ran;
    int32_t m_steps;
};

// Sets up a board view from a text grid and gives the tests short ways to reach it by x, y. A test
// builds the board, passes the helper under test a tile's future state from changed(), then
// advances the clock with fixture.frame() and looks at the tiles, layers and batches.
class ObstaclesTest : public ::testing::Test {
protected:
    // The view has to exist before tiles and pieces can be put on it, so buildView comes first.
    // The recording flow goes in last, so it is in place before a test starts an obstacle
    // sequence.
    void build(const std::string& grid) {
        fixture.buildView(grid);
        std::vector<const TileVO*> tiles;
        GameBoard& b = fixture.board();
        // Tiles are gathered column by column, as pieces() does too.
        for (int32_t x = 0; x < b.boardWidth(); ++x)
            for (int32_t y = 0; y < b.boardHeight(); ++y) tiles.push_back(&b.tile(x, y)->getVO());
        fixture.view().tilesManager()->placeTiles(tiles);
        fixture.view().setPieces(pieces());
        GameResolver::setFlow(&flow);
    }
    // Takes a snapshot of the model's pieces for the view; cells without a piece give null and are
    // left out.
    std::vector<PieceVO> pieces() {
        std::vector<PieceVO> out;
        GameBoard& b = fixture.board();
        for (int32_t x = 0; x < b.boardWidth(); ++x)
            for (int32_t y = 0; y < b.boardHeight(); ++y)
                if (BoardPiece* p = fixture.piece(x, y)) out.push_back(p->createVO());
        return out;
    }
    // The result is dereferenced unchecked, so x, y must name a tile of the built grid.
    VisualBoardTile& at(int32_t x, int32_t y) { return *fixture.view().tilesManager()->getTileByPosition(x, y); }
    // Works on a copy, so the view's tile keeps its old state until the sequence under test
    // applies the new one. That is what lets the tests see the moment of the change.
    TileVO changed(int32_t x, int32_t y, const std::string& state) {
        TileVO vo = at(x, y).tileVO();
        vo.setState(state);
        return vo;
    }
    Layers& layers() { return *fixture.view().layers(); }
    // The playing clip of an atlas prefix on a layer, or null.
    platform::MovieClip* clipOn(platform::Container& layer, const std::string& atlas, const std::string& prefix) {
        // A clip is recognised by its first frame being the first texture of the prefix. The
        // prefix must match at least one texture, since front() of an empty list is undefined.
        const auto first = Assets::getAtlas(atlas)->getTextures(prefix).front();
        for (const auto& child : layer.children())
            if (auto* clip = dynamic_cast<platform::MovieClip*>(child.get()); clip && clip->frames().front() == first)
                return clip;
        return nullptr;
    }
    // Goes from the model piece on the cell to its view by id, so the cell must hold a piece.
    Piece* pieceAt(int32_t x, int32_t y) { return fixture.view().piecesManager()->getPiece(fixture.piece(x, y)->id()); }

    ViewFixture fixture;
    RecordingFlow flow;
};

TEST_F(ObstaclesTest, ARockBreakShowsFrameByFrameAndHoldsTheNextWaveUntilItIsOnScreen) {
    // The rock under test is at (0, 0); the one piece, at (1, 1), carries the fall that has to
    // wait.
    build("# # .\n. .g .\n");
    // The pieces' intro is done; the queue is empty, so the lock's batch is the head at once.
    while (!fixture.view().noPieceAnimated()) fixture.frame();
    ASSERT_EQ(AnimationBatch::current(), nullptr);
    // -1 names no match, so the break starts without waiting for an event.
    ObstaclesHelper::breakRock(changed(0, 0, "empty"), -1);
    int32_t fallSteps = 0;
    // Added after the break, the fall queues behind the lock's batch. Its counter stays 0 until
    // that batch has gone.
    pieceAt(1, 1)->addBlockingAnimation(std::make_unique<Probe>(pieceAt(1, 1), AnimationBatch::PIECE_FALL, fallSteps));
    // Kept to recognise the batch by its address; once the batch is released the pointer is only
    // compared, not followed.
    const AnimationBatch* lock = AnimationBatch::current();
    ASSERT_NE(lock, nullptr);
    // What must be true after one frame. Clip and flow stay true once they have come, while the
    // fade is seen in a single frame.
    struct Frame {
        const char* state;
        bool clip, flowOpened, fading, held, fallRan;
    };
    // Frame by frame at 60 per second: wait, new state, clip with the flow and the fade's start, fade's end, hold,
    // release, then the fall.
    const Frame frames[] = {
        {"ground", false, false, false, true, false}, {"empty", false, false, false, true, false},
        {"empty", true, true, true, true, false},     {"empty", true, true, false, true, false},
        {"empty", true, true, false, true, false},    {"empty", true, true, false, false, false},
        {"empty", true, true, false, false, true},
    };
    // Counts frames from 1, for the failure messages only.
    int32_t n = 0;
    for (const Frame& f : frames) {
        fixture.frame(1.0 / 60);
        ++n;
        EXPECT_EQ(at(0, 0).tileVO().state(), f.state) << "frame " << n;
        EXPECT_EQ(clipOn(layers().groundTiles(), Atlas::OBSTACLES, "tileBreak_") != nullptr, f.clip) << "frame " << n;
        EXPECT_EQ(!flow.opened.empty(), f.flowOpened) << "frame " << n;
        // One image below full alpha is enough to call the tile fading.
        bool fading = false;
        for (const auto& image : at(0, 0).currentTiles()) fading = fading || image->alpha() < 1;
        EXPECT_EQ(fading, f.fading) << "frame " << n;
        // The lock is released in frame 6 and the fall first steps in frame 7, so the next wave
        // starts one frame after the release.
        EXPECT_EQ(AnimationBatch::current() == lock, f.held) << "frame " << n;
        EXPECT_EQ(fallSteps > 0, f.fallRan) << "frame " << n;
    }
    // The tile is opened once for the whole sequence, not once per frame.
    ASSERT_EQ(flow.opened.size(), 1u);
    EXPECT_EQ(flow.opened[0], std::make_pair(0, 0)) << "row, column";
    // The neighbours drew their borders again for the hole.
    EXPECT_FALSE(at(1, 0).hasAnimations());
}

TEST_F(ObstaclesTest, EveryCellDrawnWithTheOpenCellBorderRedrawsItWhenARockBesideItBreaks) {
    // The rock in the middle; round it every state that draws the open cell's border, and a rock.
    build(". . .\n. # .\n. . #\n");
    // State and x, y of seven of the cells round (1, 1); the eighth, (2, 2), stays a rock for
    // comparison.
    const std::pair<const char*, std::pair<int32_t, int32_t>> neighbours[] = {
        {"empty", {0, 0}}, {"treasure", {1, 0}}, {"sourcePipe", {2, 0}}, {"pipe", {0, 1}},
        {"magic", {2, 1}}, {"prize", {0, 2}},    {"potion", {1, 2}},
    };
    // Lists the textures a tile shows, by address, so two lists differ as soon as one border piece
    // is swapped. Display objects that are not plain images are passed over.
    auto textures = [&](int32_t x, int32_t y) {
        std::vector<const platform::Texture*> out;
        for (const auto& image : at(x, y).currentTiles())
            if (auto* i = dynamic_cast<platform::Image*>(image.get())) out.push_back(i->texture().get());
        return out;
    };
    std::vector<std::vector<const platform::Texture*>> before;
    for (const auto& [state, cell] : neighbours) {
        // The state is set in the view alone and drawn at once, so the textures noted next show
        // the border while the middle rock still stands.
        at(cell.first, cell.second).setTileVO(changed(cell.first, cell.second, state));
        at(cell.first, cell.second).renewAssetTilesInstantly();
        before.push_back(textures(cell.first, cell.second));
    }
    // Taken once the neighbours have their states, so that the break is the one change between the
    // two readings.
    const auto rockBefore = textures(2, 2);
    ObstaclesHelper::breakRock(changed(1, 1, "empty"), -1);
    // The break takes seven frames in the frame-by-frame test, so 20 leave room for the neighbours
    // to redraw.
    for (int i = 0; i < 20; ++i) fixture.frame(1.0 / 60);
    for (size_t i = 0; i < std::size(neighbours); ++i) {
        const auto [x, y] = neighbours[i].second;
        // The neighbour keeps its own state; the break may change its border but not what it is.
        EXPECT_EQ(at(x, y).tileVO().state(), neighbours[i].first);
        EXPECT_NE(textures(x, y), before[i]) << neighbours[i].first << ": the border of the gone rock stays";
    }
    EXPECT_EQ(textures(2, 2), rockBefore) << "a rock draws no open-cell border";
}

TEST_F(ObstaclesTest, TwoLocksShareOneBatchThatLeavesOnlyWhenBothAreReleased) {
    build("# # .r\n. . .\n");
    while (!fixture.view().noPieceAnimated()) fixture.frame();
    // The first rock waits for a match that comes later.
    const int32_t matched = fixture.piece(2, 0)->id();
    // Both breaks are asked for before a frame runs, so their locks meet in the same batch. This
    // one waits for a MatchEvent with the id of the piece at (2, 0), the next for nothing.
    ObstaclesHelper::breakRock(changed(0, 0, "empty"), matched);
    ObstaclesHelper::breakRock(changed(1, 0, "empty"), -1);
    const AnimationBatch* lock = AnimationBatch::current();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->animations().size(), 2u);
    // Long enough for the second rock to finish, so what still holds the batch afterwards is the
    // first rock's wait.
    for (int i = 0; i < 20; ++i) fixture.frame(1.0 / 60);
    EXPECT_EQ(at(1, 0).tileVO().state(), "empty");
    EXPECT_FALSE(at(1, 0).hasAnimations()) << "the second rock's sequence is through";
    EXPECT_EQ(AnimationBatch::current(), lock) << "the first rock still holds the batch";
    EXPECT_EQ(at(0, 0).tileVO().state(), "ground");
    // The match is announced by hand; no piece is really matched. Only now can the first rock run
    // its sequence and let the batch go.
    fixture.view().eventHub()->fireEvent(MatchEvent(matched));
    for (int i = 0; i < 20; ++i) fixture.frame(1.0 / 60);
    EXPECT_EQ(at(0, 0).tileVO().state(), "empty");
    EXPECT_EQ(AnimationBatch::current(), nullptr);
}

TEST_F(ObstaclesTest, EachObstacleBreaksWithItsClipOnItsLayerAfterItsMatch) {
    build("o c M * B\n. . . . .\n");
    // One obstacle by its column: the state it ends in, the clip that shows the break and the
    // layer it plays on, and whether it waits for the match.
    struct Case {
        int32_t x;
        std::string before, after, atlas, prefix;
        platform::Container& layer;
        bool waits;
    };
    const Case cases[] = {
        {0, "bubble", "ground", Atlas::GAMEPLAY, "bubbleExplosion_", layers().obstaclesUnder(), true},
        {1, "cage", "ground", Atlas::OBSTACLES, "cage_", layers().obstacles(), true},
        {2, "quorMetalBlock", "empty", Atlas::OBSTACLES, "metalBlock_", layers().obstacles(), false},
        {3, "pavinaWandStar", "ground", Atlas::OBSTACLES, "PavinaWandStarMatch_", layers().obstacles(), true},
        {4, "quorGraniteBlock", "empty", Atlas::OBSTACLES, "graniteBlocks_", layers().obstacles(), false},
    };
    // The number only has to equal the id in the event fired below; the waits compare ids and need
    // no piece on the board.
    const int32_t matched = 4242;
    ObstaclesHelper::popBubble(changed(0, 0, "ground"), matched);
    ObstaclesHelper::openCage(changed(1, 0, "ground"), matched);
    // Takes no match id, so like the forced granite break it starts at once.
    ObstaclesHelper::breakMetalBlock(changed(2, 0, "empty"));
    ObstaclesHelper::matchWandStar(changed(3, 0, "ground"), matched);
    // The forced granite break ignores the piece it is given.
    ObstaclesHelper::forceBreakGraniteBlock(changed(4, 0, "empty"), matched);
    // One frame is enough for the breaks that do not wait to show their clips, while the three
    // waiting ones must show none.
    fixture.frame();
    for (const Case& c : cases)
        EXPECT_EQ(clipOn(c.layer, c.atlas, c.prefix) != nullptr, !c.waits) << c.prefix << " before the match";
    fixture.view().eventHub()->fireEvent(MatchEvent(matched));
    // Few enough frames that the clips which started before the event are still playing when they
    // are looked up.
    for (int i = 0; i < 6; ++i) fixture.frame();
    for (const Case& c : cases) {
        EXPECT_NE(clipOn(c.layer, c.atlas, c.prefix), nullptr) << c.prefix;
        EXPECT_EQ(at(c.x, 0).tileVO().state(), c.after) << c.prefix;
        EXPECT_FALSE(at(c.x, 0).hasAnimations()) << c.prefix;
    }
    // Clips leave their layer after one pass.
    for (int i = 0; i < 120; ++i) fixture.frame(1.0 / 30);
    // After 120 frames of 1/30 s, four seconds, a clip still on its layer would be looping or left
    // behind.
    for (const Case& c : cases) EXPECT_EQ(clipOn(c.layer, c.atlas, c.prefix), nullptr) << c.prefix;
}

TEST_F(ObstaclesTest, ALandedBubbleFadesInOverTheGround) {
    build("# #\n");
    // Held by shared pointer so that the old image can still be examined after the tile has
    // dropped it.
    const std::shared_ptr<platform::DisplayObject> oldGround = at(0, 0).currentTiles().at(0);
    // The last argument says whether the tile takes the bubble: true turns it into a bubble tile,
    // false plays the burst and leaves the ground.
    ObstaclesHelper::bubbleTile(changed(0, 0, "bubble"), true);
    // A bubble that lands where it is not taken only bursts.
    ObstaclesHelper::bubbleTile(changed(1, 0, "ground"), false);
    fixture.frame(0.04);
    EXPECT_NE(clipOn(layers().obstaclesUnder(), Atlas::GAMEPLAY, "bubbleExplosion_"), nullptr);
    EXPECT_EQ(at(1, 0).tileVO().state(), "ground");
    // The first frame went to the start of the sequence; this second one changes the state and
    // makes the first step of the fade.
    fixture.frame(0.04);
    ASSERT_EQ(at(0, 0).tileVO().state(), "bubble");
    // Ground, bubble, sparkles fade in over 0.5 s; the old ground stays opaque under them.
    const auto current = at(0, 0).currentTiles();
    ASSERT_EQ(current.size(), 3u);
    // One step of 0.04 s out of 0.5 s gives 0.08.
    EXPECT_NEAR(current[1]->alpha(), 0.08, 1e-9);
    EXPECT_EQ(oldGround->alpha(), 1);
    // The old ground must stay in the display tree during the fade, or the half-clear new images
    // would have nothing behind them.
    EXPECT_NE(oldGround->parent(), nullptr);
    // With the step already made, 13 x 0.04 = 0.52 s, just past the end of the fade. Only then is
    // the old ground taken off.
    for (int i = 0; i < 12; ++i) fixture.frame(0.04);
    EXPECT_FALSE(at(0, 0).hasAnimations());
    EXPECT_EQ(current[1]->alpha(), 1);
    EXPECT_EQ(oldGround->parent(), nullptr);
}

TEST_F(ObstaclesTest, ABroomSweepReleasesItsMembersStepByStepAndFliesAcrossTheWindow) {
    build("> .g .r .\n");
    // The flight is measured against the camera's window, so the camera is set up before its
    // bounds are read.
    fixture.initCamera();
    while (!fixture.view().noPieceAnimated()) fixture.frame();
    const Bounds window = fixture.view().camera()->getCurrentBounds();
    // A member is the tile's id, its piece's id or -1 for none, and its order in the sweep. The
    // waits come to 0, 0.075, 0.15 and 0.225 s.
    const std::vector<SwipeMatchMember> members{{at(0, 0).tileVO().tileID(), -1, 0},
                                                {at(1, 0).tileVO().tileID(), fixture.piece(1, 0)->id(), 1},
                                                {at(2, 0).tileVO().tileID(), fixture.piece(2, 0)->id(), 2},
                                                {at(3, 0).tileVO().tileID(), -1, 3}};
    // The direction (1, 0) is a sweep to the right, starting from the broom's own tile at x = 0.
    ObstaclesHelper::matchBroom({1, 0}, changed(0, 0, "empty"), members);
    // Every member waits order x 0.075 s, its piece alike; order 0 waits one frame.
    EXPECT_TRUE(pieceAt(1, 0)->hasAnimations());
    fixture.frame(0.05);
    DecorationsManager& decorations = *fixture.view().decorations();
    EXPECT_EQ(decorations.size(), 0u);
    // 0.1 s have now passed: order 1 is over at 0.075 s, order 2 still waits for 0.15 s.
    fixture.frame(0.05);
    ASSERT_EQ(decorations.size(), 1u) << "the broom flies once its own wait is over";
    auto* broom = dynamic_cast<FlyingBroomDecoration*>(decorations.decorations()[0].get());
    ASSERT_NE(broom, nullptr);
    EXPECT_EQ(broom->clip()->scaleX(), 1);
    EXPECT_EQ(broom->clip()->rotation(), 0);
    EXPECT_FALSE(at(1, 0).hasAnimations()) << "0.075 s have passed";
    EXPECT_TRUE(at(2, 0).hasAnimations());
    EXPECT_TRUE(pieceAt(2, 0)->hasAnimations());
    // Four more frames bring the clock to 0.26 s, past the last wait of 0.225 s.
    for (int i = 0; i < 4; ++i) fixture.frame(0.04);
    EXPECT_FALSE(at(3, 0).hasAnimations());
    EXPECT_FALSE(pieceAt(2, 0)->hasAnimations());
    // The flight: W tiles of the window in 1.5 x W x 0.075 s.
    const double w = window.width();
    const double start = broom->clip()->x();
    fixture.frame(0.04);
    // The window's width cancels out: the speed is one tile in 1.5 x 0.075 = 0.1125 s, so 0.04 s
    // move the broom about 0.356 of a tile, whatever the window.
    EXPECT_NEAR(broom->clip()->x() - start, w * Camera::TILE_WIDTH / (1.5 * w * 0.075) * 0.04, 1e-6);
}

TEST(FlyingBroom, TurnsAndMirrorsAfterItsDirection) {
    ViewFixture fixture;
    fixture.buildView(". .\n");
    struct Case {
        GridPoint direction;
        double scaleX, rotation;
    };
    // The picture points right. Left is a mirror image and not a half turn, which would put it
    // upside down. Up is mirrored first and then turned: (-1, 0) turned by a quarter with y
    // pointing down is (0, -1).
    const Case cases[] = {{{1, 0}, 1, 0}, {{-1, 0}, -1, 0}, {{0, 1}, 1, std::numbers::pi / 2}, {{0, -1}, -1, std::numbers::pi / 2}};
    for (const Case& c : cases) {
        // Scale and rotation are set by the constructor, so they can be read without running a
        // frame.
        FlyingBroomDecoration broom(0, 0, c.direction, 100, 1);
        EXPECT_EQ(broom.clip()->scaleX(), c.scaleX) << c.direction.x << "," << c.direction.y;
        EXPECT_DOUBLE_EQ(broom.clip()->rotation(), c.rotation) << c.direction.x << "," << c.direction.y;
    }
}

} // namespace
} // namespace zarrow::testing
