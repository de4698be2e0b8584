// The end of a level in the game's own frames: a won level is stored in the local account before the win screen
// shows, the prize flies to it, and Continue leads on; a loss stores only its achievements and the reset streak.
#include "support/AppFixture.h"
#include "platform/core/RuntimeRandom.h"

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
#include "gameplay/core/View/Board/EndGame/LevelCompletedView.h"
#include "gameplay/core/View/Board/EndGame/LoseLevelView.h"
#include "gameplay/core/View/Board/EndGame/VisualPriceManager.h"
#include "gameplay/core/View/Board/EndGame/WinLevelView.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/Tutorial/TutorialManager.h"
#include "gameplay/core/View/UI/HUD/BonusScoreView.h"
#include "gameplay/core/View/UI/HUD/GUIView.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "level/LevelRunner.h"
#include "logic/LevelSummaryVO.h"
#include "logic/LogicFacade.h"
#include "logic/StatsVO.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "ui/CloseScreenEvent.h"
#include "ui/DualScreenHelper.h"
#include "ui/StackScreens.h"
#include "BasicController.h"
#include "uiparser/FrameSprite.h"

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
    // From the map (on a fresh account unless told to keep it), the level started as the pregame starts it, taking a
    // life, and played with its tutorials already seen, up to the start of play.
    void startPlay(OffscreenRun& run, int32_t index, bool freshAccount = true) {
        ASSERT_TRUE(run.runUntil(onMap, 10));
        if (freshAccount) {
            bool progress = false;
            Zarrow::i().resetProgressFile([&] { progress = true; });
            ASSERT_TRUE(run.runUntil([&] { return progress; }, 5));
        }
        bool started = false;
        Zarrow::i().playerIO()->startLevel(Zarrow::i().book(), index, [&](bool ok) { started = ok; });
        ASSERT_TRUE(started) << "a life is left to start with";
        TutorialManager::setShownTutorials(std::vector<std::string>{
            "minimapTutorialFirst", "minimapTutorialSecond", "swapTutorialIntro", "swapTutorial", "flowTutorial",
            "lineBombTutorial", "bombTutorial", "tBombTutorial", "hammerTutorial", "scoreTutorial",
            "movesExtensionTutorial", "timeTutorial", "chestTutorial", "pavinaTutorial", "petsTutorial",
            "potionsTutorial", "pipesTutorial"});
        platform::RuntimeRandom::i().seed(static_cast<uint64_t>(index));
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
    // What a new offline facade over the same data folder reads of the first level and the lives.
    struct Stored {
        int32_t levels = 0;
        int32_t stars = 0;
        int32_t score = 0;
        int32_t lives = -1;
    };
    static Stored readStored(OffscreenRun& run) {
        OfflineLogicFacade fresh;
        bool ready = false;
        fresh.init([&] { ready = true; }, [](const std::string&) {});
        EXPECT_TRUE(run.runUntil([&] { return ready; }, 5));
        Stored out;
        bool levels = false;
        fresh.getLevelsData("Vellumar", [&](const std::vector<LevelSummaryVO>& l) {
            out.levels = static_cast<int32_t>(l.size());
            if (!l.empty()) {
                out.stars = l[0].stars();
                out.score = l[0].score();
            }
            levels = true;
        });
        fresh.getStats("Vellumar", [&](const StatsVO& stats) { out.lives = stats.hearts(); }, LogicOptions{});
        EXPECT_TRUE(run.runUntil([&] { return levels && out.lives >= 0; }, 5));
        return out;
    }
    static int32_t frameOf(DualScreenHelper& h, const char* path) {
        auto clip = std::dynamic_pointer_cast<FrameSprite>(h.get(path));
        return clip ? clip->currentFrame() : -1;
    }
    static void backKey() {
        CloseScreenEvent event(CloseScreenEvent::CLOSE_EVENT);
        BasicController::getInstance().dispatchEvent(event);
    }
};

TEST_F(LevelEndTest, AWonLevelIsStoredBeforeTheWinScreenWhichAnswersOnlyOnceThePrizeHasLanded) {
    OffscreenRun run;
    startPlay(run, 1);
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
    const Stored stored = readStored(run);
    EXPECT_EQ(stored.stars, stars);
    EXPECT_EQ(stored.score, static_cast<int32_t>(total));
    EXPECT_EQ(stored.lives, 5) << "the life taken at the start is given back";
}

// A replay that does worse keeps the level's best stars and score, and its win still gives its life back; a loss
// keeps the life it took and leaves the record as it was.
TEST_F(LevelEndTest, AWorseReplayKeepsTheBestResultAndOnlyAWinGivesTheLifeBack) {
    OffscreenRun run;
    struct Round {
        const char* name;
        double extraScore;
        bool win;
        int32_t livesAfter;
    };
    const Round rounds[] = {
        {"first win, three stars", 30000, true, 5},
        {"worse win", 0, true, 5},
        {"loss", 0, false, 4},
    };
    Stored best;
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        startPlay(run, 1, &round == &rounds[0]);
        if (HasFatalFailure()) return;
        level()->model()->scoreManager().addScore(round.extraScore);
        if (round.win) {
            playToTheEnd(run);
            if (HasFatalFailure()) return;
            ASSERT_TRUE(run.runUntil([] { return endGame().visualPriceManager()->landed(); }, 20));
        } else {
            level()->view()->displayLoseAnimation(21500, 0, 0, "Moves");
            ASSERT_TRUE(run.runUntil([] {
                LoseLevelView* lose = endGame().loseLevelView();
                return lose && lose->built() && lose->ui()->alpha() >= 1;
            }, 3));
        }
        const int32_t stars = level()->model()->scoreManager().starsObtained();
        const auto score = static_cast<int32_t>(level()->model()->scoreManager().totalScore());
        if (&round == &rounds[0]) {
            ASSERT_EQ(stars, 3);
            best = {1, stars, score, 5};
        } else if (round.win) {
            ASSERT_LT(score, best.score) << "the replay does worse";
        }
        backKey();
        ASSERT_TRUE(run.runUntil(onMap, 10));
        const Stored stored = readStored(run);
        EXPECT_EQ(stored.levels, 1);
        EXPECT_EQ(stored.stars, best.stars);
        EXPECT_EQ(stored.score, best.score);
        EXPECT_EQ(stored.lives, round.livesAfter);
    }
}

// The win screen with three stars, after the prize has landed and the stars have played.
TEST_F(LevelEndTest, PictureOfTheWinScreenWithThreeStars) {
    OffscreenRun run;
    startPlay(run, 1);
    level()->model()->scoreManager().addScore(30000);
    playToTheEnd(run);
    ASSERT_EQ(level()->model()->scoreManager().starsObtained(), 3);
    // The banner holds at full alpha before the flight.
    ASSERT_TRUE(run.runUntil([&] {
        LevelCompletedView* banner = endGame().visualPriceManager()->banner();
        return banner && banner->shown() && banner->shown()->alpha() >= 1;
    }, 20));
    run.runFor(0.5);
    expectMatchesAppGolden(run.render(), "level_complete_banner");
    ASSERT_TRUE(run.runUntil([&] { return endGame().visualPriceManager()->landed(); }, 20));
    run.runFor(1.5);
    expectMatchesAppGolden(run.render(), "level_win_three_stars");
}

// A plain loss: the lose screen fades in over 1 s, offers keep playing, shows neither objective met; the back key
// acts as Continue and the account keeps no record of the level.
TEST_F(LevelEndTest, APlainLossOffersKeepPlayingAndEscapeActsAsContinue) {
    OffscreenRun run;
    startPlay(run, 1);
    level()->view()->displayLoseAnimation(21500, 0, 0, "Moves");
    LoseLevelView* lose = nullptr;
    ASSERT_TRUE(run.runUntil([&] {
        lose = endGame().loseLevelView();
        return lose && lose->built() && lose->ui()->alpha() >= 1;
    }, 3));
    EXPECT_FALSE(Zarrow::i().levelFinished()) << "no prize animation on a plain loss";
    EXPECT_TRUE(lose->keepPlayingOffered());
    EXPECT_EQ(lose->keepPlayingText(), "Keep playing with 10 Moves");
    EXPECT_EQ(frameOf(*lose->helper(), "checkerScore"), 2);
    EXPECT_EQ(frameOf(*lose->helper(), "checkerMagicObject"), 2);
    expectMatchesAppGolden(run.render(), "level_lose_plain");
    backKey();
    ASSERT_TRUE(run.runUntil(onMap, 10)) << "Escape acts as Continue";
    const Stored stored = readStored(run);
    EXPECT_EQ(stored.levels, 0);
    EXPECT_EQ(stored.lives, 4) << "a loss keeps the life it took";
}

// The objective met with the score short of the target: the prize flies to the lose screen, which shows the goal
// met and, in magic mode, no keep playing.
TEST_F(LevelEndTest, AFailedScoreFliesThePrizeToTheLoseScreen) {
    OffscreenRun run;
    startPlay(run, 1);
    level()->view()->displayLoseAnimationFailedScore(21500, 0, 0, "Moves");
    ASSERT_TRUE(run.runUntil([&] { return endGame().visualPriceManager()->landed(); }, 12));
    LoseLevelView* lose = endGame().loseLevelView();
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->ui()->alpha(), 1);
    EXPECT_FALSE(lose->keepPlayingOffered());
    EXPECT_EQ(frameOf(*lose->helper(), "checkerScore"), 1);
    EXPECT_EQ(frameOf(*lose->helper(), "checkerMagicObject"), 2);
    EXPECT_EQ(endGame().visualPriceManager()->banner(), nullptr) << "no banner on a loss";
    expectMatchesAppGolden(run.render(), "level_lose_goal_met");
}

// A time level counts the seconds left at their own bonus, not the moves label, into the score.
TEST_F(LevelEndTest, ATimeLevelCountsItsSecondsLeft) {
    OffscreenRun run;
    startPlay(run, 9);
    controller().deactivateController();
    LoseCondition& time = *controller().loseCondition();
    ASSERT_NE(time.name(), "Moves");
    const int32_t left = time.getLeft();
    ASSERT_GT(left, 0);
    const double score = level()->model()->scoreManager().score();
    bool done = false;
    level()->view()->displayBonusScore(568, 320, 100, 100, [&] { done = true; });
    BonusScoreView& bonus = *level()->view()->gui()->hud().bonusScoreView();
    EXPECT_EQ(bonus.units(), left);
    run.runFor(3.9);
    EXPECT_FALSE(done);
    run.runFor(0.2);
    EXPECT_TRUE(done) << "the prize animation goes on at 4 s";
    run.runFor(2);
    EXPECT_EQ(bonus.score(), score + left * time.bonusPoints() + 15000 + controller().clearedBonus());
}

} // namespace
} // namespace zarrow::test
