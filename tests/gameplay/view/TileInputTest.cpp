// Touches on a cell's hot spot become the controller's taps and swap requests (the game's level view over a level
// played by the runner).
#include "gameplay/support/RunnerFixture.h"
#include "gameplay/support/ViewFixture.h"

#include "gameplay/core/View/Board/HighlightManager.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Board/Tiles/TileInput.h"
#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

const std::string LEVEL = RunnerFixture::scoreLevel(5, 5) + R"(tiles
. . . . .
. e e e e
. e e e e
. e e e e
. e e e e
gems
. . . . .
. r y c g
. y c g r
. c g r y
. g r y c
waypoint 0 24 24
)";

// Swapping (3, 1) with (4, 1) matches three reds.
const std::string MATCHING = RunnerFixture::scoreLevel(5, 5) + R"(tiles
. . . . .
. e e e e
. e e e e
. e e e e
. e e e e
gems
. . . . .
. r r c r
. y c g y
. c g r c
. g r y g
waypoint 0 24 24
)";

class TileInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture = std::make_unique<RunnerFixture>();
        ShippedArt::registerGameplayAtlases(shippedContentDirectory(), false);
        options.realView = true;
        options.contentDir = shippedContentDirectory().string();
        fixture->start(LEVEL, options);
        fixture->settle();
    }
    void TearDown() override {
        fixture.reset();
        ShippedArt::disposeGameplayAtlases();
        platform::ResetRegistry::resetAll();
    }
    // One touch sample at a point of the cell's hot spot (its own pixels, 0 to 88).
    void touch(int32_t x, int32_t y, platform::TouchPhase phase, double localX, double localY) {
        const VisualBoardTile* tile = fixture->runner->gameView()->tilesManager()->getTileByPosition(x, y);
        std::shared_ptr<platform::DisplayObject> spot = tile->staticTiles().back();
        const platform::Point global = spot->localToGlobal({localX, localY});
        platform::Touch t(0, phase, global.x, global.y);
        t.setTarget(spot);
        platform::TouchEvent event({t});
        spot->dispatchEvent(event);
    }
    void swipe(GridPoint from, GridPoint to) {
        touch(from.x, from.y, platform::TouchPhase::Began, 40, 40);
        touch(from.x, from.y, platform::TouchPhase::Moved, 40 + 30 * (to.x - from.x), 40 + 30 * (to.y - from.y));
        touch(from.x, from.y, platform::TouchPhase::Ended, 40 + 30 * (to.x - from.x), 40 + 30 * (to.y - from.y));
    }
    GridPoint selection() { return fixture->controller().userInputProcessor().selection(); }
    LevelRunner::Options options;
    std::unique_ptr<RunnerFixture> fixture;
};

TEST_F(TileInputTest, ATouchThatStaysInItsSquareIsATapAndOneThatLeavesItAsksForOneSwap) {
    ASSERT_EQ(TileInput::SWIPE_BUFFER, 10);
    struct Case {
        double beginX, beginY, moveX, moveY;
        // The neighbour asked for, or none (a tap when the touch ends).
        std::optional<GridPoint> neighbour;
    };
    const std::vector<Case> cases{
        {40, 40, 50, 40, std::nullopt},      // on the square's edge
        {40, 40, 51, 40, GridPoint{3, 2}},   // beyond it, to the right
        {40.7, 40, 50.5, 40, GridPoint{3, 2}}, // the square's edges are whole pixels
        {40, 40, 52, 53, GridPoint{2, 3}},   // further down than right
        {40, 40, 53, 53, GridPoint{3, 2}},   // a tie counts as horizontal
        {40, 40, 28, 40, GridPoint{1, 2}},
        {40, 40, 40, 29, GridPoint{2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.moveX) + "," + std::to_string(c.moveY));
        fixture->controller().handleUserInput(-1, -1);
        touch(2, 2, platform::TouchPhase::Began, c.beginX, c.beginY);
        touch(2, 2, platform::TouchPhase::Moved, c.moveX, c.moveY);
        const size_t queued = fixture->controller().queuedInstructions();
        // After a swap request further moves ask for nothing more.
        if (c.neighbour) touch(2, 2, platform::TouchPhase::Moved, 0, 0);
        touch(2, 2, platform::TouchPhase::Ended, c.moveX, c.moveY);
        if (c.neighbour) {
            EXPECT_EQ(queued, 1u) << "a swap with the neighbour was queued";
            EXPECT_EQ(selection(), (GridPoint{-1, -1}));
        } else {
            EXPECT_EQ(fixture->controller().queuedInstructions(), 0u);
            EXPECT_EQ(selection(), (GridPoint{2, 2})) << "a tap selects the cell";
            EXPECT_EQ(SfxMgr::i()->lastSoundId().value_or(""), "GemClick");
        }
        fixture->settle();
    }
}

// After a match the queue is empty and every piece view still for a frame before the model's pass drops and refills
// the cells, and a swipe then lands on falling pieces; the board rests only once a pass found nothing to do.
TEST_F(TileInputTest, ASwipeOnTheFirstFrameOfRestIsTaken) {
    fixture->start(MATCHING, options);
    ControllerManager& controller = fixture->controller();
    fixture->runner->stepUntil([&] { return controller.boardAtRest(); });
    swipe({3, 1}, {4, 1});
    ASSERT_EQ(controller.queuedInstructions(), 1u);
    int32_t stillBeforeRest = 0;
    fixture->runner->stepUntil([&] {
        if (controller.boardAtRest()) return true;
        if (controller.running() && controller.queuedInstructions() == 0 &&
            fixture->runner->gameView()->allPiecesStatic())
            ++stillBeforeRest;
        return false;
    });
    EXPECT_GT(stillBeforeRest, 0) << "the views rest before the model has dropped the pieces";
    const std::vector<CandidateSwap> swaps = fixture->runner->legalSwaps();
    ASSERT_FALSE(swaps.empty()) << "a board without a swap is reshuffled before it rests";
    const RunnerSwap next = swaps.front().swap;
    swipe({next.x1, next.y1}, {next.x2, next.y2});
    EXPECT_EQ(controller.queuedInstructions(), 1u) << "the swipe asked for the swap";
    const int32_t moves = controller.loseCondition()->getCount();
    fixture->frames(1);
    EXPECT_EQ(controller.loseCondition()->getCount(), moves + 1) << "and the model made it";
}

TEST_F(TileInputTest, ASwipeOffTheBoardSelectsTheCellAndSwapsNothing) {
    touch(4, 1, platform::TouchPhase::Began, 40, 40);
    touch(4, 1, platform::TouchPhase::Moved, 80, 40);
    touch(4, 1, platform::TouchPhase::Ended, 80, 40);
    EXPECT_EQ(fixture->controller().queuedInstructions(), 0u);
    EXPECT_EQ(selection(), (GridPoint{4, 1}));
}

TEST_F(TileInputTest, AHoveringPointerTakesTheArmedHammersTargetFromCellToCell) {
    GameView& view = *fixture->runner->gameView();
    platform::Image& target = *view.highlightManager()->hammerTarget();
    touch(2, 2, platform::TouchPhase::Hover, 40, 40);
    EXPECT_FALSE(target.visible()) << "no booster armed";
    fixture->controller().userInputProcessor().powerupInputProcessor().activateHammer();
    view.activateHighlightning();
    for (auto [x, y] : {GridPoint{2, 2}, GridPoint{3, 1}}) {
        touch(x, y, platform::TouchPhase::Hover, 40, 40);
        EXPECT_TRUE(target.visible());
        EXPECT_EQ(target.x(), BoardTilesManager::getPixelX(x));
        EXPECT_EQ(target.y(), BoardTilesManager::getPixelY(y));
    }
    view.deactivateHighlightning();
    touch(2, 2, platform::TouchPhase::Hover, 40, 40);
    EXPECT_FALSE(target.visible());
}

} // namespace
} // namespace zarrow::testing
