// The end of a level in the game's own frames: a won level is stored in the local account before the win screen
// shows, the prize flies to it, and Continue leads on; a loss stores only its achievements and the reset streak.
#include "support/AppFixture.h"
#include "platform/core/RuntimeRandom.h"

#include "OffscreenRun.h"
#include "ui/Story/BookLevelScreen.h"
#include "ui/Story/StoryScreen.h"
#include "ui/Book/BookIndexScreen.h"
#include "ui/Book/BookSceneScreen.h"
#include "ui/Book/BookSlot.h"
#include "progress/BookConfig.h"
#include "ui/Map/MapScreen.h"
#include "ui/Map/MapSettingsPanel.h"
#include "ui/PreMapMenuScreen.h"
#include "ui/UIFacade.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "foundation/Assets.h"
#include "foundation/Locale.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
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
#include "ui/MessagePopup.h"
#include "ui/StackScreens.h"
#include "BasicController.h"
#include "uiparser/FrameSprite.h"

#include "foundation/SfxMgr.h"

#include <gtest/gtest.h>

#include <functional>

namespace zarrow::test {
namespace {

class LevelEndTest : public AppFixture {
protected:
    // The story screen of the won level, built.
    static bool storyShown() {
        BookLevelScreen* screen = BookLevelScreen::current();
        return screen && screen->layout();
    }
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
    // Score enough for level 1's third star whatever the moves bring (its last mark is 24,500).
    static constexpr double THREE_STARS_EXTRA = 30000;
    // Level 1 from the map, played to its end with the score of three stars.
    void winLevelOneWithThreeStars(OffscreenRun& run) {
        ASSERT_NO_FATAL_FAILURE(startPlay(run, 1));
        level()->model()->scoreManager().addScore(THREE_STARS_EXTRA);
        ASSERT_NO_FATAL_FAILURE(playToTheEnd(run));
        ASSERT_EQ(level()->model()->scoreManager().starsObtained(), 3);
    }
    // The lose screen of a plain loss (the score short of the first star, no moves left) once it has faded in; null
    // when it never does.
    static LoseLevelView* plainLoss(OffscreenRun& run) {
        level()->view()->displayLoseAnimation(21500, 0, 0, "Moves");
        LoseLevelView* lose = nullptr;
        const bool shown = run.runUntil([&] {
            lose = endGame().loseLevelView();
            return lose && lose->built() && lose->ui()->alpha() >= 1;
        }, 3);
        return shown ? lose : nullptr;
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
    // Frame by frame until `until` holds (or maxSeconds pass): for each mark the time of the first frame at which it
    // held, from now on the run's manual clock, or -1 for never.
    static std::vector<double> timeline(OffscreenRun& run, const std::vector<std::function<bool()>>& marks,
                                        const std::function<bool()>& until, double maxSeconds) {
        std::vector<double> at(marks.size(), -1);
        int32_t frame = 0;
        for (; frame * OffscreenRun::FRAME <= maxSeconds; ++frame) {
            for (size_t i = 0; i < marks.size(); ++i)
                if (at[i] < 0 && marks[i]()) at[i] = frame * OffscreenRun::FRAME;
            if (until()) break;
            run.runFor(OffscreenRun::FRAME);
        }
        return at;
    }
    // A time on the frame clock is seen on the first frame at or after it.
    static void expectAt(double seen, double expected, const std::string& what) {
        EXPECT_GE(seen, expected - 1e-6) << what;
        EXPECT_LT(seen, expected + OffscreenRun::FRAME + 1e-6) << what << " (expected " << expected << ")";
    }
    static bool starShown(WinLevelView& win, const char* star) {
        return win.helper() && win.helper()->get(star)->visible() && win.helper()->get(star)->alpha() >= 1;
    }
    static double clipSeconds() {
        const FrameSprite& clip = *endGame().visualPriceManager()->finishClip();
        return clip.totalFrames() / clip.fps();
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

    // Continue leads on to the level's story, then to the map; the account keeps the result.
    backKey();
    ASSERT_TRUE(run.runUntil(storyShown, 10));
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
        {"first win, three stars", THREE_STARS_EXTRA, true, 5},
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
            ASSERT_NE(plainLoss(run), nullptr);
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
        if (round.win) {
            ASSERT_TRUE(run.runUntil(storyShown, 10));
            backKey();
        }
        ASSERT_TRUE(run.runUntil(onMap, 10));
        const Stored stored = readStored(run);
        EXPECT_EQ(stored.levels, 1);
        EXPECT_EQ(stored.stars, best.stars);
        EXPECT_EQ(stored.score, best.score);
        EXPECT_EQ(stored.lives, round.livesAfter);
    }
}

// A level past the next one, as the start option opens it on a new account: the account refuses to store it, and
// the level still ends on the win screen, whose Continue leads on.
TEST_F(LevelEndTest, AWinTheAccountCannotStoreStillEndsOnTheWinScreen) {
    OffscreenRun run;
    startPlay(run, 2);
    playToTheEnd(run);
    WinLevelView* win = endGame().winLevelView();
    ASSERT_TRUE(run.runUntil([&] { return endGame().visualPriceManager()->landed(); }, 20));
    EXPECT_TRUE(win->built());
    backKey();
    ASSERT_TRUE(run.runUntil(storyShown, 10));
    backKey();
    ASSERT_TRUE(run.runUntil(onMap, 10));
    EXPECT_EQ(readStored(run).levels, 0);
}

// The win screen with three stars, after the prize has landed and the stars have played.
TEST_F(LevelEndTest, PictureOfTheWinScreenWithThreeStars) {
    OffscreenRun run;
    ASSERT_NO_FATAL_FAILURE(winLevelOneWithThreeStars(run));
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

// A magic-mode win on the manual clock, from "levelFinished": the count-up for 4 s, the finish clip with its sound,
// the banner's 0.3 s fade-in, 2 s hold and 0.3 s fade-out, then the 1.5 s flight, at whose start the win screen shows;
// its stars come 0.45 s apart and it reaches full alpha as the prize lands.
TEST_F(LevelEndTest, TheWinRoadsTimeline) {
    OffscreenRun run;
    ASSERT_NO_FATAL_FAILURE(winLevelOneWithThreeStars(run));
    VisualPriceManager& prize = *endGame().visualPriceManager();
    WinLevelView& win = *endGame().winLevelView();
    std::string soundAtClip;
    auto bannerAlpha = [&] {
        LevelCompletedView* banner = prize.banner();
        return banner && banner->shown() ? banner->shown()->alpha() : -1.0;
    };
    bool bannerSeen = false;
    double alphaBeforeLanding = 0;
    const std::vector<std::function<bool()>> marks{
        [] { return Zarrow::i().levelFinished(); },
        [&] {
            const bool playing = prize.finishClip() && prize.finishClip()->isPlaying();
            if (playing) soundAtClip = SfxMgr::i()->lastSoundId().value_or("");
            return playing;
        },
        [&] { return bannerSeen = bannerSeen || bannerAlpha() >= 0; },
        [&] { return bannerAlpha() >= 1; },
        [&] { return bannerSeen && bannerAlpha() < 0; },
        [&] { return win.built(); },
        [&] { return starShown(win, "star_1"); },
        [&] { return starShown(win, "star_2"); },
        [&] { return starShown(win, "star_3"); },
        [&] {
            if (win.built() && !prize.landed()) alphaBeforeLanding = std::max(alphaBeforeLanding, win.ui()->alpha());
            return prize.landed();
        },
        [&] { return win.built() && win.ui()->alpha() >= 1; },
    };
    const std::vector<double> at = timeline(run, marks, [&] { return prize.landed() && starShown(win, "star_3"); }, 30);
    for (size_t i = 0; i < at.size(); ++i) ASSERT_GE(at[i], 0) << "mark " << i << " never held";
    ASSERT_GT(at[0], 0) << "the recording starts before the level finishes";
    const double finish = at[0];
    expectAt(at[1] - finish, 4, "the finish clip after the count-up");
    EXPECT_EQ(soundAtClip, "ObjectFree");
    // Each step starts on a frame: its end is seen on the first frame at or after its length.
    expectAt(at[2], at[1] + clipSeconds(), "the banner at the clip's end");
    expectAt(at[3], at[2] + 0.3, "the banner faded in");
    expectAt(at[4], at[2] + 2.6, "the banner gone");
    const double flight = at[5];
    expectAt(flight, at[2] + 2.6, "the flight after the banner");
    const struct {
        size_t mark;
        double after;
        const char* what;
    } flightMarks[] = {
        {6, 0.45, "star 1"},
        {7, 0.9, "star 2"},
        {8, 1.35, "star 3"},
        {9, VisualPriceManager::FLIGHT, "the prize landed"},
        {10, VisualPriceManager::FLIGHT, "the win screen at full alpha"},
    };
    for (const auto& m : flightMarks) expectAt(at[m.mark], flight + m.after, m.what);
    EXPECT_LT(alphaBeforeLanding, 1);
    EXPECT_GT(alphaBeforeLanding, 0.9) << "the flight's steps raise it";
}

// A won score level counts its prize bonus out of the goal box in the top bar, in an upright window as in a
// landscape one, where the bar stands elsewhere.
TEST_F(LevelEndTest, AScoreLevelsPrizeBonusRisesFromItsGoalBoxInEitherWindow) {
    for (const auto& [width, height] : {std::pair{1136, 640}, std::pair{640, 1136}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        OffscreenRun run(width, height);
        ASSERT_NO_FATAL_FAILURE(startPlay(run, 7));
        level()->model()->scoreManager().addScore(THREE_STARS_EXTRA);
        ASSERT_NO_FATAL_FAILURE(playToTheEnd(run));
        ASSERT_TRUE(run.runUntil([] { return Zarrow::i().levelFinished(); }, 10));
        BonusScoreView& bonus = *level()->view()->gui()->hud().bonusScoreView();
        ASSERT_GT(bonus.container()->numChildren(), 0);
        // The first pop is the prize's, centred on its point at half scale.
        const platform::Rectangle prize = bonus.container()->getChildAt(0)->getBounds(nullptr);
        const platform::Point at{prize.x + prize.width / 2, prize.y + prize.height / 2};
        const platform::Rectangle box = LayoutParts::find(level()->view()->gui()->hud().ui().get(),
                                                          "topBar.extramodesBackground")->getBounds(nullptr);
        EXPECT_TRUE(box.contains(at.x, at.y)) << "the prize bonus rises at (" << at.x << ", " << at.y
                                              << "), the goal box spans " << box.x << " to " << box.x + box.width;
        Zarrow::i().dispose();
    }
}

// Both lose roads on the manual clock, from the loss: the screen is built 0.2 s later; a plain loss fades it in over
// 1 s and never finishes the level; the failed score finishes the level then, counts up for 4 s, plays the finish
// clip and flies the prize for 1.5 s, without a banner, the screen reaching full alpha as the prize lands.
TEST_F(LevelEndTest, TheLoseRoadsTimelines) {
    struct Road {
        const char* name;
        bool goalMet;
    };
    for (const Road road : {Road{"plain loss", false}, Road{"failed score", true}}) {
        SCOPED_TRACE(road.name);
        OffscreenRun run;
        startPlay(run, 1);
        if (HasFatalFailure()) return;
        if (road.goalMet) level()->view()->displayLoseAnimationFailedScore(21500, 0, 0, "Moves");
        else level()->view()->displayLoseAnimation(21500, 0, 0, "Moves");
        VisualPriceManager& prize = *endGame().visualPriceManager();
        auto lose = [] { return endGame().loseLevelView(); };
        auto onStage = [&] { return lose() && lose()->built() && lose()->ui()->parent(); };
        bool bannerSeen = false;
        const std::vector<std::function<bool()>> marks{
            [&] { return lose() && lose()->built(); },
            onStage,
            [&] { return onStage() && lose()->ui()->alpha() >= 1; },
            [] { return Zarrow::i().levelFinished(); },
            [&] { return prize.finishClip() && prize.finishClip()->isPlaying(); },
            [&] { return prize.flying(); },
            [&] { return prize.landed(); },
            [&] { return bannerSeen = bannerSeen || prize.banner(); },
        };
        const std::vector<double> at = timeline(run, marks, [&] { return prize.landed(); }, 12);
        // The screen's load is a delayed call of 0.2 s whose answer comes on a following frame.
        EXPECT_GE(at[0], 0.2 - 1e-6);
        EXPECT_LE(at[0], 0.2 + 2 * OffscreenRun::FRAME + 1e-6);
        if (!road.goalMet) {
            EXPECT_EQ(at[1], at[0]) << "shown once built";
            expectAt(at[2], at[0] + 1, "faded in");
            for (size_t i = 3; i < at.size(); ++i) EXPECT_EQ(at[i], -1) << "mark " << i << ": no prize animation";
            continue;
        }
        EXPECT_EQ(at[3], at[0]) << "the level finished once the screen is built";
        expectAt(at[4], at[3] + 4, "the finish clip after the count-up");
        expectAt(at[5], at[4] + clipSeconds(), "the flight at the clip's end");
        EXPECT_EQ(at[1], at[5]) << "shown as the prize starts to fly";
        expectAt(at[6], at[5] + VisualPriceManager::FLIGHT, "landed");
        EXPECT_EQ(at[2], at[6]) << "full alpha as the prize lands";
        EXPECT_EQ(at[7], -1) << "no banner";
    }
}

// A plain loss: the lose screen fades in over 1 s, offers keep playing, shows neither objective met; the back key
// acts as Continue and the account keeps no record of the level.
TEST_F(LevelEndTest, APlainLossOffersKeepPlayingAndEscapeActsAsContinue) {
    OffscreenRun run;
    startPlay(run, 1);
    LoseLevelView* lose = plainLoss(run);
    ASSERT_NE(lose, nullptr);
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

// The lose screen's buttons, pressed once the screen is in: Continue and Retry close it at once, Continue for the
// map, Retry for the same level again, taking a life; keep playing without a connection offers to reconnect and keeps
// the screen and the level as they are.
TEST_F(LevelEndTest, TheLoseScreensButtonsLeadOnAtOnce) {
    struct Press {
        const char* name;
        void (LoseLevelView::*button)();
        bool closes;
        int32_t livesTaken;
    };
    const Press presses[] = {
        {"Continue", &LoseLevelView::onBackToMap, true, 0},
        {"Retry", &LoseLevelView::onRetry, true, 1},
        {"keep playing, offline", &LoseLevelView::onKeepPlaying, false, 0},
    };
    OffscreenRun run;
    for (const Press& press : presses) {
        SCOPED_TRACE(press.name);
        if (!onMap()) Zarrow::i().displayMap();
        startPlay(run, 1);
        if (HasFatalFailure()) return;
        const int32_t left = controller().loseCondition()->getLeft();
        const int32_t lives = readStored(run).lives;
        LoseLevelView* lose = plainLoss(run);
        ASSERT_NE(lose, nullptr);
        (lose->*press.button)();
        // Leaving disposes the level and its screens: the back-key stack tells whether the screen went.
        const auto& stack = StackScreens::i().stackScreens();
        EXPECT_EQ(std::find(stack.begin(), stack.end(), LoseLevelView::NAME) == stack.end(), press.closes)
            << "in the same frame";
        if (press.button == &LoseLevelView::onBackToMap) {
            ASSERT_TRUE(run.runUntil(onMap, 10));
        } else if (press.button == &LoseLevelView::onRetry) {
            EXPECT_TRUE(!level() || !level()->alive()) << "the level played goes at once";
            ASSERT_TRUE(run.runUntil([&] { return level() && level()->alive(); }, 10));
            EXPECT_EQ(level()->levelData().index(), 1);
            ASSERT_TRUE(run.runUntil([] { return controller().running(); }, 14)) << "the replay plays";
        } else {
            ASSERT_NE(lose->confirmationPopup(), nullptr);
            EXPECT_EQ(lose->confirmationPopup()->text(), "Connect Fail to Server.");
            run.runFor(1);
            EXPECT_FALSE(lose->closed());
            EXPECT_EQ(controller().loseCondition()->getLeft(), left) << "no moves given";
        }
        EXPECT_EQ(readStored(run).lives, lives - press.livesTaken);
    }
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

// A won level of the story book: Continue opens the book on the level's scene, which reveals the picture the level
// unlocks 3 s in and shows the caption as the book's clip nears its end; the back key then leads on to the map and the
// scene's textures go.
TEST_F(LevelEndTest, AWonStoryLevelShowsItsSceneThenTheMap) {
    OffscreenRun run;
    ASSERT_NO_FATAL_FAILURE(winLevelOneWithThreeStars(run));
    ASSERT_TRUE(run.runUntil([&] { return endGame().visualPriceManager()->landed(); }, 20));
    backKey();
    ASSERT_TRUE(run.runUntil(storyShown, 10)) << "the shipped pictures load without a connection";
    auto* story = dynamic_cast<StoryScreen*>(BookLevelScreen::current());
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->prompt(), nullptr) << "no offline prompt for shipped pictures";
    ASSERT_EQ(story->pictures().size(), 2u) << "level 1: the background and the picture it unlocks";
    ASSERT_NE(story->unlockedPicture(), nullptr);
    EXPECT_EQ(story->unlockedPicture()->alpha(), 0);
    EXPECT_EQ(story->caption()->text(), "");
    run.runFor(2.9);
    EXPECT_EQ(story->unlockedPicture()->alpha(), 0) << "hidden for the first 3 s";
    run.runFor(0.5);
    EXPECT_EQ(story->unlockedPicture()->alpha(), 1);
    run.runFor(1.5);
    EXPECT_EQ(story->caption()->text(), Locale::i().getString("story.level.1", "Story"));
    EXPECT_TRUE(Assets::getTexture("storyBackground"));
    expectMatchesAppGolden(run.render(), "story_level1");
    backKey();
    ASSERT_TRUE(run.runUntil(onMap, 10));
    EXPECT_FALSE(Assets::getTexture("storyBackground"));
    EXPECT_EQ(BookLevelScreen::current(), nullptr);
}

// A second back press while the scene's pictures are still on their way: nothing of the scene shows, even to a
// holder that keeps the screen, its pictures stay unregistered, and the map follows once.
TEST_F(LevelEndTest, ABackPressWhileTheSceneLoadsLeadsStraightToTheMap) {
    OffscreenRun run;
    ASSERT_NO_FATAL_FAILURE(winLevelOneWithThreeStars(run));
    ASSERT_TRUE(run.runUntil([&] { return endGame().visualPriceManager()->landed(); }, 20));
    backKey();
    ASSERT_TRUE(run.runUntil([] { return BookLevelScreen::current() != nullptr; }, 2));
    const std::shared_ptr<BookLevelScreen> story = BookLevelScreen::current()->shared_from_this();
    ASSERT_EQ(story->layout(), nullptr) << "still loading";
    backKey();
    ASSERT_TRUE(run.runUntil(onMap, 10));
    run.runFor(2);
    EXPECT_TRUE(story->closed());
    EXPECT_EQ(story->layout(), nullptr) << "never shown";
    EXPECT_EQ(BookLevelScreen::current(), nullptr);
    EXPECT_FALSE(Assets::getTexture("storyBackground"));
    EXPECT_EQ(Zarrow::i().displayState(), Zarrow::DISPLAYING_MAP);
}

// The first book as a new player meets it: level 4 won opens its scene (the picture it unlocks on top), whose
// Continue leads to the map; the map's book button opens the index on its first spread, where scene 1 is open and
// scene 2 locked, and scene 1 plays page by page until Exit, and the index's Exit leads back to the map.
TEST_F(LevelEndTest, LevelFourWonShowsItsSceneWhichTheIndexThenPlaysPageByPage) {
    OffscreenRun run;
    auto tapOn = [&](const platform::DisplayObject& object) {
        const auto b = object.getBounds(nullptr);
        run.stage().touch(0, platform::TouchPhase::Began, b.x + b.width / 2, b.y + b.height / 2);
        run.stage().touch(0, platform::TouchPhase::Ended, b.x + b.width / 2, b.y + b.height / 2);
    };
    // The start menu's Play, then levels 1 to 3 won before.
    PreMapMenuScreen* menu = nullptr;
    ASSERT_TRUE(run.runUntil([&] {
        menu = Zarrow::i().uiFacade() ? Zarrow::i().uiFacade()->preMapMenu() : nullptr;
        return menu && menu->layout() && !Zarrow::i().isLoadingScreen();
    }, 10));
    tapOn(*menu->playBtn());
    ASSERT_TRUE(run.runUntil([] { return onMap() && Zarrow::i().uiFacade()->mapScreen(); }, 10));
    bool progress = false;
    Zarrow::i().resetProgressFile([&] { progress = true; });
    ASSERT_TRUE(run.runUntil([&] { return progress; }, 5));
    for (int32_t won = 1; won <= 3; ++won)
        Zarrow::i().playerIO()->finishLevel("Vellumar", won, 3, 30000, std::vector<double>(16, 1.0), nullptr);
    ASSERT_NO_FATAL_FAILURE(startPlay(run, 4, false));
    level()->model()->scoreManager().addScore(THREE_STARS_EXTRA);
    ASSERT_NO_FATAL_FAILURE(playToTheEnd(run));
    ASSERT_TRUE(run.runUntil([&] { return endGame().winLevelView() && endGame().visualPriceManager()->landed(); }, 20))
        << "level 4 won";
    tapOn(*endGame().winLevelView()->helper()->get("BackToMapBtn"));
    StoryScreen* story = nullptr;
    ASSERT_TRUE(run.runUntil([&] {
        story = dynamic_cast<StoryScreen*>(BookLevelScreen::current());
        return story && story->caption() && !story->caption()->text().empty();
    }, 10)) << "Continue opens the book on the level's scene";
    EXPECT_EQ(story->levelIndex(), 4);
    EXPECT_EQ(story->pictures().size(), 5u) << "the background, three objects and the picture level 4 unlocks";
    EXPECT_EQ(story->caption()->text(), Locale::i().getString("story.level.4", "-"));
    tapOn(*story->continueButton());
    ASSERT_TRUE(run.runUntil([] { return onMap() && Zarrow::i().uiFacade()->mapScreen(); }, 10))
        << "the scene's Continue leads to the map";
    EXPECT_EQ(readStored(run).levels, 4) << "level 4 stored";

    MapSettingsPanel& panel = *Zarrow::i().uiFacade()->mapScreen()->settingsPanel();
    panel.open();
    ASSERT_TRUE(run.runUntil([&] { return panel.state() == MapSettingsPanel::State::Open; }, 3));
    tapOn(*ClipParser::getChildByPath(*panel.panel(), "booklBtn"));
    BookIndexScreen* index = nullptr;
    ASSERT_TRUE(run.runUntil([&] {
        index = BookIndexScreen::current();
        return index && index->layout() && !index->slots().empty() && index->slots()[0]->sceneIndex() == 1;
    }, 10)) << "the book button opens the index";
    EXPECT_EQ(index->currentPage(), 0);
    EXPECT_FALSE(index->slots()[0]->locked()) << "scene 1 opens at level 4";
    EXPECT_TRUE(index->slots()[1]->locked()) << "scene 2 waits for level 10";
    // As over the scene, the clock stays up for a second over the index.
    run.runFor(1.1);
    tapOn(*index->slots()[0]->button());
    BookSceneScreen* viewer = nullptr;
    ASSERT_TRUE(run.runUntil([&] {
        viewer = index->slots()[0]->viewer();
        return viewer && viewer->layout();
    }, 10)) << "scene 1 opens";
    // Its loading clock stays up for a second over the scene.
    run.runFor(1.1);
    std::vector<std::string> captions{viewer->caption()->text()};
    while (viewer->nextButton()->enabled() && captions.size() < 10) {
        tapOn(*viewer->nextButton());
        run.runFor(0.2);
        captions.push_back(viewer->caption()->text());
    }
    EXPECT_EQ(static_cast<int32_t>(captions.size()),
              dynamic_cast<const BookConfig&>(*index->config()).scenePageCount(1)) << "Next leads to the last page";
    EXPECT_GT(captions.size(), 1u) << "a scene of pages";
    for (const std::string& caption : captions) EXPECT_NE(caption, "Story text") << "every page has its own text";
    tapOn(*viewer->exitButton());
    run.runFor(0.5);
    EXPECT_TRUE(viewer->isDisposed());
    tapOn(*index->exitButton());
    EXPECT_TRUE(run.runUntil(onMap, 10)) << "the index's Exit leads to the map";
}

// The layers of a record are moved in its order and clamped to the holder's children.
TEST(StoryLayers, LayerIndicesAreClampedToTheHolder) {
    EXPECT_EQ(StoryScreen::clampedLayers({0, 2, 1}, 3), (std::vector<int32_t>{0, 2, 1}));
    EXPECT_EQ(StoryScreen::clampedLayers({-4, 9, 1}, 3), (std::vector<int32_t>{0, 2, 1}));
    EXPECT_EQ(StoryScreen::clampedLayers({5}, 0), (std::vector<int32_t>{0}));
}

// Level 9 played for a few matches and then left to run out of time: the HUD follows the model's score all along,
// and the lose screen's score row is the objective, the level's first target, crossed while the score is short
// of it (the screens differ by design, not by a lost score).
TEST_F(LevelEndTest, ATimeLevelsHudShowsTheModelsScoreAndItsLoseScreenTheTarget) {
    OffscreenRun run;
    startPlay(run, 9);
    HudView& hud = level()->view()->gui()->hud();
    ScoreManager& score = level()->model()->scoreManager();
    auto shown = [&] { return LayoutParts::text(hud.ui().get(), "topBar.score_label.scoreText_efct"); };
    for (int32_t move = 0; move < 3 && !controller().gameFinished(); ++move) {
        ASSERT_TRUE(run.runUntil([] { return still() || controller().gameFinished(); }, 20));
        auto swaps = LevelRunner::legalSwaps(level()->model()->board(), controller().userInputProcessor());
        ASSERT_FALSE(swaps.empty());
        controller().executeSwap(swaps[0].swap.x1, swaps[0].swap.y1, swaps[0].swap.x2, swaps[0].swap.y2);
        ASSERT_TRUE(run.runUntil([] { return still() || controller().gameFinished(); }, 20));
        run.runFor(1);
        EXPECT_EQ(shown(), HudView::formatScore(score.totalScore())) << "after move " << move;
    }
    ASSERT_GT(score.totalScore(), 0);
    const double played = score.totalScore();
    LoseLevelView* lose = nullptr;
    ASSERT_TRUE(run.runUntil([&] {
        lose = endGame().loseLevelView();
        return lose && lose->built() && lose->ui()->alpha() >= 1;
    }, 60)) << "the clock runs out";
    EXPECT_EQ(score.totalScore(), played) << "no score without a match";
    EXPECT_EQ(shown(), HudView::formatScore(played));
    EXPECT_EQ(LayoutParts::text(lose->ui().get(), "landscape.ScoreLevelCompleted_label.scoreTxt_efct"),
              HudView::formatScore(score.starScores().front()));
    EXPECT_EQ(frameOf(*lose->helper(), "checkerMagicObject"), played > score.starScores().front() ? 1 : 2);
}

} // namespace
} // namespace zarrow::test
