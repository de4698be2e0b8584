/*
 * Drives the widgets around the map (lives and their gauge, flying stars, star counter, settings
 * panel) on a small HUD parsed from a JSON layout. Stats go in through onStatsRefreshed() or
 * reset(), touches through tap(), and the results are read from the clips' frames, texts, alpha
 * and visibility. Most tests answer the widgets from a scripted logic facade; one uses the real
 * offline facade so that a life is regained over simulated time. A test that installs its own
 * facade does so before it first asks for the HUD, since the HUD is attached to the UI holder
 * current at that moment.
 */
#include "MapHudLayout.h"
#include "platform/device/UrlOpener.h"
#include "platform/device/Settings.h"
#include "support/AnalyticsProbe.h"
#include "UiFixture.h"

#include "BasicController.h"
#include "ScreenBlocker.h"
#include "foundation/Assets.h"
#include "loading/AtlasPack.h"
#include "loading/Loader.h"
#include "platform/device/LoaderQueue.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "logic/concrete/offline/entities/Account.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"
#include "services/MailSupportSender.h"
#include "services/ZarrowTracker.h"
#include "ui/CloseScreenEvent.h"
#include "ui/Map/HeartsBar.h"
#include "ui/Map/LivesDisplay.h"
#include "ui/Map/MapSettingsPanel.h"
#include "ui/Map/MapStarsMover.h"
#include "ui/Map/QuorShotsWidget.h"
#include "ui/MessagePopup.h"
#include "ui/QuorMinigameScreen.h"
#include "ui/StackScreens.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameSprite.h"

#include <cmath>

namespace zarrow::test {
namespace {

// nextLife is the number of seconds already gone in the current interval, not those left: 0 of
// 1200 shows as 20:00. The parameters are ordered by how often tests set them, so they differ from
// the constructor's order, where stars and total come before hearts.
StatsVO statsWith(int32_t hearts, int32_t nextLife, int32_t interval = 1200, int32_t stars = 0, int32_t total = 30,
                  int32_t shots = 0, int32_t lastStars = 0) {
    return StatsVO(1, "pellanland", stars, total, hearts, nextLife, interval, 0, lastStars, shots, false, 1, 18, "",
                   0, {});
}

// A HUD built from the small layout, in the UI holder, over the scripted facade.
class MapWidgetsTest : public UiFixture {
protected:
    // Built on first use, in the UI holder of the facade the test installed by then.
    platform::Container& hud() {
        if (!m_hud) {
            m_atlas = widgetAtlas();
            m_node = platform::ObjectValue::parse(mapHudJson());
            // The cast isn't checked at run time, so the root of the layout must be a Container.
            m_hud = std::static_pointer_cast<platform::Container>(ClipParser::parseFromObject(m_node, m_atlas.get()));
            Zarrow::i().uiHolder()->addChild(m_hud);
        }
        return *m_hud;
    }
    void TearDown() override {
        // Stays null in tests that never ask for the HUD. It is disposed before the base fixture
        // tears down the display it hangs in.
        if (m_hud) m_hud->dispose();
        UiFixture::TearDown();
    }
    std::shared_ptr<platform::DisplayObject> part(const std::string& path) {
        return ClipParser::getChildByPath(hud(), path);
    }
    static double degrees(const platform::DisplayObject& o) { return o.rotation() * 180 / M_PI; }

    // Declared before m_hud and therefore destroyed after it, so the atlas and the parsed layout
    // are still there when this fixture lets go of the HUD.
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    platform::ObjectValue m_node;
    std::shared_ptr<platform::Container> m_hud;
};

TEST_F(MapWidgetsTest, TheGaugeTurnsFromEachHeartCountsBaseBySweepShareOfTheInterval) {
    struct Case {
        int32_t hearts, progress, interval;
        double degrees;
    };
    // The angle is the heart count's base less its sweep times progress / interval. Five hearts
    // start at 20 with a sweep of 20, so 600 of 1200 gives 10. Progress is held between 0 and the
    // interval: 5000 counts as 1200 and turns two hearts from 125 to 90, and -50 counts as 0.
    // Counts outside 0 to 5 give 0, and an interval of 0 gives the plain base instead of dividing
    // by it.
    for (const Case& c : {Case{0, 0, 1200, 180}, Case{0, 600, 1200, 170}, Case{0, 1200, 1200, 160},
                          Case{3, 1200, 1200, 55}, Case{4, 1200, 1200, 17}, Case{5, 0, 1200, 20},
                          Case{5, 600, 1200, 10}, Case{7, 600, 1200, 0}, Case{-1, 600, 1200, 0},
                          Case{2, 5000, 1200, 90}, Case{2, -50, 1200, 125}, Case{5, 0, 0, 20}}) {
        EXPECT_DOUBLE_EQ(HeartsBar::angleFor(c.hearts, c.progress, c.interval), c.degrees)
            << c.hearts << " hearts, " << c.progress << "/" << c.interval;
    }
    auto bar = part("Hearts_bar");
    HeartsBar gauge(bar);
    EXPECT_FALSE(bar->visible()) << "hidden until the first update";
    // Centred so that the clip turns about its middle rather than its left edge.
    EXPECT_DOUBLE_EQ(bar->pivotX(), bar->width() / 2);
    gauge.update(1, 300, 1200);
    EXPECT_TRUE(bar->visible());
    // One heart starts at 160 with a sweep of 35, and 300 of 1200 is a quarter: 160 - 8.75 =
    // 151.25.
    EXPECT_NEAR(degrees(*bar), 160 - 0.25 * 35, 1e-9);
    EXPECT_EQ(bar->x(), gauge.posX());
}

TEST_F(MapWidgetsTest, TheLivesShowTheirHeartsTheGaugeAndTheCountdownOnlyWhileLivesAreMissing) {
    LivesDisplay lives(hud(), nullptr);
    // No hearts is shown by alpha 0, since the clip's frame follows the heart count and frames
    // start at 1.
    lives.onStatsRefreshed(statsWith(0, 0));
    EXPECT_EQ(lives.hearts()->alpha(), 0) << "no heart shown";
    EXPECT_NEAR(degrees(*lives.heartsBar()->sprite()), 180, 1e-9);
    EXPECT_EQ(lives.timeLabel()->alpha(), 1);
    EXPECT_EQ(lives.timeLeft()->text(), "20:00");
    EXPECT_TRUE(lives.stepPending());

    // Five is the full count: the label is hidden and no further step is scheduled.
    lives.onStatsRefreshed(statsWith(5, 0));
    EXPECT_EQ(lives.timeLabel()->alpha(), 0);
    EXPECT_FALSE(lives.stepPending()) << "full lives start no step";
    EXPECT_EQ(lives.hearts()->currentFrame(), 5);
    lives.refreshHearts();
    runFor(3);
    EXPECT_FALSE(lives.stepPending()) << "a refresh with full lives and no step pending does nothing further";

    // More than five hearts still count as full. The frame stops at 6 and the gauge goes to 0.
    lives.onStatsRefreshed(statsWith(8, 0));
    EXPECT_EQ(lives.hearts()->currentFrame(), 6) << "the clip's last frame";
    EXPECT_NEAR(degrees(*lives.heartsBar()->sprite()), 0, 1e-9);

    // An hour and more shows the minutes within the hour.
    LivesDisplay fresh(hud(), nullptr);
    // 3725 s is 62 min 5 s, and 62 modulo 60 leaves 2 minutes.
    fresh.onStatsRefreshed(statsWith(2, 0, 3725));
    EXPECT_EQ(fresh.timeLeft()->text(), "02:05");
}

// The real offline facade over the fixture's stores: the account's lives and their timer.
class LivesOnTheClockTest : public MapWidgetsTest {
protected:
    // The member initialiser has already made the facade when SetUp runs, and the test works on
    // this same object.
    std::shared_ptr<LogicFacade> makeLogic() override { return m_offline; }
    // The display steps first and the facade after it, so a request made during the frame can be
    // handled by the update that follows.
    void frameWithLogic(double dt) {
        frame(dt);
        m_offline->update();
    }
    std::shared_ptr<OfflineLogicFacade> m_offline = std::make_shared<OfflineLogicFacade>();
};

TEST_F(LivesOnTheClockTest, ALifeComesBackAfterTwentyMinutesAndTheCountdownStops) {
    Account& account = m_offline->account();
    account.setLives(4);
    // The time towards the next life is counted from this stamp. Set to the present, it starts the
    // countdown at the full 20 minutes.
    account.setLastLiveTimestamp(static_cast<double>(platform::Clock::i().wallTimeMs()));
    std::vector<int32_t> applied;
    LivesDisplay lives(hud(), [&](const StatsVO& s) { applied.push_back(s.hearts()); });
    std::optional<StatsVO> first;
    m_offline->getStats("Vellumar", [&](const StatsVO& s) { first = s; });
    // One frame with the facade's update is enough for getStats() to have answered.
    frameWithLogic(FRAME);
    ASSERT_TRUE(first);
    lives.onStatsRefreshed(*first);
    EXPECT_EQ(lives.timeLeft()->text(), "20:00");
    for (int s = 0; s < 600; ++s) frameWithLogic(1);
    EXPECT_EQ(lives.timeLeft()->text(), "10:00");
    EXPECT_EQ(applied.back(), 4);
    // 600 + 602 s is just past the 1200 s interval. The spare seconds leave room for the display
    // to ask again at the end and for the answer to arrive.
    for (int s = 0; s < 602; ++s) frameWithLogic(1);
    EXPECT_EQ(applied.back(), 5) << "the re-read at the end of the interval brought the life";
    EXPECT_EQ(lives.timeLabel()->alpha(), 0);
    EXPECT_FALSE(lives.stepPending());
    EXPECT_EQ(account.lives(), 5);
}

TEST_F(MapWidgetsTest, ATimerBeyondItsIntervalReReadsAtOnceAndForcesOnlineUntilToldOtherwise) {
    // Records whether each read is forced online and never calls back, so the display gets new
    // stats only when the test passes them in.
    struct Recording : ScriptedLogic {
        std::vector<bool> reads;
        void getStats(const std::string&, StatsCallback, LogicOptions options) override {
            reads.push_back(options.forceOnline);
        }
    };
    auto logic = std::make_shared<Recording>();
    Zarrow::i().init(m_root, logic, nullptr);
    LivesDisplay lives(hud(), nullptr);
    lives.onStatsRefreshed(statsWith(3, 1500));
    EXPECT_EQ(logic->reads, std::vector<bool>{false}) << "the first step re-reads at once";
    // 1500 is cut to the interval's 1200. With the read still unanswered no step is pending, so
    // the display doesn't keep asking.
    EXPECT_EQ(lives.newLifeTime(), 1200);
    EXPECT_FALSE(lives.stepPending());

    lives.refreshHearts(true);
    // One second before the end of the interval, so the 2.5 s below carry the timer over it.
    lives.onStatsRefreshed(statsWith(3, 1199));
    runFor(2.5, 0.5);
    lives.onStatsRefreshed(statsWith(3, 1199));
    runFor(2.5, 0.5);
    // Both later reads are forced: the flag set by refreshHearts(true) isn't used up by the first
    // of them. The call without an argument below clears it.
    EXPECT_EQ(logic->reads, (std::vector<bool>{false, true, true}));
    lives.refreshHearts();
    lives.onStatsRefreshed(statsWith(3, 1199));
    runFor(1.5, 0.5);
    EXPECT_EQ(logic->reads.back(), false);

    const size_t reads = logic->reads.size();
    lives.dispose();
    // A progress of 1500 made a live display read at once above, so an unchanged count shows that
    // dispose() cut it off.
    lives.onStatsRefreshed(statsWith(3, 1500));
    runFor(2, 0.5);
    EXPECT_EQ(logic->reads.size(), reads) << "a disposed display ignores late stats";
}

TEST_F(MapWidgetsTest, StarsLeaveHalfASecondApartAndTheLastLandingCompletesOnce) {
    {
        // Without the star picture no star flies and a flight ends at once.
        MapStarsMover none;
        int done = 0;
        // Has to run before the star texture is registered further down, as this case depends on
        // its absence.
        none.displayStars(2, {0, 0}, {100, 100, 20, 20}, [&] { ++done; });
        EXPECT_EQ(done, 1);
    }
    // The first half fits 2 * t * t: 0.25 gives 0.125 and 0.5 gives 0.5.
    EXPECT_DOUBLE_EQ(MapStarsMover::ease(0.25), 0.125);
    EXPECT_DOUBLE_EQ(MapStarsMover::ease(0.5), 0.5);
    EXPECT_DOUBLE_EQ(MapStarsMover::ease(1), 1);

    Assets::registerTextureImage(MapStarsMover::STAR_TEXTURE, platform::Bitmap(20, 20, 0xffffe000));
    for (int32_t count : {1, 3}) {
        MapStarsMover mover;
        // Three images exist whatever the count; starsData() holds only the stars in flight.
        ASSERT_EQ(mover.starImages().size(), 3u);
        double landedAt = -1;
        double t = 0;
        int completions = 0;
        mover.displayStars(count, {100, 500}, {900, 20, 40, 40}, [&] {
            ++completions;
            // t is raised after the loop body, so this is the time at the start of the landing
            // frame, one frame early. The tolerance below covers that.
            landedAt = t;
        });
        EXPECT_EQ(mover.starsData().size(), static_cast<size_t>(count));
        double largest = 0;
        // Runs on past the last landing, so that a second completion would be counted.
        for (; t < 3; t += FRAME) {
            frame();
            mover.update(FRAME);
            largest = std::max(largest, mover.starImages()[0]->scaleX());
        }
        EXPECT_NEAR(largest, 1.0, 0.05) << "full size in the middle of the way";
        EXPECT_EQ(completions, 1);
        // A flight takes about 1 s. With three stars the last leaves after 2 * 0.5 = 1 s and lands
        // at about 2 s.
        EXPECT_NEAR(landedAt, count == 1 ? 1.0 : 2.0, 0.15) << count << " stars";
        EXPECT_TRUE(mover.starsData().empty());
        for (const auto& star : mover.starImages()) EXPECT_EQ(star->parent(), nullptr);
    }
}

TEST_F(MapWidgetsTest, TheStarCounterCountsInTheFlyingStarsAndOffersTheHostOnceEnoughAreThere) {
    auto social = m_logic->platformFacade;
    QuorShotsWidget widget(hud(), nullptr);
    widget.reset(12, 30, 1, 3);
    EXPECT_EQ(widget.counterHolderText(), "") << "nothing changes before the intro enables resets";
    widget.enableReset();

    // Off the social network: the connect panel, no counter change.
    widget.reset(12, 30, 1, 3);
    EXPECT_TRUE(widget.connectPanel()->visible());
    EXPECT_TRUE(widget.connectBtn()->visible());

    social->connected = true;
    widget.reset(12, 30, 1, 3);
    EXPECT_FALSE(widget.connectPanel()->visible());
    // The last three stars are still flying, so the counter starts at 12 - 3 = 9 and
    // onStarArrived(3) brings it to 12. The connection is read during reset(), which is why the
    // same values are passed again after connecting.
    EXPECT_EQ(widget.counterHolderText(), "09/30");
    EXPECT_FALSE(widget.face()->visible());
    EXPECT_EQ(widget.counter()->currentFrame(), 1);
    widget.onStarArrived(3);
    EXPECT_EQ(widget.counterHolderText(), "12/30");

    widget.reset(30, 30, 2, 3);
    EXPECT_EQ(widget.counterHolderText(), "27/30");
    // 27 + 3 reaches the total of 30, which replaces the counter with the face. The wait gives the
    // change time to finish.
    widget.onStarArrived(3);
    runFor(1);
    EXPECT_TRUE(widget.face()->visible());
    EXPECT_EQ(widget.counter()->currentFrame(), 2);
    EXPECT_EQ(widget.shotsText(), "2");
    EXPECT_EQ(widget.doors()->currentFrame(), QuorShotsWidget::DOORS_OPENED_FRAME);

    widget.reset(45, 30, 4);
    EXPECT_TRUE(widget.face()->visible()) << "already at the total: the shots at once";
    // Numbers are padded to two digits but not cut, so 123 keeps all three.
    EXPECT_EQ(QuorShotsWidget::counterText(7, 30), "07/30");
    EXPECT_EQ(QuorShotsWidget::counterText(123, 5), "123/05");
}

TEST_F(MapWidgetsTest, ATapOfferlineWarnsAndOnlineWithShotsOpensOneVisitUntilTheCouponsCome) {
    startAnalytics();
    struct Online : ScriptedLogic {
        bool online = false;
        ObjectCallback coupons;
        bool connected() const override { return online; }
        // Keeps the callback instead of answering, so the test decides when the visit's coupons
        // arrive.
        void getQuorCouponCodes(const std::string&, ObjectCallback callback) override { coupons = std::move(callback); }
    };
    auto logic = std::make_shared<Online>();
    Zarrow::i().init(m_root, logic, nullptr);
    // The minigame's scene comes from the map pack.
    auto pack = platform::LoaderQueue::make("mapPack");
    MapAtlasPack::i().queueAssets(*pack);
    bool loaded = false;
    Loader loader(false);
    loader.load(pack, [&] { loaded = true; }, false);
    for (int i = 0; i < 20 && !loaded; ++i) frame();
    ASSERT_TRUE(loaded);
    // Registered only after the loader has reported the pack as complete, because the scene is
    // taken from it.
    MapAtlasPack::i().registerAtlas(nullptr);
    runFor(1);
    QuorShotsWidget widget(hud(), nullptr);
    widget.enableReset();
    logic->platformFacade->connected = true;
    widget.reset(40, 30, 2);

    tap(*widget.face());
    EXPECT_EQ(MessagePopup::openCount(), 1) << "offline, even with shots";
    // Cleared so that no popup lies over the face for the next taps.
    MessagePopup::disposeAll();

    logic->online = true;
    logic->platformFacade->connected = false;
    tap(*widget.face());
    EXPECT_EQ(QuorMinigameScreen::current(), nullptr) << "not on the social network";
    // Now all three conditions hold: logic online, social network connected and a shot available.
    logic->platformFacade->connected = true;
    tap(*widget.face());
    ASSERT_NE(QuorMinigameScreen::current(), nullptr);
    EXPECT_TRUE(widget.visitUnderway());
    auto* screen = QuorMinigameScreen::current();
    tap(*widget.face());
    EXPECT_EQ(QuorMinigameScreen::current(), screen) << "one visit at a time";
    EXPECT_FALSE(logic->coupons) << "the minigame asks once it is built, 0.2 s after the tap";
    runFor(0.25);
    ASSERT_TRUE(logic->coupons);
    logic->coupons(platform::ObjectValue::parse(
        R"({"canPlay":true,"stars":10,"minStarsForQuorShot":30,"newShotCount":1,"coupons":["a","b"]})"));
    // The visit ends with the answer, although the minigame screen is still open.
    EXPECT_FALSE(widget.visitUnderway());
    EXPECT_EQ(widget.counterHolderText(), "10/30");
    const auto visit = lastAnalyticsEvent("visitedOmbrast");
    EXPECT_EQ(visit["customParams"]["starsRequired"], 40);
    EXPECT_EQ(visit["eventParams"]["totalBoostsGained"], 2);

    // Both connections stay up, so the missing shot is the only thing left to stop the last tap.
    widget.reset(10, 30, 0);
    screen->forceClose();
    runFor(15);
    ASSERT_EQ(QuorMinigameScreen::current(), nullptr);
    tap(*widget.face());
    EXPECT_EQ(QuorMinigameScreen::current(), nullptr) << "no shot, no visit";
}

class SettingsPanelTest : public MapWidgetsTest {
protected:
    void SetUp() override {
        MapWidgetsTest::SetUp();
        // The panel's toggles work on this shared manager, so it must exist before a test builds a
        // panel.
        SfxMgr::init();
    }
    struct Sounds : ScriptedLogic {
        std::vector<std::string> saved;
        void setSoundData(const std::string& music, const std::string& effects, Callback) override {
            saved.push_back(music + " " + effects);
        }
    };
    void open(MapSettingsPanel& panel) {
        tap(*ClipParser::getChildByPath(*panel.panel(), "settingsOnBtn"));
        runFor(0.5);
        // An ASSERT leaves only this helper; the calling test carries on after a failure here.
        ASSERT_EQ(panel.state(), MapSettingsPanel::State::Open);
    }
    std::shared_ptr<platform::DisplayObject> openPart(MapSettingsPanel& panel, const char* name) {
        return ClipParser::getChildByPath(*panel.panel(), name);
    }
};

TEST_F(SettingsPanelTest, OpensOnceClosesOnTheBackKeyAndIgnoresTouchesWhileMoving) {
    MapSettingsPanel panel(hud());
    // Opening plays the clip from frame 1 to 5 and closing from 5 to 9, after which it is put back
    // to frame 1.
    EXPECT_EQ(panel.closedFrame(), 1);
    EXPECT_EQ(panel.openFrame(), 5);
    EXPECT_EQ(panel.finishFrame(), 9);
    // The caller places both clips. The blocker goes in first so that it lies under the panel and
    // leaves its buttons reachable.
    hud().addChild(panel.blocker());
    hud().addChild(panel.panel());
    EXPECT_FALSE(panel.blocker()->visible());
    tap(*openPart(panel, "settingsOnBtn"));
    EXPECT_TRUE(panel.busy());
    panel.open();
    EXPECT_EQ(panel.state(), MapSettingsPanel::State::Opening) << "a touch while opening is ignored";
    runFor(0.5);
    ASSERT_EQ(panel.state(), MapSettingsPanel::State::Open);
    EXPECT_TRUE(panel.blocker()->visible());
    EXPECT_EQ(StackScreens::i().stackScreens(), std::vector<std::string>{"mapSettings"});

    CloseScreenEvent back(CloseScreenEvent::CLOSE_EVENT);
    BasicController::getInstance().dispatchEvent(back);
    EXPECT_EQ(panel.state(), MapSettingsPanel::State::Closing);
    // The entry is removed when closing starts, not when it ends, so a second back key during the
    // animation isn't spent on this panel.
    EXPECT_TRUE(StackScreens::i().stackScreens().empty()) << "the back key finds nothing else to close";
    runFor(0.7);
    EXPECT_EQ(panel.state(), MapSettingsPanel::State::Closed);
    EXPECT_FALSE(panel.blocker()->visible());
    EXPECT_EQ(panel.panel()->currentFrame(), panel.closedFrame());
}

TEST_F(SettingsPanelTest, ClosingEndsEvenWhenTheClipRunsOutBeforeAStepSeesTheLastLabel) {
    MapSettingsPanel panel(hud());
    hud().addChild(panel.blocker());
    hud().addChild(panel.panel());
    open(panel);
    tap(*openPart(panel, "closeSettingsBtn"));
    ASSERT_EQ(panel.state(), MapSettingsPanel::State::Closing);
    // The clip's own playing runs it past its last frame in one long frame of the display.
    m_engine->advanceTime(2);
    EXPECT_EQ(panel.state(), MapSettingsPanel::State::Closed);
    EXPECT_FALSE(panel.blocker()->visible());
    // Opening once more shows that the end of the clip also made the panel ready for use.
    open(panel);
}

TEST_F(SettingsPanelTest, TheTogglesShowTheSettingsCrosswiseAndStoreThem) {
    auto logic = std::make_shared<Sounds>();
    Zarrow::i().init(m_root, logic, nullptr);
    // Opposite values make the pairing visible: the musicBtn pair follows soundEnabled() and the
    // soundBtn pair follows musicEnabled().
    SfxMgr::i()->enableSound(false);
    SfxMgr::i()->enableMusic(true);
    MapSettingsPanel panel(hud());
    hud().addChild(panel.blocker());
    hud().addChild(panel.panel());
    open(panel);
    EXPECT_TRUE(openPart(panel, "musicOffBtn")->visible());
    EXPECT_TRUE(openPart(panel, "soundBtn")->visible());
    EXPECT_FALSE(openPart(panel, "musicBtn")->visible());
    EXPECT_FALSE(openPart(panel, "soundOffBtn")->visible());
    tap(*openPart(panel, "musicOffBtn"));
    EXPECT_TRUE(SfxMgr::i()->soundEnabled());
    EXPECT_TRUE(openPart(panel, "musicBtn")->visible());
    tap(*openPart(panel, "soundBtn"));
    EXPECT_FALSE(SfxMgr::i()->musicEnabled());
    // Each toggle stores both settings, music first. Turning sound on gives "on on", then turning
    // music off gives "off on".
    EXPECT_EQ(logic->saved, (std::vector<std::string>{"on on", "off on"}));

    // The mail link takes its address from this setting, so it is set before the first tap.
    platform::Settings::i().set(MailSupportSender::SUPPORT_ADDRESS_SETTING, "help@zarrow.test");
    platform::UrlOpenerScripted* opened = m_links;
    tap(*openPart(panel, "supportBtn"));
    tap(*openPart(panel, "supportBtn"));
    ASSERT_EQ(opened->opened().size(), 1u) << "a second mail within 3 s is ignored";
    // rfind() with position 0 matches only at the start, so this is a prefix test and the mail
    // body is left open.
    EXPECT_EQ(opened->opened()[0].rfind("mailto:help@zarrow.test?subject=Zarrow%20Game%20Feedback&body=", 0), 0u);

    panel.dispose();
    EXPECT_TRUE(StackScreens::i().stackScreens().empty());
    // The panel listened for this event while open. Nothing is checked afterwards: the step passes
    // if the event is handled with the panel already disposed.
    CloseScreenEvent back(CloseScreenEvent::CLOSE_EVENT);
    BasicController::getInstance().dispatchEvent(back);
}

} // namespace
} // namespace zarrow::test
