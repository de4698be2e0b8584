// The screens around a level as a player meets them in the running game (offline, on in-memory stores): out of
// lives at the lose screen, the achievement toast over the level, a win returning to the map, and lives coming back
// on the clock while the map is up.
#include "LevelFixture.h"
#include "ui/Story/BookLevelScreen.h"

#include "gameplay/core/View/Board/EndGame/EndGameVisualizer.h"
#include "gameplay/core/View/Board/EndGame/LoseLevelView.h"
#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "gameplay/core/View/Board/EndGame/VisualPriceManager.h"
#include "logic/PIOPayments.h"
#include "logic/StoreItem.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "platform/display/DisplayEngine.h"
#include "platform/core/Clock.h"
#include "progress/AchivementType.h"
#include "ui/DualScreenHelper.h"
#include "ui/GetLivesScreen.h"
#include "ui/Map/LevelsLayer.h"
#include "ui/Map/LivesDisplay.h"
#include "ui/Map/Map.h"
#include "ui/Map/MapLevel.h"
#include "ui/Map/MapScreen.h"
#include "ui/UIFacade.h"
#include "uiparser/FrameSprite.h"
#include "foundation/Assets.h"
#include "ui/MessagePopup.h"
#include "ui/PregameModeWidget.h"
#include "ui/NotificationAchivementScreen.h"

namespace zarrow::test {
namespace {

// The store a purchase test runs: prices at once, a purchase waits for the test.
class TestStore : public PIOPayments {
public:
    std::vector<std::string> bought;
    std::function<void()> complete;
    void buyItem(const StoreItem& item, std::function<void()> onComplete, std::function<void()>, bool) override {
        bought.push_back(item.id());
        complete = std::move(onComplete);
    }
    void getItemPriceStr(const StoreItem&, std::function<void(const std::string&)> callback) override { callback("0,89 €"); }
};

// The player's own account, answered as by a game with a server and a store.
class StoreFacade : public OfflineLogicFacade {
public:
    std::shared_ptr<TestStore> store = std::make_shared<TestStore>();
    bool online = false;
    bool connected() const override { return online; }
    std::shared_ptr<PIOPayments> payments() const override { return store; }
};

class AroundTheLevelTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // A player who has passed the start menu: the map itself comes up.
        UIFacade::setShowPreMapMenu(true);
    }
    static Account& account() { return dynamic_cast<OfflineLogicFacade&>(*Zarrow::i().playerIO()).account(); }
    static platform::ManualClock& clock() { return dynamic_cast<platform::ManualClock&>(platform::Clock::i()); }
    static bool isAncestor(const platform::DisplayObject& holder, const platform::DisplayObject* child) {
        for (; child; child = child->parent())
            if (child == &holder) return true;
        return false;
    }
    // The lose screen of a plain loss, faded in with its buttons listening.
    LoseLevelView* lose(OffscreenRun& run) {
        view().displayLoseAnimation(21500, 0, 0, "Moves");
        LoseLevelView* shown = nullptr;
        EXPECT_TRUE(run.runUntil([&] {
            shown = view().endGamevisualizer()->loseLevelView();
            return shown && shown->built() && shown->ui()->alpha() >= 1;
        }, 3));
        run.runFor(0.2);
        return shown;
    }
    // The map screen once it is built and shown.
    static MapScreen* shownMap() {
        UIFacade* ui = Zarrow::i().uiFacade();
        MapScreen* map = onMap() && ui ? ui->mapScreen() : nullptr;
        return map && map->map() && map->lives() ? map : nullptr;
    }
    static bool enabled(DualScreenHelper& h, const char* path) {
        auto button = std::dynamic_pointer_cast<FrameButton>(h.get(path));
        return button && button->enabled();
    }
};

// No life left: Retry keeps the level and its lose screen and asks for lives; on this build (no store, no server)
// that is the no-connection notice. Cancel gives the lose screen back with nothing spent.
TEST_F(AroundTheLevelTest, OutOfLivesAtTheLoseScreenAsksForLivesAndCancelGivesTheScreenBack) {
    OffscreenRun run;
    startPlay(run, 1);
    account().setLives(0);
    account().setLastLiveTimestamp(static_cast<double>(clock().wallTimeMs()));
    LoseLevelView* screen = lose(run);
    ASSERT_NE(screen, nullptr);

    click(screen->helper()->get("retryBtn"));
    run.runFor(0.5);
    auto notice = GetLivesScreen::priceConnectionPopup();
    ASSERT_NE(notice, nullptr) << "asks for lives";
    EXPECT_EQ(notice->text(), "Connect Fail to Server.");
    EXPECT_TRUE(notice->shown());
    EXPECT_TRUE(levelAlive());
    EXPECT_EQ(view().endGamevisualizer()->loseLevelView(), screen) << "the lose screen stays behind it";
    EXPECT_FALSE(enabled(*screen->helper(), "keepPlayingBtn")) << "no purchase while lives are asked for";
    EXPECT_EQ(account().lives(), 0);

    click(notice->cancelBtn());
    run.runFor(0.5);
    EXPECT_EQ(GetLivesScreen::priceConnectionPopup(), nullptr);
    EXPECT_FALSE(GetLivesScreen::isDisplaying());
    EXPECT_TRUE(enabled(*screen->helper(), "keepPlayingBtn")) << "declined: the lose screen is back";
    EXPECT_EQ(account().lives(), 0);

    // Asked again, the notice's own Retry finds no server either and asks once more; a second Retry tap on the lose
    // screen while it is up opens no second one.
    click(screen->helper()->get("retryBtn"));
    run.runFor(0.5);
    notice = GetLivesScreen::priceConnectionPopup();
    ASSERT_NE(notice, nullptr);
    click(screen->helper()->get("retryBtn"));
    run.runFor(0.5);
    EXPECT_EQ(MessagePopup::openCount(), 1);
    click(notice->retryBtn());
    run.runFor(1);
    auto again = GetLivesScreen::priceConnectionPopup();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(MessagePopup::openCount(), 1);
    click(again->cancelBtn());
    run.runFor(0.5);
    EXPECT_TRUE(enabled(*screen->helper(), "keepPlayingBtn"));
    EXPECT_EQ(account().lives(), 0);
    EXPECT_TRUE(levelAlive());
}

// With a store: Retry with no life left opens the out-of-lives screen on the level's own layer, over the lose
// screen; a bought refill reaches the lives, the screen closes and the level is played again.
TEST_F(AroundTheLevelTest, OutOfLivesInALevelWithAStoreBuysARefillAndReplays) {
    OffscreenRun run;
    ASSERT_TRUE(run.runUntil(shownMap, 10));
    auto facade = std::make_shared<StoreFacade>();
    Zarrow::i().init(std::dynamic_pointer_cast<platform::Container>(platform::DisplayEngine::current()->root()), facade,
                     nullptr);
    Zarrow::i().displayMap();
    ASSERT_TRUE(run.runUntil(shownMap, 10));
    facade->account().setLives(0);
    facade->account().setLastLiveTimestamp(static_cast<double>(clock().wallTimeMs()));
    bool read = false;
    facade->getStats(Zarrow::i().book(), [&](const StatsVO&) { read = true; });
    ASSERT_TRUE(run.runUntil([&] { return read; }, 2));
    ASSERT_EQ(Zarrow::i().totalLifes(), 0);
    startPlay(run, 1);
    LoseLevelView* screen = lose(run);
    ASSERT_NE(screen, nullptr);

    // The connection comes up while the level is played.
    facade->online = true;
    click(screen->helper()->get("retryBtn"));
    ASSERT_TRUE(run.runUntil([] { return GetLivesScreen::current() && GetLivesScreen::current()->buttonsAttached(); }, 2));
    GetLivesScreen& lives = *GetLivesScreen::current();
    EXPECT_TRUE(isAncestor(Layers::current()->ingameUI(), lives.layout().get())) << "on the level's layer";
    EXPECT_EQ(lives.price(), "0,89 €");
    EXPECT_EQ(view().endGamevisualizer()->loseLevelView(), screen);

    click(lives.helper()->get("BuyMoreLivesBtn"));
    ASSERT_EQ(facade->store->bought, std::vector<std::string>{StoreItem::LIVES.id()});
    ASSERT_NE(lives.confirmation(), nullptr);
    EXPECT_EQ(lives.confirmation()->text(), "Making Request...");
    // The store delivers: the account holds the refill, then the purchase answers.
    facade->account().setLives(5);
    facade->store->complete();
    // The replay loads the level as it was loaded first.
    facade->online = false;
    ASSERT_TRUE(run.runUntil([] { return !GetLivesScreen::isDisplaying(); }, 3)) << "closes once the lives are there";
    EXPECT_EQ(Zarrow::i().totalLifes(), 5);
    ASSERT_TRUE(run.runUntil([] { return levelAlive() && controller().controllerActive(); }, 20)) << "replayed";
    EXPECT_EQ(view().endGamevisualizer()->loseLevelView(), nullptr);
}

// An achievement earned in a level: its toast shows on the level's own layer, keeps 3 s, fades and goes; the account
// keeps the achievement.
TEST_F(AroundTheLevelTest, AnAchievementToastShowsOverTheLevelAndGoes) {
    OffscreenRun run;
    startPlay(run, 1);
    const std::string id = AchivementType::USE_ALL_BOOSTERS_AND_FAIL;
    ASSERT_TRUE(AchivementType::setCompleteAchievement(id, true));
    ASSERT_TRUE(run.runUntil([] {
        auto* toast = NotificationAchivementScreen::current();
        return toast && toast->layout() && toast->layout()->alpha() >= 1;
    }, 3)) << "the toast shows";
    NotificationAchivementScreen* toast = NotificationAchivementScreen::current();
    EXPECT_TRUE(toast->ingame());
    EXPECT_EQ(toast->achivementID(), id);
    ASSERT_NE(Layers::current(), nullptr);
    EXPECT_TRUE(isAncestor(Layers::current()->ingameUI(), toast->layout().get())) << "on the level's layer";
    EXPECT_TRUE(controller().controllerActive()) << "play goes on under it";
    run.runFor(NotificationAchivementScreen::SHOWN - 1);
    EXPECT_TRUE(NotificationAchivementScreen::displaying());
    ASSERT_TRUE(run.runUntil([] { return !NotificationAchivementScreen::displaying(); }, 2)) << "and goes";
    EXPECT_EQ(NotificationAchivementScreen::current(), nullptr);

    bool found = false;
    for (const auto& region : account().getAchievements(Zarrow::i().book()))
        for (const auto& a : region["achievements"])
            if (a["type"] == id) found = a["done"].get<bool>();
    EXPECT_TRUE(found) << "the account keeps it";
}

// A win stores the level, and Continue returns to the map with its stars on the button and the next level open.
TEST_F(AroundTheLevelTest, AWinReturnsToTheMapWithItsStarsAndTheNextLevelOpen) {
    OffscreenRun run;
    startPlay(run, 1);
    // The level decodes the prizes' picture for itself: the map's copy goes with the map, and comes back with it.
    EXPECT_FALSE(Assets::atlasIsRegister(PregameModeWidget::PRIZE_ATLAS));
    ASSERT_NO_FATAL_FAILURE(winWithThreeStars(run));
    backKey();
    // The level's story comes between the win and the map.
    ASSERT_TRUE(run.runUntil([] { return BookLevelScreen::current() && BookLevelScreen::current()->layout(); }, 10));
    backKey();
    ASSERT_TRUE(run.runUntil(shownMap, 10));
    run.runFor(1);
    LevelsLayer& levels = *shownMap()->map()->levelsLayer();
    EXPECT_EQ(levels.getMapLevel(1)->starsClip()->currentFrame(), 4) << "three stars";
    EXPECT_TRUE(levels.getMapLevel(2)->enabled()) << "the next level is open";
    EXPECT_FALSE(levels.getMapLevel(3)->enabled());
    EXPECT_EQ(Zarrow::i().currentLevel(), 2);
    EXPECT_TRUE(Assets::atlasIsRegister(PregameModeWidget::PRIZE_ATLAS));
}

// Lives spent come back on the clock while the map is up, one an interval: the player leaves a lost level for the
// map with three lives, and the hearts and the account follow the clock without a tap.
TEST_F(AroundTheLevelTest, LivesComeBackOnTheClockWhileTheMapIsUp) {
    OffscreenRun run;
    startPlay(run, 1);
    const int64_t interval = static_cast<int64_t>(account().timerNewLife()) * 60 * 1000;
    account().setLives(3);
    account().setLastLiveTimestamp(static_cast<double>(clock().wallTimeMs()));
    LoseLevelView* screen = lose(run);
    ASSERT_NE(screen, nullptr);
    click(screen->helper()->get("BackToMapBtn"));
    ASSERT_TRUE(run.runUntil(shownMap, 10));
    LivesDisplay& lives = *shownMap()->lives();
    // The countdown starts once the map's intro has played.
    ASSERT_TRUE(run.runUntil([&] { return lives.hearts()->currentFrame() == 3 && lives.stepPending(); }, 5))
        << "the map reads the lives left";
    EXPECT_EQ(lives.hearts()->currentFrame(), 3);
    EXPECT_EQ(lives.timeLabel()->alpha(), 1) << "the countdown shows";
    struct Step {
        int64_t waitMs;
        int32_t hearts;
    };
    for (const Step& step : {Step{interval / 2, 3}, Step{interval / 2 + 1000, 4}, Step{interval, 5}}) {
        for (int64_t waited = 0; waited < step.waitMs; waited += 60 * 1000) {
            clock().advance(std::min<int64_t>(60 * 1000, step.waitMs - waited));
            run.runFor(OffscreenRun::FRAME);
        }
        // The countdown steps once a second of frames.
        run.runFor(1.5);
        EXPECT_EQ(lives.hearts()->currentFrame(), step.hearts) << step.waitMs;
        EXPECT_EQ(account().lives(), step.hearts);
    }
    EXPECT_EQ(lives.timeLabel()->alpha(), 0) << "full: no countdown";
}

} // namespace
} // namespace zarrow::test
