/*
 * Drives the whole map mode through Zarrow::displayMap against a scripted logic, and checks the
 * screen, its HUD, its popups and its greetings. A test sets the fields of HubLogic first, then
 * calls openMap, because the map reads them while it is built; afterwards it taps, runs frames or
 * sends bus events and looks at the widgets or at the log of calls. The scripted logic belongs to
 * the fixture and outlives each map, so tests that open several maps change its fields between
 * them and dispose Zarrow after each one. Time is simulated by frames, and many checks bracket a
 * delay by looking just before and just after it.
 */
#include "UiFixture.h"
#include "support/ZarrowTestAccess.h"

#include "logic/ScriptedBackend.h"
#include "logic/concrete/pio/messages/PIOMessagesHandler.h"
#include "platform/backend/GameMessage.h"

#include "BasicController.h"
#include "ScreenBlocker.h"
#include "SecondEvent.h"
#include "logic/AchivementsVO.h"
#include "logic/LevelSummaryVO.h"
#include "logic/StatsVO.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "services/GameServices.h"
#include "services/PushNotifications.h"
#include "foundation/SfxMgr.h"
#include "ui/FriendsSelectorScreen.h"
#include "ui/GetLivesScreen.h"
#include "logic/GateSummaryValueObject.h"
#include "gameplay/core/View/UI/HUD/LayoutParts.h"
#include "ui/Map/LevelsLayer.h"
#include "ui/Map/LivesDisplay.h"
#include "ui/Map/Map.h"
#include "ui/Map/MapHudButtons.h"
#include "ui/Map/MapLevel.h"
#include "ui/Map/MapScreen.h"
#include "ui/Map/MapScreenEvent.h"
#include "ui/Map/MapSettingsPanel.h"
#include "ui/Map/MapShopButtons.h"
#include "ui/Map/MapStarsMover.h"
#include "ui/Map/QuorShotsWidget.h"
#include "ui/MessagePopup.h"
#include "ui/MessagesScreen.h"
#include "ui/PregameScreen.h"
#include "ui/ShopScreen.h"
#include "ui/StackScreens.h"
#include "ui/CloseScreenEvent.h"
#include "uiparser/ClipParser.h"
#include "platform/display/Bitmap.h"
#include "ui/UIFacade.h"
#include "ui/WeeklyChallengeScreen.h"
#include "ui/UILayers.h"
#include "ui/intro/IntroView.h"
#include "uiparser/FrameButton.h"
#include "uiparser/FrameSprite.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace zarrow::test {
namespace {

// By default level 7 is current and 100 of the 1200 seconds to the next life have gone. Full lives
// are written as 5 hearts with nextLife 0, which leaves no time to count.
StatsVO hubStats(int32_t current = 7, int32_t hearts = 3, int32_t lastPassed = 0, int32_t lastStars = 0,
                 int32_t nextLife = 100) {
    return StatsVO(current, "pellanland", 12, 30, hearts, nextLife, 1200, lastPassed, lastStars, 0, false, 6, 88, "",
                   0, {});
}

// The map's reads answered at once from what the test sets; the server-only ones as the test scripts them.
class HubLogic : public ScriptedLogic {
public:
    bool online = false;
    StatsVO stats = hubStats();
    // The log keeps the order of the calls. Some overrides, such as getPlayerAchivements and
    // limitedTimeOffer, answer without an entry, so an empty log says nothing about them.
    std::vector<std::string> calls;
    bool special = false, whale = false;
    // An empty array means that no friend is stuck; a test replaces it with parsed JSON.
    platform::ObjectValue stuck = platform::ObjectValue::array();
    // Filled only while answerSync is false; the test then calls one of them to answer the sync at
    // a moment of its choosing.
    Callback syncOk, syncError;
    bool answerSync = true;

    bool connected() const override { return online; }
    void getStats(const std::string&, StatsCallback callback, LogicOptions options) override {
        // A forced online read gets a name of its own, so a count of "getStats" leaves it out.
        calls.push_back(options.forceOnline ? "getStats online" : "getStats");
        callback(stats);
    }
    // How many levels, from 1 up, getLevelsData reports as records; 0 gives an empty list, as for
    // a new player.
    int32_t levelRecords = 0;
    void getLevelsData(const std::string&, LevelsCallback callback) override {
        calls.push_back("getLevelsData");
        std::vector<LevelSummaryVO> records;
        for (int32_t i = 1; i <= levelRecords; ++i) records.emplace_back(i, 3, 1000, std::vector<double>{});
        callback(records);
    }
    void getPlayerAchivements(const std::string&, AchivementsCallback callback) override {
        callback(std::make_shared<AchivementsVO>(std::vector<AchivementsVO::Region>{}, std::vector<std::string>{"a", "b"},
                                                 std::vector<AchivementsVO::WonLevel>{}));
    }
    void synchronizeData(Callback onOk, Callback onError) override {
        calls.push_back("synchronizeData");
        // Two ways to answer: hold both callbacks for the test, or settle at once by syncSucceeds,
        // within the caller's own call.
        if (!answerSync) {
            syncOk = onOk;
            syncError = onError;
            return;
        }
        // Either callback may be empty, and calling an empty std::function would throw, hence the
        // check before each.
        if (syncSucceeds && onOk) onOk();
        if (!syncSucceeds && onError) onError();
    }
    void specialOffer(BoolCallback callback) override {
        calls.push_back("specialOffer");
        callback(special);
    }
    void whaleOffer(BoolCallback callback) override {
        calls.push_back("whaleOffer");
        callback(whale);
    }
    void getStuckedFriends(const std::string&, ObjectCallback callback) override {
        calls.push_back("getStuckedFriends");
        callback(stuck);
    }
    // Both callbacks are dropped unanswered, so the log entry is all that a test can see of this
    // request.
    void getFriendsProgress(const std::string&, FriendsCallback, FriendSummariesCallback) override {
        calls.push_back("getFriendsProgress");
    }
    void scheduleNoPlayedNotifications() override { calls.push_back("scheduleNoPlayedNotifications"); }
    std::shared_ptr<ScriptedRoom> room = std::make_shared<ScriptedRoom>();
    // The box is built from the room, so it has to stay declared below it: members are initialised
    // in the order of their declaration.
    std::shared_ptr<PIOMessagesHandler> box = std::make_shared<PIOMessagesHandler>(room);
    std::shared_ptr<PIOMessagesHandler> persistentMessagesHandler() const override { return box; }
    // Holds the handlers registered at the moment, so a test can fire one as the server would, or
    // check that a screen took its own away.
    std::vector<SecondaryHandler> itemHandlers;
    void addUpdateItemSecondaryHandler(SecondaryHandler handler) override { itemHandlers.push_back(handler); }
    void removeUpdateItemSecondaryHandler(SecondaryHandler handler) override {
        // Removes each entry equal to the given handler; one that is not in the list changes
        // nothing, so removing twice does no harm.
        itemHandlers.erase(std::remove(itemHandlers.begin(), itemHandlers.end(), handler), itemHandlers.end());
    }
    // Answers with 0 and an empty string, and so offers nothing; the tests set offer times on
    // Zarrow instead.
    void limitedTimeOffer(OfferCallback callback) override { callback(0, ""); }
    void getChallengeData(ChallengeDataCallback callback) override { callback(false, 0, 0, -1, ""); }
    void setSoundData(const std::string& music, const std::string& effects, Callback) override {
        calls.push_back("setSoundData " + music + " " + effects);
    }
};

class MapScreenTest : public UiFixture {
protected:
    // Both services are installed once the base fixture stands, and before a test body can open a
    // map.
    void SetUp() override {
        UiFixture::SetUp();
        ProgressContent::install(std::make_unique<GameProgressContent>());
        AchivementServices::install(std::make_unique<GameAchivementServices>());
        // Set before each test because the setting is static and would otherwise carry over from
        // whatever ran earlier.
        UIFacade::setShowPreMapMenu(true);
    }
    void TearDown() override {
        // The base is torn down first, while both services are still installed; only then are they
        // replaced by null.
        UiFixture::TearDown();
        ProgressContent::install(nullptr);
        AchivementServices::install(nullptr);
    }
    // m_hub is created together with the fixture object, so it already exists when SetUp runs and
    // asks for the logic.
    std::shared_ptr<LogicFacade> makeLogic() override { return m_hub; }

    // Map mode entered and run until the map screen stands and the loading screen has gone.
    MapScreen& openMap() {
        // Runs frames until the screen exists and the loading screen has gone, giving up after 8
        // simulated seconds so that a map which fails to build cannot hang the test. The HUD's
        // entry may still be under way on return, which is why several tests run another 1.2
        // seconds. The reference is borrowed from the facade, so it must not be kept past Zarrow's
        // dispose.
        Zarrow::i().displayMap();
        for (double t = 0; t < 8 && !(screen() && !Zarrow::i().isLoadingScreen()); t += FRAME) frame();
        EXPECT_NE(screen(), nullptr) << "the map screen was not built";
        return *screen();
    }
    // Null both before there is a facade and before the facade has a map screen, so a loop can
    // poll it from the first frame.
    MapScreen* screen() const {
        UIFacade* facade = Zarrow::i().uiFacade();
        return facade ? facade->mapScreen() : nullptr;
    }
    // Matches whole entries, so "getStats" does not count "getStats online".
    int count(const std::string& call) const {
        return static_cast<int>(std::count(m_hub->calls.begin(), m_hub->calls.end(), call));
    }
    // A missing field gives "?", which keeps it apart from a field that is there but empty, as the
    // achievements count is in another book.
    static std::string textOf(const std::shared_ptr<platform::TextField>& field) { return field ? field->text() : "?"; }

    std::shared_ptr<HubLogic> m_hub = std::make_shared<HubLogic>();
};

TEST_F(MapScreenTest, TheMapLayerHoldsTheMapUnderTheHudAndTheMovedButtonsUnderThePanel) {
    MapScreen& map = openMap();
    platform::Container& layer = *UILayers::current()->map();
    // The order in this list is the order of the children, from index 0 at the bottom upwards.
    std::vector<const platform::DisplayObject*> expected = {map.map(), map.hud().get(), map.creditsBtn().get(),
                                                            map.backBtn().get(), map.inviteFriendsMapBtn().get(),
                                                            map.settingsPanel()->blocker().get(),
                                                            map.settingsPanel()->panel().get()};
    // Asserted before the loop, because the loop runs to the layer's own child count and indexes
    // the expected list with it.
    ASSERT_EQ(layer.numChildren(), static_cast<int32_t>(expected.size()));
    for (int32_t i = 0; i < layer.numChildren(); ++i) EXPECT_EQ(layer.getChildAt(i).get(), expected[i]) << i;
    EXPECT_FALSE(map.backBtn()->visible()) << "Books! only when the book selection is home";
    EXPECT_FALSE(map.inviteFriendsMapBtn()->visible());
    EXPECT_EQ(map.hud()->currentFrame(), map.hud()->totalFrames()) << "the HUD's entry animation is skipped";
    EXPECT_EQ(count("scheduleNoPlayedNotifications"), 0) << "offline: no reminders";
}

TEST_F(MapScreenTest, TheHudEntryAppliesTheStatsAndTheLayoutFollowsTheOrientation) {
    MapScreen& map = openMap();
    LivesDisplay& lives = *map.lives();
    // Before the entry: the layout's own frame and the gauge hidden.
    if (!map.hudEntered()) {
        EXPECT_FALSE(lives.heartsBar() && lives.timeLabel()->alpha() == 1 && lives.newLifeTime() > 0);
    }
    runFor(1.2);
    ASSERT_TRUE(map.hudEntered());
    EXPECT_EQ(lives.hearts()->currentFrame(), 3);
    EXPECT_DOUBLE_EQ(lives.timeLabel()->alpha(), 1);
    // 1100 seconds are left, and 18 * 60 + 20 = 1100. The text is unchanged 1.2 seconds after
    // opening because the timer starts with the entry, not with the map.
    EXPECT_EQ(lives.timeLeft()->text(), "18:20") << "1200 - 100, counted from the entry on";
    runFor(2);
    // The timer starts at 100, so two more seconds bring it to about 102. The lower bound accepts
    // one step still outstanding, with 1e-9 for rounding; the upper one leaves room for a little
    // time since the entry.
    EXPECT_GT(lives.newLifeTime(), 101 - 1e-9);
    EXPECT_LT(lives.newLifeTime(), 102.2) << "the life timer counts the frame clock's seconds";

    // The credits are given as offsets from the stage's right and bottom edges, the other
    // positions as plain coordinates of the part itself.
    struct Case {
        bool portrait;
        double hudX, profileX, profileY, inboxX, inboxY, creditsDx, creditsDy;
    };
    // Both cases run on the same map, so the second one checks a real turn of a standing screen
    // and not just a first layout.
    for (const Case& c : {Case{false, 0, 0, 0, 720, 0, -100, -100}, Case{true, -256, 256, 128, 728, 0, -100, -100}}) {
        turn(c.portrait);
        frame();
        const auto& hud = map.hudButtons();
        EXPECT_EQ(map.landscape(), !c.portrait);
        EXPECT_DOUBLE_EQ(map.hud()->x(), c.hudX);
        EXPECT_DOUBLE_EQ(hud->profile()->x(), c.profileX);
        EXPECT_DOUBLE_EQ(hud->profile()->y(), c.profileY);
        EXPECT_DOUBLE_EQ(hud->inboxContainer()->x(), c.inboxX);
        EXPECT_DOUBLE_EQ(hud->inboxContainer()->y(), c.inboxY);
        EXPECT_DOUBLE_EQ(map.creditsBtn()->x(), stageWidth() + c.creditsDx);
        EXPECT_DOUBLE_EQ(map.creditsBtn()->y(), stageHeight() + c.creditsDy);
        EXPECT_DOUBLE_EQ(map.settingsPanel()->panel()->x(), stageWidth() - 140);
        EXPECT_DOUBLE_EQ(map.settingsPanel()->panel()->y(), -20);
        // The zoom button stands whole on the stage, over the credits and clear of them.
        const platform::Rectangle zoom = map.map()->levelsLayer()->zoomButton()->getBounds(nullptr);
        // Both rectangles are taken with a null target, which puts them in one common space and
        // makes them comparable with each other and with the stage size.
        const platform::Rectangle credits = map.creditsBtn()->getBounds(nullptr);
        EXPECT_LE(zoom.right(), stageWidth());
        EXPECT_LE(zoom.bottom(), credits.top());
        // The connection offer's words keep clear of the inbox.
        const platform::Rectangle words = LayoutParts::find(map.hud().get(), "facebookPopup.connectToVisitText_Label")->getBounds(nullptr);
        // An empty intersection means no overlap; it is checked in each orientation because the
        // inbox moves from 720 to 728.
        EXPECT_TRUE(words.intersection(hud->inboxContainer()->getBounds(nullptr)).isEmpty());
        // The shop column stands right under the profile widget.
        EXPECT_DOUBLE_EQ(map.shopButtons()->shopBtn()->x(), hud->profile()->x());
        EXPECT_DOUBLE_EQ(map.shopButtons()->shopBtn()->y(), hud->profile()->y() + hud->profile()->height());
    }
}

TEST_F(MapScreenTest, ARotationBeforeTheEntryAndTheBookSelectionCaseShowTheBooksButtonAtOnce) {
    // Has to come before the map opens, since the first layout already decides whether the button
    // shows.
    Zarrow::i().setDisplayBooks(true);
    MapScreen& map = openMap();
    // The case depends on turning before the entry has ended; if openMap ever returned later than
    // that, the checks below would test an ordinary rotation.
    ASSERT_FALSE(map.hudEntered());
    EXPECT_TRUE(map.backBtn()->visible()) << "the first layout already shows Books!";
    EXPECT_TRUE(map.backBtn()->touchable());
    turn(true);
    frame();
    EXPECT_DOUBLE_EQ(map.hud()->x(), -256) << "applied at once";
    // Long enough for the entry to end, which must lay the HUD out for portrait again and not
    // bring back the landscape x of 0.
    runFor(1.2);
    EXPECT_DOUBLE_EQ(map.hud()->x(), -256) << "and again at the end of the entry";
    // The credits stand whole on the stage, left of Books!.
    const platform::Rectangle credits = map.creditsBtn()->getBounds(nullptr);
    EXPECT_GE(credits.left(), 0);
    // With Books! on show the credits have to move left to make room, and must still not cross the
    // stage's left edge.
    EXPECT_LE(credits.right(), map.backBtn()->getBounds(nullptr).left());
}

TEST_F(MapScreenTest, AfterTheIntroTheStarsOfTheLastLevelFlyOnlyWhenThereAreSome) {
    struct Case {
        int32_t lastPassed, lastStars;
        size_t flying;
    };
    // No level passed, a level passed without stars, and a level passed with two: only the last
    // puts anything in the stars mover.
    for (const Case& c : {Case{0, 0, 0}, Case{6, 0, 0}, Case{6, 2, 2}}) {
        m_hub->stats = hubStats(7, 3, c.lastPassed, c.lastStars);
        MapScreen& map = openMap();
        IntroView* intro = Zarrow::i().uiFacade()->intro();
        ASSERT_NE(intro, nullptr);
        // Stops just short of the one-second delay, so the clip must not have finished and the map
        // must still be zoomed out.
        runFor(0.9);
        EXPECT_FALSE(intro->disposed()) << "the intro clip starts a second after display";
        EXPECT_FALSE(map.map()->zoomed()) << "no zoom before the intro ends";
        // Waits for the intro's own end, with a limit, because the following times are measured
        // from that moment.
        for (double t = 0; t < 6 && !intro->disposed(); t += FRAME) frame();
        ASSERT_TRUE(intro->disposed());
        EXPECT_TRUE(map.map()->zoomed()) << "zoomed to the current level";
        // 1.2 seconds and then 0.2 more make 1.4, which brackets the 1.25 seconds after which the
        // stars are set up.
        runFor(1.2);
        EXPECT_TRUE(map.starsMover()->starsData().empty()) << "not before 1.25 s";
        runFor(0.2);
        EXPECT_EQ(map.starsMover()->starsData().size(), c.flying) << c.lastPassed << "/" << c.lastStars;
        // Ends this visit so that the next case builds a new map and reads its own stats.
        Zarrow::i().dispose();
    }
}

// The whole screen as a player meets it after some play: 17 levels won, 18 the next with its glow, the first gate
// closed behind it, three hearts and the life timer; the HUD over the map in each orientation.
TEST_F(MapScreenTest, TheWholeScreenZoomedInAndOutInBothOrientations) {
    using K = GateSummaryValueObject::Keyhole;
    std::vector<GateSummaryValueObject> gates;
    for (int32_t id = 1; id <= 4; ++id) {
        // The gates stand at 1 + 18 * id, which gives 19, 37, 55 and 73, so the current level 18
        // is the last one before the first gate.
        gates.emplace_back(id, GateSummaryValueObject::GATE_BIG, false, false, 1 + 18 * id,
                           std::vector<K>{K{true, false}, K{true, false}, K{true, false}});
    }
    m_hub->stats = StatsVO(18, "pellanland", 40, 30, 3, 100, 1200, 0, 0, 0, false, 6, 88, "", 0, gates);
    // Records for levels 1 to 17 go with a current level of 18; the two values are set separately
    // and have to agree for the picture to make sense.
    m_hub->levelRecords = 17;
    for (bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        const std::string turned = portrait ? "_portrait" : "_landscape";
        // Turned before the map opens, so each picture shows a screen built in that orientation.
        turn(portrait);
        MapScreen& map = openMap();
        for (double t = 0; t < 6 && !Zarrow::i().uiFacade()->intro()->disposed(); t += FRAME) frame();
        // Lets the zoom and the other movements after the intro come to rest, as a picture taken
        // midway would depend on the exact frame.
        runFor(2.5);
        ASSERT_TRUE(map.map()->zoomed());
        ASSERT_TRUE(map.map()->levelsLayer()->getMapLevel(18)->current());
        expectMatchesAppGolden(render(), "map_screen_zoomed_in" + turned);
        map.map()->zoomOut();
        runFor(1.5);
        expectMatchesAppGolden(render(), "map_screen_zoomed_out" + turned);
        Zarrow::i().dispose();
    }
}

TEST_F(MapScreenTest, UpdateStatsMovesTheCurrentMarkReReadsTheLevelsAndAnAnswerAfterDisposalDoesNothing) {
    MapScreen& map = openMap();
    LevelsLayer& levels = *map.map()->levelsLayer();
    // Opening the map has already read the levels; the log is cleared so that the count below
    // covers updateStats alone.
    m_hub->calls.clear();
    map.updateStats();
    EXPECT_EQ(count("getLevelsData"), 1) << "the same current level still re-reads the summaries";
    // Changes what the next getStats answers. The map learns of it only through updateStats, which
    // has to move the mark from level 7 to 8.
    m_hub->stats = hubStats(8);
    map.updateStats();
    EXPECT_TRUE(levels.getMapLevel(8)->current());
    EXPECT_FALSE(levels.getMapLevel(7)->current());
    EXPECT_EQ(map.statsVO().currentLevel(), 8);

    // dispose takes the contents away but the screen object stays, so the calls below can reach it
    // as a late answer would.
    map.dispose();
    EXPECT_EQ(map.map(), nullptr);
    m_hub->calls.clear();
    // Three late arrivals are tried: a direct update, a forced refresh of the hearts, and an event
    // carrying level 9. None may ask the logic anything, and the stats must stay at level 8.
    map.updateStats();
    map.refreshHearts(true);
    MapScreenEvent event(MapScreenEvent::STATS_UPDATED, {hubStats(9, 1)});
    BasicController::getInstance().dispatchEvent(event);
    EXPECT_TRUE(m_hub->calls.empty());
    EXPECT_EQ(map.statsVO().currentLevel(), 8);
}

TEST_F(MapScreenTest, NewStatsOnTheBusRefreshTheLivesAndTheGetLivesButtonOpensOnlyWhileLivesAreMissing) {
    MapScreen& map = openMap();
    runFor(1.2);
    // The hub's own stats are changed along with the event, because the refresh below may read
    // them again and must still find full lives.
    m_hub->stats = hubStats(7, 5, 0, 0, 0);
    MapScreenEvent full(MapScreenEvent::STATS_UPDATED, {m_hub->stats});
    BasicController::getInstance().dispatchEvent(full);
    EXPECT_DOUBLE_EQ(map.lives()->timeLabel()->alpha(), 0);
    EXPECT_FALSE(map.lives()->stepPending()) << "full lives: no timer step";
    // A refresh with full lives must not start the timer again, which the pending step would show
    // two seconds later.
    map.refreshHearts();
    runFor(2);
    EXPECT_FALSE(map.lives()->stepPending());
    tap(*map.lives()->getLivesBtn());
    EXPECT_FALSE(GetLivesScreen::isDisplaying());
    EXPECT_EQ(MessagePopup::openCount(), 0) << "nothing opens with 5 hearts";

    // Only the event says 2 hearts; the hub still answers 5. The 2 on the screen therefore comes
    // from the event's parameter and not from a new read.
    MapScreenEvent missing(MapScreenEvent::STATS_UPDATED, {hubStats(7, 2)});
    BasicController::getInstance().dispatchEvent(missing);
    EXPECT_EQ(map.statsVO().hearts(), 2);
    EXPECT_EQ(map.lives()->hearts()->currentFrame(), 2);
    tap(*map.lives()->getLivesBtn());
    EXPECT_EQ(MessagePopup::openCount(), 1) << "offline the out-of-lives screen shows its Retry/Cancel notice";
}

TEST_F(MapScreenTest, TheShopButtonShowsFromFiveLevelsAndOfflineItsTouchShowsTheStoreMessage) {
    struct Case {
        int32_t records, initial;
        bool shown;
    };
    // The levels layer counts the book's level records into currentLevel while the map is built.
    for (const Case& c : {Case{4, 0, false}, Case{5, 0, true}, Case{0, 5, true}}) {
        m_hub->levelRecords = c.records;
        // The initial count has to be handed over here, as openMap's own displayMap call passes
        // none.
        Zarrow::i().displayMap(false, std::nullopt, c.initial);
        MapScreen& map = openMap();
        // The button appears when records and initial count together reach 5: 4 + 0 is too few,
        // while 5 + 0 and 0 + 5 are both enough.
        EXPECT_EQ(map.shopButtons()->shopBtn()->visible(), c.shown) << c.records << " + " << c.initial;
        Zarrow::i().dispose();
    }
    // Sets the initial count to 0 after the last case's 5, so that here the five records alone
    // bring the button up.
    Zarrow::i().displayMap(false, std::nullopt, 0);
    m_hub->levelRecords = 5;
    MapScreen& map = openMap();
    tap(*map.shopButtons()->shopBtn());
    ASSERT_EQ(MessagePopup::openCount(), 1);
    EXPECT_EQ(MessagePopup::current()->text(), "Please connect to the internet to open the store.");
    EXPECT_FALSE(ShopScreen::isDisplaying());
    tap(*map.shopButtons()->shopBtn());
    EXPECT_EQ(MessagePopup::openCount(), 1) << "the held popup is replaced, not stacked";
}

TEST_F(MapScreenTest, OfferAndChallengeArtLoadInTurnAndStandInAColumnUnderTheShop) {
    // The times are in seconds, with -1 for no challenge and 0 for no offer. challengeArt says
    // whether the challenge's picture can be loaded.
    struct Case {
        int32_t challenge, offer;
        bool challengeArt;
        bool challengeShown, offerShown, offerUnderChallenge;
    };
    // In turn: an offer alone, both together, both with the challenge's picture failing, and
    // neither. In the third case the offer must still load, and takes the place right under the
    // shop.
    const std::vector<Case> cases = {
        {-1, 300, true, false, true, false},
        {500, 300, true, true, true, true},
        {500, 300, false, false, true, false},
        {-1, 0, true, false, false, false},
    };
    for (const Case& c : cases) {
        Zarrow& z = Zarrow::i();
        z.setTimeChallenge(c.challenge);
        z.setTimeAvailableOffer(c.offer);
        // The word "challenge" in this path is what the loader below looks for, both to fail that
        // picture and to tell the order of the requests.
        z.setIconChallenge("challenge/art");
        z.setIconAvailableOffer("offer/art");
        std::vector<std::string> asked;
        // The loader is static and holds a reference to this round's list, so it has to be taken
        // out again before the list goes out of scope.
        FrameButton::setImageLoader([&asked, c](const std::string&, const std::string& path,
                                                std::function<void(std::shared_ptr<platform::Texture>)> done) {
            asked.push_back(path);
            const bool fail = !c.challengeArt && path.find("challenge") != std::string::npos;
            // Answers within the request itself; a null texture is how a failed load is reported.
            done(fail ? nullptr : platform::Texture::fromBitmap(platform::Bitmap(4, 4)));
        });
        MapScreen& map = openMap();
        runFor(2.5);
        const auto& shop = *map.shopButtons()->shopBtn();
        const auto& offer = *map.shopButtons()->offerBtn();
        const auto& challenge = *map.shopButtons()->challengeBtn();
        EXPECT_EQ(challenge.visible(), c.challengeShown) << c.challenge << " " << c.offer;
        EXPECT_EQ(offer.visible(), c.offerShown) << c.challenge << " " << c.offer;
        if (c.challengeShown) {
            EXPECT_DOUBLE_EQ(challenge.y(), shop.y() + shop.height() + 5);
        }
        if (c.offerShown) {
            // The offer hangs 5 below whatever stands above it: the challenge if that is shown,
            // else the shop button.
            const double above = c.offerUnderChallenge ? challenge.y() + challenge.height() : shop.y() + shop.height();
            EXPECT_DOUBLE_EQ(offer.y(), above + 5);
            EXPECT_DOUBLE_EQ(offer.alpha(), 1);
            EXPECT_EQ(map.shopButtons()->countdown()->text(), "00:05:00");
        }
        if (c.challenge > 0 && c.offer > 0 && !asked.empty()) {
            // The pictures are requested one after the other, so the first path asked for tells
            // which of the two leads.
            EXPECT_NE(asked.front().find("challenge"), std::string::npos) << "the challenge loads first";
        }
        if (c.offerShown) {
            // The tick that brings the offer to 0 hides its button.
            z.setTimeAvailableOffer(0);
            // The tick is sent by hand rather than waited for, so the button's answer can be
            // checked at once, without running frames.
            SecondEvent tick(SecondEvent::ONE_SECOND_LIMITED_TIME_OFFER);
            BasicController::getInstance().dispatchEvent(tick);
            EXPECT_FALSE(offer.visible());
        }
        z.dispose();
        // Done after the map is disposed, so that no button is left which could still ask the
        // removed loader.
        FrameButton::setImageLoader(nullptr);
    }
}

TEST_F(MapScreenTest, TheChallengeOpensItsLevelsPregameByAbsoluteNumberAndMarksItPlayed) {
    // Set before the map opens; openChallenge takes no argument and finds the level through
    // Zarrow.
    Zarrow::i().setLevelChallenge(140);
    MapScreen& map = openMap();
    map.openChallenge();
    EXPECT_TRUE(Zarrow::i().playingChallenge());
    PregameScreen* pregame = PregameScreen::current();
    ASSERT_NE(pregame, nullptr);
    EXPECT_EQ(pregame->level(), 140);
    EXPECT_TRUE(pregame->absolute());
    // Closing has to clear the shop buttons' own pointer too, or they would go on holding a
    // finished pregame.
    pregame->close();
    EXPECT_EQ(map.shopButtons()->pregameChallenge(), nullptr) << "forgotten once closed";
}

TEST_F(MapScreenTest, OfflineTheBadgeStaysHiddenAndTheAchievementsCountOnlyInTheFirstBook) {
    MapScreen& map = openMap();
    MapHudButtons& hud = *map.hudButtons();
    EXPECT_FALSE(hud.messagesCounter()->visible());
    // Longer than the five seconds between two polls, so a poll wrongly running offline would have
    // had its turn.
    runFor(6);
    EXPECT_FALSE(hud.messagesCounter()->visible()) << "offline no count is asked for the whole visit";
    EXPECT_EQ(textOf(hud.achievementsCount()), "2");
    EXPECT_TRUE(hud.achievementBtn()->touchable());
    // Changes the book under the standing map, and updateNumberNewAchivements then has to look at
    // it afresh.
    ZarrowTestAccess::setBook(Zarrow::i(), LogicServices::BOOK_PAVINA);
    map.updateNumberNewAchivements();
    EXPECT_EQ(textOf(hud.achievementsCount()), "") << "another book shows no count";
    // Zarrow is a shared instance, so the first book is put back for whatever runs next.
    ZarrowTestAccess::setBook(Zarrow::i(), LogicServices::BOOK_VELLUMAR);
}

TEST_F(MapScreenTest, OnlineTheBadgeCountsTheSixFriendKindsShowsOnlyAboveZeroAndPollsEveryFiveSeconds) {
    // Two separate switches: the monitor's connection, and the logic's own connected(). The inbox
    // count needs the server, so both are on here.
    m_monitor->online = true;
    m_hub->online = true;
    MapScreen& map = openMap();
    MapHudButtons& hud = *map.hudButtons();
    // Counts in the room's list of sent messages, by type, since other messages may go out through
    // the same room.
    auto countAsks = [&] {
        return std::count_if(m_hub->room->sent.begin(), m_hub->room->sent.end(),
                             [](const auto& m) { return m.type() == "getMessagesCount"; });
    };
    ASSERT_EQ(countAsks(), 1);
    platform::GameMessage asked("getMessagesCount");
    // The number of kinds comes first and the names follow; the whole message is compared, so
    // their order matters as well.
    asked.add(6);
    for (const char* kind : {"LiveRequest", "LiveResponse", "PowerupRequest", "PowerupResponse", "UnlockGateRequest",
                             "UnlockGateResponse"}) {
        asked.add(kind);
    }
    EXPECT_EQ(m_hub->room->sent.back(), asked);
    // Answers the first request with 0. The next poll must come all the same, as its answer of 3
    // is what finally shows the badge.
    m_hub->room->deliver(platform::GameMessage("getMessagesCountAck").add(0));
    EXPECT_FALSE(hud.messagesCounter()->visible()) << "a count of 0 keeps the badge hidden";
    // 4.5 seconds and then 0.6 more make 5.1, which brackets the poll at five seconds.
    runFor(4.5);
    EXPECT_EQ(countAsks(), 1);
    runFor(0.6);
    ASSERT_EQ(countAsks(), 2);
    m_hub->room->deliver(platform::GameMessage("getMessagesCountAck").add(3));
    EXPECT_TRUE(hud.messagesCounter()->visible());
    EXPECT_EQ(textOf(hud.mailCount()), "3");
    map.dispose();
    // Six seconds would be enough for another poll if dispose had left the timer running.
    runFor(6);
    EXPECT_EQ(countAsks(), 2) << "the poll ends with the screen";
}

TEST_F(MapScreenTest, AServerPushedGrantWithFullLivesTakesTheIndicatorAwayAtOnce) {
    m_hub->stats = hubStats(7, 5, 0, 0, 0);
    MapScreen& map = openMap();
    runFor(1.2);
    // Asserted because front() on an empty list is undefined; it also shows that the map registers
    // just one handler.
    ASSERT_EQ(m_hub->itemHandlers.size(), 1u);
    // Shown by hand, standing for a request under way, so that there is something for the pushed
    // grant to take away.
    IntermediateLoading::display();
    (*m_hub->itemHandlers.front())();
    EXPECT_FALSE(IntermediateLoading::instance() && IntermediateLoading::instance()->shown());
    // With the timer at its full duration the next step finds a life due, and so asks for the
    // stats instead of counting on.
    EXPECT_DOUBLE_EQ(map.lives()->newLifeTime(), map.lives()->newLifeTotalDuration()) << "the next step re-reads";
    // The out-of-lives screen takes the handler away while it is open.
    m_hub->stats = hubStats(7, 2);
    // The button opens nothing with full lives, so the count is first lowered to 2.
    MapScreenEvent fewer(MapScreenEvent::STATS_UPDATED, {m_hub->stats});
    BasicController::getInstance().dispatchEvent(fewer);
    tap(*map.lives()->getLivesBtn());
    EXPECT_TRUE(m_hub->itemHandlers.empty());
    map.dispose();
    // Disposing the map after the handler has already gone must neither fail nor put it back.
    EXPECT_TRUE(m_hub->itemHandlers.empty());
}

TEST_F(MapScreenTest, SyncReportsDoneOnlyAfterAMergeAndNothingOnceItsPopupWasClosed) {
    m_hub->platformFacade->connected = true;
    MapScreen& map = openMap();
    MapHudButtons& hud = *map.hudButtons();
    ASSERT_TRUE(hud.syncBtn()->visible()) << "shown while on the social platform";
    // Switched on after the map was opened, so that a tap now goes straight to the sync and not to
    // the connection warning.
    m_hub->online = true;

    struct Case {
        bool succeeds, closeFirst;
        std::string text;
    };
    // The successful case comes last, because closing its popup rebuilds the map and would leave
    // the other cases without their screen. An empty text marks the case where no popup may
    // appear.
    for (const Case& c : {Case{false, false, "Can't connect to server"}, Case{true, true, ""},
                          Case{true, false, "Synchronized."}}) {
        m_hub->syncSucceeds = c.succeeds;
        // Holds the answer back, so the waiting popup can be checked, and closed, while the sync
        // is still open.
        m_hub->answerSync = false;
        tap(*hud.syncBtn());
        ASSERT_NE(hud.messagePopUp(), nullptr);
        EXPECT_EQ(hud.messagePopUp()->text(), "Synchronizing...");
        if (c.closeFirst) {
            hud.messagePopUp()->close();
            runFor(0.5);
            EXPECT_EQ(hud.messagePopUp(), nullptr);
        }
        // Picks the held callback that fits the case; calling it is the server's late answer.
        auto answer = c.succeeds ? m_hub->syncOk : m_hub->syncError;
        ASSERT_TRUE(answer);
        answer();
        // The user has closed the popup, so even a successful answer must not bring one up or
        // rebuild the map.
        if (c.text.empty()) {
            EXPECT_EQ(hud.messagePopUp(), nullptr) << "closed before the answer: nothing shows";
            EXPECT_EQ(MessagePopup::openCount(), 0);
            continue;
        }
        ASSERT_NE(hud.messagePopUp(), nullptr);
        EXPECT_EQ(hud.messagePopUp()->text(), c.text);
        if (!c.succeeds) {
            hud.messagePopUp()->close();
            runFor(0.5);
            // The same screen object must still stand, as nothing was merged that would call for a
            // new one.
            EXPECT_EQ(screen(), &map) << "a failed sync does not rebuild the map";
        }
    }
    // Closing "Synchronized." rebuilds the map mode.
    hud.messagePopUp()->close();
    // Gives the popup time to fade out; the rebuild is tied to its closing and not to the sync's
    // answer.
    runFor(0.5);
    EXPECT_NE(screen(), &map);
}

TEST_F(MapScreenTest, OfflineSyncWarnsAndARetryAfterAReconnectionRunsTheSync) {
    m_hub->platformFacade->connected = true;
    MapScreen& map = openMap();
    m_hub->syncSucceeds = true;
    // Cleared before the first tap, so the single request counted at the end also proves that the
    // offline tap sent none.
    m_hub->calls.clear();
    tap(*map.hudButtons()->syncBtn());
    ASSERT_NE(map.hudButtons()->messagePopUp(), nullptr);
    EXPECT_EQ(map.hudButtons()->messagePopUp()->text(), "Can't connect to server");
    runFor(0.5);
    // Retry first reconnects and then runs the sync by itself, without a second tap on the sync
    // button.
    tap(*map.hudButtons()->messagePopUp()->retryBtn());
    runFor(0.5);
    EXPECT_EQ(m_hub->reconnections, 1);
    EXPECT_EQ(count("synchronizeData"), 1) << "the sync request after the reconnection";
}

TEST_F(MapScreenTest, TheInvitationIgnoresTouchesWhileItFadesIn) {
    m_monitor->online = true;
    MapScreen& map = openMap();
    map.displayButtonInvite(3);
    const auto& invite = map.inviteFriendsMapBtn();
    EXPECT_TRUE(invite->visible());
    // Setting the alpha by hand holds the button midway through its fade, so the check does not
    // depend on frame timing.
    invite->setAlpha(0.5);
    tap(*invite);
    EXPECT_FALSE(map.hudButtons()->invitePopUpRequested());
    // The same tap at full alpha is taken, which shows that the fade alone stopped the first one.
    invite->setAlpha(1);
    tap(*invite);
    EXPECT_TRUE(map.hudButtons()->invitePopUpRequested()) << "the friends are asked for";
}

// ---- greetings on entering the map ----

TEST_F(MapScreenTest, WithAConnectionTheGreetingIsTheInboxOnceAfterANotificationElseTheOffersThenTheFaces) {
    // The monitor is online while the logic stays unconnected. That is enough for the greetings to
    // run, yet the inbox can only show its notice.
    m_monitor->online = true;
    m_hub->platformFacade->connected = true;
    PushNotifications::instance().setShouldShowMailInboxOnMapEnter(true);
    openMap();
    EXPECT_EQ(MessagePopup::openCount(), 1) << "the inbox, offline from the server: its Retry/Cancel notice";
    EXPECT_EQ(count("specialOffer"), 0) << "and nothing else";
    EXPECT_FALSE(PushNotifications::instance().shouldShowMailInboxOnMapEnter()) << "used once";
    EXPECT_EQ(count("scheduleNoPlayedNotifications"), 1);
    // Clears the notice, so that an open count of 0 after the second entry means that no inbox was
    // opened.
    MessagePopup::disposeAll();
    Zarrow::i().dispose();

    m_hub->calls.clear();
    openMap();
    EXPECT_EQ(MessagePopup::openCount(), 0) << "the next entry does not open the inbox again";
    std::vector<std::string> greeting;
    // Opening a map makes other reads too; keeping just these four leaves the order in which the
    // greetings are tried.
    for (const auto& call : m_hub->calls) {
        if (call == "specialOffer" || call == "whaleOffer" || call == "getStuckedFriends" || call == "getFriendsProgress") {
            greeting.push_back(call);
        }
    }
    EXPECT_EQ(greeting, (std::vector<std::string>{"specialOffer", "whaleOffer", "getStuckedFriends", "getFriendsProgress"}))
        << "neither offer and no stuck friend: only the friends' faces";
}

TEST_F(MapScreenTest, AStuckFriendGoesToThePickerWithoutItsFirstTwoCharacters) {
    m_monitor->online = true;
    m_hub->online = true;
    m_hub->platformFacade->connected = true;
    // From "fb1234" and "fb77" the picker must receive "1234" and "77".
    m_hub->stuck = platform::ObjectValue::parse(R"([{"id": "fb1234"}, {"id": "fb77"}])");
    openMap();
    FriendsSelectorScreen* picker = FriendsSelectorScreen::current();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->mode(), FriendsSelectorScreen::MODE_SEND_BOOSTERS);
    EXPECT_EQ(picker->include(), (FriendsSelectorScreen::Ids{"1234", "77"}));
    // Opening the picker does not replace the friends' faces; they are still asked for, once.
    EXPECT_EQ(count("getFriendsProgress"), 1);
}

TEST_F(MapScreenTest, TheChallengesResultsGreetOnceAndAskForNoOffer) {
    m_monitor->online = true;
    // The flag is read on entering and cleared by being used, so it must be set before openMap.
    Zarrow::i().setDisplayWinnerChallenge(true);
    openMap();
    EXPECT_TRUE(WeeklyChallengeScreen::isDisplaying());
    EXPECT_FALSE(Zarrow::i().displayWinnerChallenge()) << "consumed";
    EXPECT_EQ(count("specialOffer"), 0);
}

TEST_F(MapScreenTest, ComingBackFromAChallengeOpensItsPregameTwoSecondsLater) {
    m_monitor->online = true;
    // Together with the level this is the state left by a challenge just played; both must stand
    // before the map opens.
    Zarrow::i().setPlayingChallenge(true);
    Zarrow::i().setLevelChallenge(30);
    openMap();
    // 1.5 seconds and then 0.6 more make 2.1, which brackets the two-second delay.
    runFor(1.5);
    EXPECT_EQ(PregameScreen::current(), nullptr);
    runFor(0.6);
    ASSERT_NE(PregameScreen::current(), nullptr);
    EXPECT_EQ(PregameScreen::current()->level(), 30);
    EXPECT_EQ(count("specialOffer"), 0);
}

TEST_F(MapScreenTest, TappingAnAvailableLevelAsksForItsPregameAndTheBackKeyClosesItOnce) {
    // Makes level 1 the current one, so that a player without any records can tap it.
    m_hub->stats = hubStats(1);
    MapScreen& map = openMap();
    // The intro has to be over and the zoom at rest before the tap, so that it lands on the
    // level's button.
    for (double t = 0; t < 6 && !Zarrow::i().uiFacade()->intro()->disposed(); t += FRAME) frame();
    runFor(1.5);
    MapLevel* level = map.map()->levelsLayer()->getMapLevel(1);
    ASSERT_NE(level, nullptr);
    tap(*level->levelBtn());
    ASSERT_NE(PregameScreen::current(), nullptr);
    EXPECT_EQ(PregameScreen::current()->level(), 1);
    EXPECT_FALSE(PregameScreen::current()->absolute());
    // A second tap while the pregame is open must not add another; the stack would then hold the
    // name twice.
    tap(*level->levelBtn());
    EXPECT_EQ(StackScreens::i().stackScreens(), std::vector<std::string>{PregameScreen::NAME}) << "one pregame at a time";
    CloseScreenEvent back(CloseScreenEvent::CLOSE_EVENT);
    BasicController::getInstance().dispatchEvent(back);
    EXPECT_EQ(PregameScreen::current(), nullptr);
}

TEST_F(MapScreenTest, TheSettingsPanelStoresTheTogglesMusicFirstAndLeavesNoListenerBehindAfterAModeChange) {
    MapScreen& map = openMap();
    // Started here, after the map, with music and sound both on, so the values stored after one
    // tap are known in full.
    SfxMgr::init();
    SfxMgr::i()->enableMusic(true);
    SfxMgr::i()->enableSound(true);
    MapSettingsPanel& panel = *map.settingsPanel();
    panel.open();
    runFor(1);
    ASSERT_EQ(panel.state(), MapSettingsPanel::State::Open);
    // The part named soundBtn is the one that switches the music: the tap stores "off on", and
    // music is the first argument of setSoundData.
    auto music = ClipParser::getChildByPath(*panel.panel(), "soundBtn");
    ASSERT_NE(music, nullptr);
    tap(*music);
    EXPECT_EQ(m_hub->calls.back(), "setSoundData off on");
    // Leaving the map while the panel is open: a later back press reaches no disposed panel.
    Zarrow::i().displayMap();
    runFor(0.2);
    // The panel serves as an address here and nothing more; the stack must no longer hold an entry
    // owned by it.
    EXPECT_FALSE(StackScreens::i().owns(&panel));
    // No check follows: the test passes if the event runs through without reaching the panel that
    // has gone.
    CloseScreenEvent close(CloseScreenEvent::CLOSE_EVENT);
    BasicController::getInstance().dispatchEvent(close);
}

// The shipped content with one file swapped for bytes of the test's.
class SwappingResolver : public ShippedContentResolver {
public:
    // swapped is the part of a path to look for, replacement the full path given back in its
    // place.
    std::string swapped, replacement;
    std::string getPath(const std::string& path) override {
        // An empty search text is found in any string, so without the first test an unset resolver
        // would redirect every file.
        if (!swapped.empty() && path.find(swapped) != std::string::npos) return replacement;
        return ShippedContentResolver::getPath(path);
    }
};

TEST_F(MapScreenTest, ABrokenPlacementFileStopsTheMapWithAnErrorNamingItNeverACrash) {
    // Removed with the end of the test, so the broken file is there for as long as the map tries
    // to read it.
    TempDataDirectory folder;
    const std::string broken = (std::filesystem::path(folder.path()) / "Worldmap.sym").string();
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // map is opened.
    std::ofstream(broken, std::ios::binary) << "not a layout";
    auto resolver = std::make_unique<SwappingResolver>();
    resolver->swapped = "Vellumar/Worldmap.sym";
    resolver->replacement = broken;
    // Ownership passes to PathResolver here, so both fields have to be set beforehand.
    PathResolver::install(std::move(resolver));
    Zarrow::i().displayMap();
    // Waits for the loading screen to go and not for a map screen, as none is expected to come.
    for (double t = 0; t < 8 && Zarrow::i().isLoadingScreen(); t += FRAME) frame();
    runFor(0.5);
    EXPECT_EQ(screen(), nullptr);
    ASSERT_NE(MessagePopup::current(), nullptr);
    // Searches for the file name within the text, so the wording around it may change without
    // breaking the test.
    EXPECT_NE(MessagePopup::current()->text().find("Worldmap.sym"), std::string::npos) << MessagePopup::current()->text();
    Zarrow::i().dispose();
}

} // namespace
} // namespace zarrow::test
