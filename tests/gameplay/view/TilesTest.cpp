// Tile views: their states, placers, queues and the cell lookups.
#include "gameplay/support/ViewFixture.h"

#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Board/Tiles/BubbleTileIdleAnimation.h"
#include "gameplay/core/View/Board/Tiles/MagicFlowEvent.h"
#include "gameplay/core/View/Board/Tiles/PlacerFlyweight.h"
#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"
#include "gameplay/core/View/Board/Tiles/VisualTileState.h"
#include "gameplay/core/View/Board/Tiles/VisualTileStateFactory.h"
#include "gameplay/core/View/Board/Tiles/WaitTimeAnimation.h"
#include "foundation/Time.h"
#include "platform/display/Container.h"
#include "platform/display/Texture.h"

#include <cmath>

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

// Finishes on its first update.
class Once : public TileAnimation {
public:
    explicit Once(int32_t& count) : m_count(count) {}
    bool update(double) override {
        ++m_count;
        return false;
    }

private:
    int32_t& m_count;
};

class TilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.buildView("x  #r ~y Cg\n"
                          "Gr ob cv >y\n");
        std::vector<const TileVO*> tiles;
        GameBoard& b = fixture.board();
        for (int32_t x = 0; x < b.boardWidth(); ++x)
            for (int32_t y = 0; y < b.boardHeight(); ++y) tiles.push_back(&b.tile(x, y)->getVO());
        this->tiles().placeTiles(tiles);
    }
    BoardTilesManager& tiles() { return *fixture.view().tilesManager(); }
    VisualBoardTile& at(int32_t x, int32_t y) { return *tiles().getTileByPosition(x, y); }
    Layers& layers() { return *fixture.view().layers(); }
    // The layers of the tile's current images, in order.
    std::vector<platform::Container*> layersOf(const VisualBoardTile& t) {
        std::vector<platform::Container*> out;
        for (const auto& image : t.currentTiles()) out.push_back(image->parent());
        return out;
    }
    ViewFixture fixture;
};

TEST_F(TilesTest, CellsAreFoundByPositionOnTheBoardOnly) {
    EXPECT_EQ(tiles().getTileByPosition(0, 0)->tileVO().xPosition(), 0);
    EXPECT_EQ(tiles().getTileByPosition(-1, 0), nullptr);
    EXPECT_EQ(tiles().getTileByPosition(4, 0), nullptr);
    EXPECT_EQ(tiles().getTileByPosition(0, 2), nullptr);
    EXPECT_EQ(BoardTilesManager::getGridX(BoardTilesManager::getPixelX(3)), 3);
    EXPECT_EQ(BoardTilesManager::getGridX(BoardTilesManager::getPixelX(3) - 1), 2);
    EXPECT_EQ(tiles().getTileByID(at(2, 1).tileVO().tileID()), &at(2, 1));
}

TEST_F(TilesTest, EachStateDrawsItsImagesOnTheirLayersInOrder) {
    struct Case {
        int32_t x, y;
        std::vector<platform::Container*> layers;
    };
    const std::vector<Case> cases{
        {1, 0, {&layers().groundTiles()}},                                        // ground
        {2, 0, {&layers().groundTiles(), &layers().emptyTiles()}},                // magic, with its border
        {3, 0, {&layers().groundTiles(), &layers().obstacles(), &layers().obstaclesUnder(), &layers().obstacles()}},
        {0, 1, {&layers().obstacles()}},                                          // granite-caged bubble: the block only
        {1, 1, {&layers().groundTiles(), &layers().obstaclesUnder(), &layers().obstacles()}}, // bubble
        {3, 1, {&layers().obstacles()}},                                          // broom
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layersOf(at(c.x, c.y)), c.layers) << c.x << "," << c.y;
        for (const auto& image : at(c.x, c.y).currentTiles()) {
            EXPECT_FALSE(image->touchable());
            EXPECT_EQ(image->x(), c.x * Camera::TILE_WIDTH);
            EXPECT_EQ(image->y(), c.y * Camera::TILE_HEIGHT);
        }
    }
    // Every playing cell's hot spot is its rock floor; a background cell has none and no current images.
    EXPECT_NE(at(1, 0).input(), nullptr);
    EXPECT_EQ(at(0, 0).input(), nullptr);
    EXPECT_TRUE(at(0, 0).currentTiles().empty());
    // A granite-caged bubble whose block broke shows ground, cage and bubble.
    TileVO caged = at(0, 1).tileVO();
    caged.setState("cagedBubble");
    at(0, 1).setTileVO(caged);
    at(0, 1).renewAssetTilesInstantly();
    EXPECT_EQ(layersOf(at(0, 1)).size(), 4u);
}

TEST_F(TilesTest, AMagicCellStartsFloodedAndUnknownNamesAreMistakes) {
    EXPECT_TRUE(at(2, 0).flooded());
    TileVO vo = at(2, 0).tileVO();
    at(2, 0).setTileVO(vo);
    EXPECT_FALSE(at(2, 0).flooded());
    try {
        VisualTileStateFactory::getState("prizeFlooded", at(1, 0));
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unexpected tile state prizeFlooded");
    }
    try {
        tiles().placerFlyWeight().getPlacer("prize");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unexpected TilePlacer type: prize");
    }
}

TEST_F(TilesTest, TheQueueRunsOneEntryPerFrameAndTheConcurrentListAllAtOnce) {
    int32_t queued = 0, concurrent = 0;
    for (int i = 0; i < 3; ++i) {
        at(1, 0).addAnimation(std::make_unique<Once>(queued));
        at(1, 0).addConcurrentAnimation(std::make_unique<Once>(concurrent));
    }
    fixture.frame(0.02);
    EXPECT_EQ(queued, 1);
    EXPECT_EQ(concurrent, 3);
    fixture.frame(0.02);
    fixture.frame(0.02);
    EXPECT_EQ(queued, 3);
    // A wait of 0 s ends on its first update.
    at(1, 0).addAnimation(std::make_unique<WaitTimeAnimation>(0));
    fixture.frame(0.02);
    EXPECT_FALSE(at(1, 0).hasAnimations());
}

TEST_F(TilesTest, BubblesPulseWithinATenthOfTheirSizeUntilTheirArtIsRenewed) {
    std::shared_ptr<platform::DisplayObject> bubble;
    for (const auto& image : at(1, 1).currentTiles())
        if (dynamic_cast<BubbleTileIdleAnimation*>(image.get())) bubble = image;
    ASSERT_TRUE(bubble);
    for (int i = 0; i < 200; ++i) {
        fixture.frame(0.04);
        ASSERT_GE(bubble->scaleX(), 0.9 - 1e-9);
        ASSERT_LE(bubble->scaleX(), 1.1 + 1e-9);
    }
    TileVO ground = at(1, 1).tileVO();
    ground.setState("ground");
    at(1, 1).setTileVO(ground);
    at(1, 1).renewAssetTilesInstantly();
    const double scale = bubble->scaleX();
    fixture.frame(0.5);
    EXPECT_EQ(bubble->scaleX(), scale);
}

// Frame by frame the pulse moves a bubble's edges by less than a tenth of a pixel; it steps once they have moved a
// quarter of one, and in between the bubble (and so the picture) stays as it is.
// Every bubble steps on the same eighths of a second of the frame clock (so the frames between draw none of them),
// and only once its edges would move half a pixel.
TEST_F(TilesTest, ABubbleStepsOnTheClocksEighthsOnceItsEdgesHaveMovedHalfAPixel) {
    std::shared_ptr<BubbleTileIdleAnimation> bubble;
    for (const auto& image : at(1, 1).currentTiles())
        if (auto b = std::dynamic_pointer_cast<BubbleTileIdleAnimation>(image)) bubble = b;
    ASSERT_TRUE(bubble);
    const double width = bubble->texture()->width(), step = 1 / width;
    auto eighth = [] { return std::floor(Time::i().totalTime() * 8); };
    fixture.frame();
    int32_t frames = 0, steps = 0;
    double shownEighth = eighth();
    for (double shown = bubble->scaleX(); frames < 600; ++frames) {
        fixture.frame();
        const double pulse = 1 + 0.1 * std::sin(eighth() / 8 + bubble->shift());
        ASSERT_LT(std::fabs(bubble->scaleX() - pulse), step) << "frame " << frames;
        ASSERT_EQ(bubble->scaleX(), bubble->scaleY());
        if (bubble->scaleX() == shown) continue;
        ASSERT_GE(std::fabs(bubble->scaleX() - shown), step) << "frame " << frames;
        ASSERT_NE(eighth(), shownEighth) << "one step an eighth at most, frame " << frames;
        shown = bubble->scaleX();
        shownEighth = eighth();
        ++steps;
    }
    EXPECT_GT(steps, 0);
    EXPECT_LE(steps, 8 * Time::i().totalTime() + 1);
}

TEST_F(TilesTest, ABroomListensForItsOwnCellsFloodOnly) {
    EventHub& hub = *fixture.view().eventHub();
    const size_t listening = hub.listenerCount(MagicFlowEvent::TILE_FLOODED_EVENT);
    EXPECT_EQ(listening, 1u);
    hub.fireEvent(MagicFlowEvent(at(1, 0).tileVO().tileID()));
    EXPECT_EQ(hub.listenerCount(MagicFlowEvent::TILE_FLOODED_EVENT), 1u);
    hub.fireEvent(MagicFlowEvent(at(3, 1).tileVO().tileID()));
    EXPECT_EQ(hub.listenerCount(MagicFlowEvent::TILE_FLOODED_EVENT), 0u);
}

} // namespace
} // namespace zarrow::testing
