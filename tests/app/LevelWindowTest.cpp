// The game in a real window (a virtual X server in CI): a mouse drag from one piece to its neighbour, sent by
// xdotool, swaps the two in the level's model, and the window shows what the software renderer draws.
#include "LevelWindowFixture.h"
#include "support/TutorialsSeen.h"

#include "Main.h"
#include "ZarrowLevel.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/View/Board/EndGame/EndGameVisualizer.h"
#include "gameplay/core/View/Board/EndGame/VisualPriceManager.h"
#include "gameplay/core/View/Board/EndGame/WinLevelView.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "gameplay/core/View/UI/HUD/ExitToMapView.h"
#include "gameplay/core/View/UI/HUD/GUIView.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "ui/DualScreenHelper.h"
#include "gameplay/core/View/UI/Minimap/MinimapScreen.h"
#include "logic/LevelSummaryVO.h"
#include "logic/LogicFacade.h"
#include "logic/StatsVO.h"
#include "ui/Story/StoryScreen.h"
#include "platform/display/TextField.h"
#include "uiparser/FrameButton.h"
#include "level/LevelRunner.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/RenderList.h"
#include "platform/display/SdlRenderer.h"
#include "platform/display/SdlWindow.h"
#include "platform/display/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace zarrow::test {
namespace {

// Share of the pixels of `shown` that no pixel of `expected` within `reach` pixels matches (every channel within
// `far`). Without a GPU the window draws with SDL's own renderer, which rounds a scaled image to whole pixels and
// samples its nearest texel, past the edge of an atlas region too: outlines move by a pixel or two and a border
// piece's edge may take its neighbour's texels, while a wrong piece (over 1 % of the frame), layer or position still
// shows.
double unmatchedShare(const platform::Bitmap& shown, const platform::Bitmap& expected, int32_t reach, int32_t far) {
    auto close = [far](uint32_t p, uint32_t q) {
        p = platform::Bitmap::unpremultiply(p);
        q = platform::Bitmap::unpremultiply(q);
        for (int s = 0; s < 32; s += 8) {
            if (std::abs(int32_t((p >> s) & 0xff) - int32_t((q >> s) & 0xff)) > far) return false;
        }
        return true;
    };
    size_t unmatched = 0;
    for (int32_t y = 0; y < shown.height(); ++y) {
        for (int32_t x = 0; x < shown.width(); ++x) {
            bool matched = y < expected.height() && x < expected.width() && close(shown.row(y)[x], expected.row(y)[x]);
            for (int32_t dy = -reach; dy <= reach && !matched; ++dy) {
                const int32_t ey = y + dy;
                if (ey < 0 || ey >= expected.height()) continue;
                for (int32_t dx = -reach; dx <= reach && !matched; ++dx) {
                    const int32_t ex = x + dx;
                    if (ex >= 0 && ex < expected.width()) matched = close(shown.row(y)[x], expected.row(ey)[ex]);
                }
            }
            if (!matched) ++unmatched;
        }
    }
    return double(unmatched) / (double(shown.width()) * shown.height());
}

class LevelWindowTest : public LevelWindowFixture {};

TEST_F(LevelWindowTest, AMouseDragSwapsTwoPiecesAndTheWindowShowsTheSoftwareFrame) {
    if (const std::string why = openWindow(); !why.empty()) GTEST_SKIP() << why;
    platform::SdlWindow* window = &this->window();
    {
        Main main(window->nativeStage(), [] {});
        Zarrow& z = Zarrow::i();
        openLevel(*window, 7);
        if (HasFatalFailure()) return;
        ZarrowLevel& level = *z.zarrowLevel();
        ControllerManager& controller = *level.controller();
        ASSERT_TRUE(pumpUntil(*window, [&] { return controller.boardAtRest(); }, 900));

        const std::vector<RunnerSwap> swaps = reachableSwaps(level);
        ASSERT_FALSE(swaps.empty());
        const RunnerSwap swap = swaps.front();
        GameBoard& board = level.model()->board();
        const int32_t pieceA = board.tile(swap.x1, swap.y1)->piece()->id();
        aim(*window);
        if (HasFatalFailure()) return;
        drag(level, swap, 5);
        pump(*window, 20);

        // The swap was made: a move spent, and the first piece left its cell.
        EXPECT_EQ(controller.loseCondition()->getCount(), 1);
        const BoardPiece* now = board.tile(swap.x1, swap.y1)->piece();
        EXPECT_TRUE(!now || now->id() != pieceA);

        // At rest again, the window's picture is the software renderer's of the same draws.
        ASSERT_TRUE(pumpUntil(*window, [&] { return controller.boardAtRest() && level.view()->noPieceAnimated(); }, 900));
        platform::DisplayEngine& engine = *platform::DisplayEngine::current();
        platform::RenderList list;
        engine.buildFrame(list);
        window->renderer().render(list);
        const platform::Bitmap shown = window->renderer().readPixels();
        window->renderer().present();
        platform::SoftwareRenderer software;
        software.render(list);
        ASSERT_EQ(shown.width(), software.picture().width());
        ASSERT_EQ(shown.height(), software.picture().height());
        EXPECT_LT(unmatchedShare(shown, software.picture(), 2, 40), 0.001);
        // The board's layers and the HUD, whose pictures and texts alternate between the pack and the font page,
        // and the region's four pictures of the top bar, each a picture of its own.
        EXPECT_LE(list.batches().size(), 24u);
        Zarrow::i().dispose();
    }
}

// Level 1's stars and the lives as the game's account holds them.
struct Account {
    int32_t stars = -1;
    int32_t lives = -1;
};

// Level 1 by the mouse alone: the level map from the HUD's button and closed by its cross, Escape asking to leave
// and answered No with a click, its first moves by drags; then drags to the win, Escape pressed through the won
// level's end without a question or a life spent, the count-up and the prize's flight to the win screen, whose
// Continue opens the first book's scene of the level, whose Continue leads back to the map.
TEST_F(LevelWindowTest, LevelOnePlayedByMouseEventsToItsWinItsSceneAndBackToTheMap) {
    if (const std::string why = openWindow(); !why.empty()) GTEST_SKIP() << why;
    platform::SdlWindow* window = &this->window();
    {
        Main main(window->nativeStage(), [] {});
        Zarrow& z = Zarrow::i();
        openLevel(*window, 1);
        if (HasFatalFailure()) return;
        ZarrowLevel& level = *z.zarrowLevel();
        ControllerManager& controller = *level.controller();
        aim(*window);
        if (HasFatalFailure()) return;
        auto playMove = [&](int32_t move) { LevelWindowFixture::playMove(*window, level, move); };
        auto account = [&] {
            Account out;
            LogicFacade& facade = *Zarrow::i().playerIO();
            bool levels = false;
            facade.getLevelsData("Vellumar", [&](const std::vector<LevelSummaryVO>& l) {
                out.stars = l.empty() ? 0 : l[0].stars();
                levels = true;
            });
            facade.getStats("Vellumar", [&](const StatsVO& stats) { out.lives = stats.hearts(); }, LogicOptions{});
            EXPECT_TRUE(pumpUntil(*window, [&] { return levels && out.lives >= 0; }, 600));
            return out;
        };
        ASSERT_TRUE(pumpUntil(*window, [&] { return controller.boardAtRest(); }, 3000));
        HudView& hud = level.view()->gui()->hud();
        MinimapScreen& map = *level.view()->minimapScreen();
        clickAt(*LayoutParts::find(hud.ui().get(), "minimap.mapBtn"));
        ASSERT_TRUE(pumpUntil(*window, [&] { return map.open() && map.layout()->alpha() >= 1; }, 600));
        clickAt(*LayoutParts::find(map.layout().get(), "xBtn"));
        ASSERT_TRUE(pumpUntil(*window, [&] { return !map.open(); }, 600));

        key("Escape");
        ExitToMapView* exit = nullptr;
        ASSERT_TRUE(pumpUntil(*window, [&] {
            exit = level.view()->gui()->exitPopup();
            return exit && exit->layout() && exit->layout()->alpha() >= 1;
        }, 600));
        clickAt(*exit->helper()->get("noBtn", 1));
        ASSERT_TRUE(pumpUntil(*window, [&] { return exit->disposed(); }, 600));
        EXPECT_EQ(z.displayState(), Zarrow::DISPLAYING_LEVEL) << "No keeps the level";

        for (int32_t move = 1; move <= 2; ++move) {
            playMove(move);
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(pumpUntil(*window, [&] { return controller.boardAtRest() || controller.gameFinished(); }, 3000));
        EXPECT_GT(level.model()->scoreManager().totalScore(), 0);
        EXPECT_NE(LayoutParts::text(hud.ui().get(), "topBar.score_label.scoreText_efct"), "0") << "the HUD shows the score";

        for (int32_t move = 3; !controller.gameFinished(); ++move) {
            ASSERT_LT(move, 60) << "level 1 ends within its moves";
            playMove(move);
            if (HasFatalFailure()) return;
        }
        EndGameVisualizer& end = *level.view()->endGamevisualizer();
        WinLevelView& win = *end.winLevelView();
        // Escape while the won level's end plays (the count-up, the banner, the prize's flight) leaves nothing to
        // abandon: no "Exit Level?", no life spent.
        auto noExitPopup = [&] {
            ExitToMapView* popup = level.view()->gui()->exitPopup();
            return !popup || popup->disposed();
        };
        const Account before = account();
        for (int32_t press = 0; press < 3; ++press) {
            key("Escape");
            pump(*window, 40);
            EXPECT_TRUE(noExitPopup()) << "Escape " << press << " during the won level's end";
        }
        ASSERT_TRUE(pumpUntil(*window, [&] { return win.built(); }, 3000)) << "won, and the win screen shows";
        key("Escape");
        pump(*window, 10);
        EXPECT_TRUE(noExitPopup()) << "Escape during the prize's flight";
        ASSERT_TRUE(pumpUntil(*window, [&] { return end.visualPriceManager()->landed(); }, 3000))
            << "after the count-up the prize flies to it";
        EXPECT_EQ(win.ui()->alpha(), 1);
        const Account after = account();
        EXPECT_GE(after.stars, 1) << "the account holds the win";
        EXPECT_EQ(after.lives, before.lives) << "and every life";
        clickAt(*win.helper()->get("BackToMapBtn"));
        StoryScreen* story = nullptr;
        ASSERT_TRUE(pumpUntil(*window, [&] {
            story = dynamic_cast<StoryScreen*>(BookLevelScreen::current());
            return story && story->caption() && !story->caption()->text().empty();
        }, 3000)) << "Continue opens the book on the level's scene, which ends on its caption";
        clickAt(*story->continueButton());
        ASSERT_TRUE(pumpUntil(*window, [&] { return mapShown(); }, 3000)) << "the scene's Continue leads to the map";
        Zarrow::i().dispose();
    }
}

} // namespace
} // namespace zarrow::test
