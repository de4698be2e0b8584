// The level screen of a shipped level played from the map: the start sequence, the HUD, the booster bar, the
// popups and the level map, driven by the game's own frames.
#include "app/LevelFixture.h"
#include "app/ShownParts.h"

#include "foundation/Assets.h"
#include "gameplay/core/View/Board/Layers.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/View/InitializationManager.h"
#include "gameplay/core/View/UI/HUD/GUIView.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "gameplay/core/View/UI/HUD/InLevelPopup.h"
#include "BasicController.h"
#include "gameplay/core/View/UI/HUD/BoostersPanel.h"
#include "gameplay/core/View/UI/HUD/BoosterWidget.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Controller/BoostersStock.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/View/UI/HUD/ExitToMapView.h"
#include "gameplay/core/View/UI/HUD/RestartView.h"
#include "gameplay/core/util/BoosterType.h"
#include "logic/LogicFacade.h"
#include "services/ZarrowTracker.h"
#include "ui/CloseScreenEvent.h"
#include "ui/DualScreenHelper.h"
#include "ui/MessagePopup.h"
#include "gameplay/core/View/UI/Minimap/MinimapScreen.h"
#include "ui/StackScreens.h"
#include "uiparser/FrameButton.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zarrow::test {
namespace {

using LevelHudTest = LevelFixture;

// The start in its order: pieces, HUD intro, level map (closing by itself after 3 s), ready-go; only its end
// switches play on, and the HUD's map button shows once the map has closed.
TEST_F(LevelHudTest, PlayStartsOnlyAfterTheHudIntroTheLevelMapAndReadyGo) {
    OffscreenRun run;
    startLevel(run, 7);
    ASSERT_NE(view().gui(), nullptr);
    MinimapScreen& map = *view().minimapScreen();
    ASSERT_TRUE(run.runUntil([&] { return map.open(); }, 6)) << "the HUD intro opens the level map";
    EXPECT_FALSE(controller().controllerActive());
    EXPECT_TRUE(map.forLevelStart());
    ASSERT_TRUE(run.runUntil([&] { return !map.open(); }, 4)) << "the map closes by itself";
    EXPECT_FALSE(controller().controllerActive()) << "ready-go plays first";
    ASSERT_TRUE(run.runUntil([&] { return controller().controllerActive(); }, 3));
    EXPECT_TRUE(view().gui()->hud().ui()->getChildByName("minimap")->visible());
    // The clip goes once it has played, with its atlas: only the HUD's layout is left on the layer.
    run.runFor(0.5);
    EXPECT_FALSE(Assets::atlasIsRegister("ReadyGOAtlas"));
    EXPECT_EQ(view().layers()->hud().numChildren(), 1);
}

// Counts the abandoned levels the popups report.
class AbandonTracker : public ZarrowTracker {
public:
    void onMissionAbandoned(int32_t level, double, int32_t moves, bool, int32_t, int32_t, int32_t) override {
        abandoned.push_back({level, moves});
    }
    std::vector<std::pair<int32_t, int32_t>> abandoned;
};

TEST_F(LevelHudTest, DecliningToRetryReportsNoAbandonmentAndLeavingReportsItOnce) {
    auto owned = std::make_unique<AbandonTracker>();
    AbandonTracker* tracker = owned.get();
    auto previous = ZarrowTracker::install(std::move(owned));
    OffscreenRun run;
    startPlay(run, 7);
    GUIView& gui = *view().gui();
    gui.openRestartPopup();
    run.runFor(0.8);
    RestartView* restart = gui.restartPopup();
    ASSERT_NE(restart, nullptr);
    ASSERT_NE(restart->layout(), nullptr);
    click(restart->helper()->get("noBtn", 1));
    run.runFor(0.8);
    EXPECT_TRUE(restart->closed());
    EXPECT_TRUE(tracker->abandoned.empty()) << "No keeps the level";
    gui.openRestartPopup();
    run.runFor(0.8);
    restart = gui.restartPopup();
    ASSERT_NE(restart->layout(), nullptr);
    backKey();
    run.runFor(0.8);
    EXPECT_TRUE(restart->closed());
    EXPECT_EQ(gui.exitPopup(), nullptr) << "the back key closes only the question on top";
    EXPECT_TRUE(tracker->abandoned.empty()) << "the back key keeps the level";

    backKey();
    run.runFor(0.8);
    ExitToMapView* exit = gui.exitPopup();
    ASSERT_NE(exit, nullptr) << "the back key with no screen open asks to leave";
    ASSERT_NE(exit->layout(), nullptr);
    backKey();
    run.runFor(0.8);
    EXPECT_TRUE(exit->disposed()) << "the back key closes the question as No";
    EXPECT_EQ(gui.exitPopup(), exit) << "and opens no other";
    EXPECT_TRUE(StackScreens::i().stackScreens().empty());

    view().openExitToMapPopup();
    view().openExitToMapPopup();
    run.runFor(0.8);
    exit = gui.exitPopup();
    ASSERT_NE(exit->layout(), nullptr);
    click(exit->helper()->get("yesBtn", 1));
    click(exit->helper()->get("yesBtn", 1));
    ASSERT_EQ(tracker->abandoned.size(), 1u);
    EXPECT_EQ(tracker->abandoned[0].first, 7) << "the level's number";
    ASSERT_TRUE(run.runUntil([] { return Zarrow::i().displayState() == Zarrow::DISPLAYING_MAP; }, 5));
    EXPECT_EQ(tracker->abandoned.size(), 1u);
    ZarrowTracker::install(std::move(previous));
}

// What a level's end reports: what is left goes to the member of the lose condition's unit, and the booster flag
// follows the boosters the level saw.
TEST_F(LevelHudTest, TheMissionReportFillsTheLoseConditionsMemberAndTheBoostersUse) {
    struct Case {
        int32_t level;
        bool boost;
        bool timed;
    };
    for (const Case& c : {Case{7, false, false}, Case{9, true, true}}) {
        SCOPED_TRACE(c.level);
        OffscreenRun run;
        startPlay(run, c.level);
        if (c.boost) ZarrowTracker::instance().onBoostSelected(BoosterType::TIME_POWERUP.name());
        const MissionValues v = MissionValues::capture();
        EXPECT_EQ(v.level, c.level);
        EXPECT_EQ(v.boostSelected, c.boost);
        if (c.timed) {
            EXPECT_GT(v.timeRemaining, 40) << "the seconds of a 45 s limit";
            EXPECT_EQ(v.movesRemaining, 0);
            EXPECT_EQ(v.moves, 0);
        } else {
            EXPECT_EQ(v.timeRemaining, 0);
            EXPECT_GT(v.movesRemaining, 0);
        }
        resetGame();
    }
}

TEST_F(LevelHudTest, OfflineAnEmptyBoosterSlotOffersTheReconnection) {
    OffscreenRun run;
    // A new player starts with one of each booster: this one has used its hammer.
    ASSERT_TRUE(run.runUntil(onMap, 10));
    BoostersStock::getInstance().setStock(BoosterType::HAMMER, 0);
    startPlay(run, 7);
    ASSERT_FALSE(Zarrow::i().playerIO()->connected());
    HudView& hud = view().gui()->hud();
    BoostersPanel* bar = hud.boostersPanelLandscape();
    ASSERT_NE(bar, nullptr);
    BoosterWidget* hammer = bar->widget(BoosterType::HAMMER);
    ASSERT_EQ(hammer->stock(), 0);
    hammer->onTap();
    MessagePopup* message = view().gui()->connectionMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), "Connect Fail to Server.");
    EXPECT_NE(message->retryBtn(), nullptr);
    EXPECT_EQ(view().gui()->purchasePopup(), nullptr);
}

// Extra moves tapped while the level starts wait for ready-go: the tap leaves the controller off, and the moves
// come, with one booster taken from the stock, once play has begun.
TEST_F(LevelHudTest, ABoosterTappedBeforeReadyGoWaitsForPlay) {
    OffscreenRun run;
    ASSERT_TRUE(run.runUntil(onMap, 10));
    BoostersStock::getInstance().setStock(BoosterType::MOVES_POWERUP, 2);
    startLevel(run, 19);
    MinimapScreen& map = *view().minimapScreen();
    ASSERT_TRUE(run.runUntil([&] { return map.open(); }, 6));
    BoosterWidget* moves = view().gui()->hud().boostersPanelLandscape()->widget(BoosterType::MOVES_POWERUP);
    ASSERT_NE(moves, nullptr);
    ASSERT_EQ(moves->stock(), 2);
    const int32_t left = controller().loseCondition()->getLeft();
    moves->onTap();
    run.runFor(0.5);
    EXPECT_FALSE(controller().controllerActive()) << "the tap switches nothing on";
    EXPECT_EQ(controller().loseCondition()->getLeft(), left);
    ASSERT_TRUE(run.runUntil([&] { return controller().controllerActive(); }, 8));
    run.runFor(0.5);
    EXPECT_EQ(controller().loseCondition()->getLeft(), left + 10);
    EXPECT_EQ(moves->stock(), 1);
}

// The hammer from the bar: its tap arms it and asks for a tile, the tile's tap strikes, and the bar shows the stock
// the strike left.
TEST_F(LevelHudTest, TheHammerArmedFromTheBarStrikesTheNextTileTapped) {
    OffscreenRun run;
    ASSERT_TRUE(run.runUntil(onMap, 10));
    BoostersStock::getInstance().setStock(BoosterType::HAMMER, 1);
    startPlay(run, 7);
    BoosterWidget* hammer = view().gui()->hud().boostersPanelLandscape()->widget(BoosterType::HAMMER);
    ASSERT_EQ(hammer->stock(), 1);
    hammer->onTap();
    UserInputProcessor& input = controller().userInputProcessor();
    EXPECT_TRUE(input.powerupInputProcessor().isAnyPowerupActive());
    EXPECT_EQ(controller().loseCondition()->getCount(), 0);
    input.handleUserInput(3, 4);
    ASSERT_TRUE(run.runUntil([&] { return hammer->stock() == 0; }, 3));
    EXPECT_FALSE(input.powerupInputProcessor().isAnyPowerupActive());
    EXPECT_EQ(BoostersStock::getInstance().getStock(BoosterType::HAMMER), 0);
    EXPECT_EQ(controller().loseCondition()->getCount(), 0) << "a strike spends no move";
}

// Leaving a level while it starts (mid-intro, with the level map up, with ready-go playing) leaves nothing of it
// running: the next level starts its own way, play switched on only by its own ready-go.
TEST_F(LevelHudTest, ALevelLeftWhileItStartsLeavesNothingRunning) {
    OffscreenRun run;
    startLevel(run, 7);
    MinimapScreen* map = view().minimapScreen();
    const std::vector<std::function<bool()>> moments = {
        [] { return true; },
        [&] { return map->open(); },
        // The start's map has closed by itself: ready-go plays.
        [&] { return !map->open(); },
    };
    for (size_t i = 0; i < moments.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(run.runUntil(moments[i], 8));
        ASSERT_FALSE(controller().controllerActive());
        view().openExitToMapPopup();
        run.runFor(0.8);
        ExitToMapView* exit = view().gui()->exitPopup();
        ASSERT_NE(exit->layout(), nullptr);
        click(exit->helper()->get("yesBtn", 1));
        ASSERT_TRUE(run.runUntil(onMap, 5));
        run.runFor(4);
        ASSERT_EQ(Zarrow::i().zarrowLevel(), nullptr);
        Zarrow::i().playLevel(7);
        ASSERT_TRUE(run.runUntil(levelAlive, 10));
        map = view().minimapScreen();
        ASSERT_TRUE(run.runUntil([&] { return map->open(); }, 6));
        EXPECT_FALSE(controller().controllerActive()) << "only this level's ready-go starts play";
    }
}

// A level on time played to its end with the HUD: the clock runs out, the level map open at that moment closes and
// the settings take no more touches.
TEST_F(LevelHudTest, ATimeLevelRunsOutToItsEndWithTheHud) {
    OffscreenRun run;
    startPlay(run, 30);
    LoseCondition& clock = *controller().loseCondition();
    ASSERT_TRUE(run.runUntil([&] { return clock.getLeft() <= 2; }, 120));
    MinimapScreen& map = *view().minimapScreen();
    map.loadAndDisplay(false, false);
    ASSERT_TRUE(run.runUntil([&] { return map.open(); }, 1));
    ASSERT_TRUE(run.runUntil([&] { return clock.getLeft() == 0 && !map.open(); }, 10));
    run.runFor(1);
    EXPECT_FALSE(view().gui()->hud().settingsTouchable());
}

// The level map opened from its button stays open until closed, whatever the start's 3 s close does.
TEST_F(LevelHudTest, TheStartMapsDelayedCloseLeavesALaterOpeningAlone) {
    OffscreenRun run;
    startLevel(run, 7);
    MinimapScreen& map = *view().minimapScreen();
    ASSERT_TRUE(run.runUntil([&] { return map.open() && map.layout()->alpha() >= 1; }, 8));
    map.close();
    EXPECT_FALSE(map.open());
    map.loadAndDisplay(false, false);
    run.runFor(0.6);
    ASSERT_TRUE(map.open());
    run.runFor(4);
    EXPECT_TRUE(map.open()) << "the first opening's close has fallen due";
    backKey();
    run.runFor(0.5);
    EXPECT_FALSE(map.open());
}

// The HUD's buttons and dial keep off what they must not hide: the map and settings buttons off the pieces of the
// widest and tallest boards in either orientation, the mastery stars off the dial's gear.
TEST_F(LevelHudTest, TheButtonsKeepOffTheBoardAndTheStarsOffTheDial) {
    struct Case { int32_t level; int32_t width, height; };
    for (const Case c : {Case{7, 1136, 640}, Case{14, 1136, 640}, Case{42, 1136, 640}, Case{14, 640, 1136}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " at " + std::to_string(c.width) + "x" +
                     std::to_string(c.height));
        OffscreenRun run(c.width, c.height);
        startPlay(run, c.level);
        run.runFor(0.5);
        const platform::Rectangle pieces = Layers::current()->jewels().getBounds(nullptr);
        ASSERT_FALSE(pieces.isEmpty());
        Layers& layers = *Layers::current();
        auto settings = std::dynamic_pointer_cast<platform::Container>(layers.settings().getChildAt(0));
        ASSERT_TRUE(settings);
        auto ui = view().gui()->hud().ui();
        auto minimap = std::dynamic_pointer_cast<platform::Container>(ui->getChildByName("minimap"));
        ASSERT_TRUE(minimap);
        for (const auto& button : {settings->getChildByName("settingsOnBtn"), minimap->getChildByName("mapBtn")}) {
            ASSERT_TRUE(button);
            const platform::Rectangle r = button->getBounds(nullptr);
            EXPECT_TRUE(pieces.intersection(r).isEmpty())
                << button->name() << " at (" << r.x << ", " << r.y << ") over the pieces from (" << pieces.x << ", "
                << pieces.y << ")";
        }
        if (c.width < c.height) continue; // portrait moves the dial out of view on some levels
        auto top = std::dynamic_pointer_cast<platform::Container>(ui->getChildByName("topBar"));
        ASSERT_TRUE(top);
        const platform::Rectangle gear = top->getChildByName("BackGear")->getBounds(nullptr);
        for (int32_t n = 1; n <= 3; ++n) {
            auto star = top->getChildByName("star_" + std::to_string(n) + "_container");
            ASSERT_TRUE(star);
            const platform::Rectangle r = star->getBounds(nullptr);
            const double dx = r.x + r.width / 2 - (gear.x + gear.width / 2);
            const double dy = r.y + r.height / 2 - (gear.y + gear.height / 2);
            EXPECT_GE(std::hypot(dx, dy), (gear.width + r.width) / 2) << "star " << n << " sits on the dial's gear";
        }
    }
}

// The top bar of each mode stands whole in the window, upright as in landscape, with its goal box where the mode
// has one; a six-figure score keeps clear of the gear and the clock face beside it.
TEST_F(LevelHudTest, TheTopBarStandsWholeInEitherWindowAndItsScoreClearsTheClock) {
    for (const auto& [width, height] : {std::pair{1136, 640}, std::pair{640, 1136}}) {
        for (int32_t level : {1, 7, 9, 19, 28}) {
            SCOPED_TRACE("level " + std::to_string(level) + " at " + std::to_string(width) + "x" + std::to_string(height));
            OffscreenRun run(width, height);
            startPlay(run, level);
            HudView& hud = view().gui()->hud();
            hud.setScore(186600);
            run.runFor(0.5);
            auto top = std::dynamic_pointer_cast<platform::Container>(hud.ui()->getChildByName("topBar"));
            ASSERT_TRUE(top);
            const std::vector<ShownPart> parts = shownParts(*top);
            ASSERT_GT(parts.size(), 10u);
            for (const ShownPart& part : parts) {
                EXPECT_GE(part.bounds.x, -0.5) << part.path;
                EXPECT_LE(part.bounds.x + part.bounds.width, width + 0.5) << part.path << " runs past the window";
            }
            const bool goalBox = level == 7 || level == 19 || level == 28;
            EXPECT_EQ(std::any_of(parts.begin(), parts.end(), [](const ShownPart& p) {
                          return p.path.find("extramodesBackground") != std::string::npos;
                      }), goalBox);
            const auto score = std::find_if(parts.begin(), parts.end(), [](const ShownPart& p) {
                return p.path.find("scoreText_efct") != std::string::npos;
            });
            ASSERT_NE(score, parts.end());
            for (const char* beside : {"clockBackground_Anim", "scoreGear_Anim"}) {
                const platform::Rectangle r = top->getChildByName(beside)->getBounds(nullptr);
                EXPECT_FALSE(overlaps(score->bounds, r, 0)) << "the score touches " << beside;
            }
        }
    }
}

} // namespace
} // namespace zarrow::test
