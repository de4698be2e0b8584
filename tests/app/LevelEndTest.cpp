// The end of a level in the game's own frames: a won level is stored in the local account before the win screen
// shows, the prize flies to it, and Continue leads on; a loss stores only its achievements and the reset streak.
#include "support/AppFixture.h"

#include "OffscreenRun.h"
#include "ZarrowLevel.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/util/JewelColor.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "gameplay/core/View/Board/EndGame/EndGameVisualizer.h"
#include "gameplay/core/View/Board/EndGame/LoseLevelView.h"
#include "gameplay/core/View/Board/EndGame/VisualPriceManager.h"
#include "gameplay/core/View/Board/EndGame/WinLevelView.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/Tutorial/TutorialManager.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "level/LevelRunner.h"
#include "logic/LevelSummaryVO.h"
#include "logic/LogicFacade.h"
#include "logic/StatsVO.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "platform/display/Container.h"
#include "ui/CloseScreenEvent.h"
#include "ui/DualScreenHelper.h"
#include "ui/StackScreens.h"
#include "BasicController.h"

#include <gtest/gtest.h>

namespace zarrow::test {
namespace {

class LevelEndTest : public AppFixture {
protected:
    static bool onMap() {
        Zarrow& z = Zarrow::i();
        return z.displayState() == Zarrow::DISPLAYING_MAP && z.uiFacade() && !z.isLoadingScreen();
    }
    static ZarrowLevel* level() { return Zarrow::i().zarrowLevel(); }
    static ControllerManager& controller() { return *level()->controller(); }
    static EndGameVisualizer& endGame() { return *level()->view()->endGamevisualizer(); }
    // From a fresh account on the map, the level played with its tutorials already seen, up to the start of play.
    void startPlay(OffscreenRun& run, int32_t index) {
        ASSERT_TRUE(run.runUntil(onMap, 10));
        bool progress = false;
        Zarrow::i().resetProgressFile([&] { progress = true; });
        ASSERT_TRUE(run.runUntil([&] { return progress; }, 5));
        TutorialManager::setShownTutorials(std::vector<std::string>{
            "minimapTutorialFirst", "minimapTutorialSecond", "swapTutorialIntro", "swapTutorial", "flowTutorial",
            "lineBombTutorial", "bombTutorial", "tBombTutorial"});
        Zarrow::i().playLevel(index);
        ASSERT_TRUE(run.runUntil([] { return level() && level()->alive(); }, 10));
        ASSERT_TRUE(run.runUntil([] { return controller().running(); }, 14));
    }
    static bool still() {
        return controller().running() && controller().queuedInstructions() == 0 && level()->view()->allPiecesStatic();
    }
    // Plays the swap that takes most pieces until the game ends.
    void playToTheEnd(OffscreenRun& run) {
        for (int32_t move = 0; move < 60 && !controller().gameFinished(); ++move) {
            ASSERT_TRUE(run.runUntil([] { return still() || controller().gameFinished(); }, 20));
            if (controller().gameFinished()) break;
            auto swaps = LevelRunner::legalSwaps(level()->model()->board(), controller().userInputProcessor());
            if (swaps.empty()) {
                const GameBoard& b = level()->model()->board();
                std::string dump;
                for (int32_t y = 0; y < b.boardHeight(); ++y) {
                    for (int32_t x = 0; x < b.boardWidth(); ++x) {
                        const BoardPiece* p = b.tile(x, y)->piece();
                        dump += p && p->color() ? p->color()->name().substr(0, 1) : std::string(".");
                        dump += controller().userInputProcessor().selectable(x, y) ? "+" : " ";
                    }
                    dump += "\n";
                }
                ADD_FAILURE() << "no swap on\n" << dump;
                return;
            }
            const auto best = std::max_element(swaps.begin(), swaps.end(), [](const auto& a, const auto& b) {
                return a.matchedPieces < b.matchedPieces;
            });
            controller().executeSwap(best->swap.x1, best->swap.y1, best->swap.x2, best->swap.y2);
            // The cascade settles wave by wave; the next move comes once the board has refilled.
            run.runFor(1.5);
        }
        ASSERT_TRUE(controller().gameFinished());
    }
    static void backKey() {
        CloseScreenEvent event(CloseScreenEvent::CLOSE_EVENT);
        BasicController::getInstance().dispatchEvent(event);
    }
};

TEST_F(LevelEndTest, AWonLevelIsStoredBeforeTheWinScreenWhichAnswersOnlyOnceThePrizeHasLanded) {
    OffscreenRun run;
    startPlay(run, 0);
    playToTheEnd(run);
    WinLevelView* win = endGame().winLevelView();
    ASSERT_TRUE(run.runUntil([&] { return win->built(); }, 20)) << "the win screen shows";
    EXPECT_TRUE(endGame().resultStored()) << "stored before it shows";
    EXPECT_TRUE(Zarrow::i().levelFinished());
    const double total = level()->model()->scoreManager().totalScore();
    EXPECT_EQ(win->shownScore(), total) << "the shown score is the model's total with its end bonus";
    EXPECT_EQ(LayoutParts::text(win->ui().get(), "landscape.ScoreLevelCompleted_label.scoreTxt_efct"),
              HudView::formatScore(total));
    EXPECT_LT(win->ui()->alpha(), 1) << "it fades in with the flight";
    // The back key during the flight keeps the screen, on the stack, for later.
    backKey();
    const auto& stack = StackScreens::i().stackScreens();
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.back(), WinLevelView::NAME);
    EXPECT_FALSE(win->continued());
    ASSERT_TRUE(run.runUntil([&] { return endGame().visualPriceManager()->landed(); }, 3));
    EXPECT_EQ(win->ui()->alpha(), 1);
    EXPECT_TRUE(win->helper()->get("winIcons")->visible()) << "its own prize icon shows where the prize landed";
    const int32_t stars = level()->model()->scoreManager().starsObtained();

    // Continue leads on to the map, the account keeps the result.
    backKey();
    ASSERT_TRUE(run.runUntil(onMap, 10));
    OfflineLogicFacade fresh;
    bool ready = false;
    fresh.init([&] { ready = true; }, [](const std::string&) {});
    ASSERT_TRUE(run.runUntil([&] { return ready; }, 5));
    std::vector<LevelSummaryVO> levels;
    fresh.getLevelsData("Vellumar", [&](const std::vector<LevelSummaryVO>& l) { levels = l; });
    ASSERT_TRUE(run.runUntil([&] { return !levels.empty(); }, 5));
    EXPECT_EQ(levels[0].stars(), stars);
    EXPECT_EQ(levels[0].score(), static_cast<int32_t>(total));
}

} // namespace
} // namespace zarrow::test
