/*
 * Checks how map mode starts: which requests go out, which answers the loading queue waits for,
 * when the start menu appears and how the display layers are ordered. A test calls displayMap()
 * and steps frames so that the requests are made, then runs the callbacks that MapLogic has kept
 * for the stats, the offer and the challenge. MapLogic answers the other reads at once and records
 * the requests by name. The start-menu flag and the book selection setting outlive a map entry, so
 * a test that enters the map again sets them as it needs.
 */
#include "UiFixture.h"

#include "loading/Loader.h"
#include "loading/LoadingScreen.h"
#include "logic/AchivementsVO.h"
#include "logic/PlayerPowerupsVO.h"
#include "logic/StatsVO.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "gameplay/core/Controller/BoostersStock.h"
#include "gameplay/core/util/BoosterType.h"
#include "services/GameServices.h"
#include "services/TavuAnalytics.h"
#include "services/ZarrowTracker.h"
#include "support/AnalyticsProbe.h"
#include "ui/PreMapMenuScreen.h"
#include "ui/UIFacade.h"
#include "ui/UILayers.h"
#include "uiparser/FrameButton.h"

#include <algorithm>

namespace zarrow::test {
namespace {

// The tests read the 7 back as the current level and the 18 as the levels available. The fifth
// value, 3, is the lives.
StatsVO mapStats(bool firstTime = false) {
    return StatsVO(7, "pellanland", 12, 30, 3, 100, 1200, 6, 2, 0, firstTime, 6, 18, "", 0, {});
}

// The map's requests answered when the test says, in any order; the offline facade answers the quick ones at once.
class MapLogic : public ScriptedLogic {
public:
    // Offline by default. In that state the offer and the challenge are not requested, and the
    // stats answer alone starts the queue.
    bool online = false;
    std::vector<std::string> calls;
    std::vector<std::string> updated;
    // These three callbacks are set only when their request comes in, so a test must step frames
    // after displayMap() before it calls one. A repeated request replaces the callback kept from
    // the earlier one.
    StatsCallback stats;
    OfferCallback offer;
    ChallengeDataCallback challenge;
    std::vector<std::string> pendingAchievements;
    std::vector<std::string> reported;

    bool connected() const override { return online; }
    void getShownTutorials(TextsCallback callback) override {
        calls.push_back("getShownTutorials");
        callback({"hammerTutorial"});
    }
    void getSoundData(SoundCallback callback) override {
        calls.push_back("getSoundData");
        callback("on", "off");
    }
    void getPlayerPowerups(PowerupsCallback callback, LogicOptions) override {
        calls.push_back("getPlayerPowerups");
        callback(PlayerPowerupsVO({{"hammer", 3}, {"movesPowerup", 2}}));
    }
    void getStats(const std::string& book, StatsCallback callback, LogicOptions options) override {
        // The suffix tells a forced online read from an ordinary one: "getStats Vellumar online"
        // against "getStats Vellumar".
        calls.push_back(std::string("getStats ") + book + (options.forceOnline ? " online" : ""));
        stats = std::move(callback);
    }
    void getPlayerMaxScore(const std::string&, MaxScoreCallback callback) override {
        calls.push_back("getPlayerMaxScore");
        callback(5000, 6);
    }
    void limitedTimeOffer(OfferCallback callback) override {
        calls.push_back("limitedTimeOffer");
        offer = std::move(callback);
    }
    void getChallengeData(ChallengeDataCallback callback) override {
        calls.push_back("getChallengeData");
        challenge = std::move(callback);
    }
    void getPlayerAchivements(const std::string&, AchivementsCallback callback) override {
        calls.push_back("getPlayerAchivements");
        // Every call builds a new record and copies the pending ids into its backup list, from
        // which the facade then reports them as done one by one.
        auto record = std::make_shared<AchivementsVO>(std::vector<AchivementsVO::Region>{}, std::vector<std::string>{},
                                                      std::vector<AchivementsVO::WonLevel>{});
        for (const auto& id : pendingAchievements) record->newachivementsBackup().push_back(id);
        callback(record);
    }
    // Neither callback is ever run, so the queue tests also show that the start does not wait for
    // the synchronisation to finish.
    void synchronizeData(Callback, Callback) override { calls.push_back("synchronizeData"); }
    void updatePlayerAchivements(const std::string&, const std::string& id, int32_t, bool done,
                                 Callback callback) override {
        updated.push_back(id + (done ? " done" : ""));
        // The answer comes within the call, so several pending achievements are reported without a
        // frame between them.
        if (callback) callback();
    }
};

class UIFacadeTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The book's files from the shipped content, and the catalogue reading the current book, as at start-up.
        ProgressContent::install(std::make_unique<GameProgressContent>());
        AchivementServices::install(std::make_unique<GameAchivementServices>());
    }
    void TearDown() override {
        UiFixture::TearDown();
        ProgressContent::install(nullptr);
        AchivementServices::install(nullptr);
    }
    // UiFixture::SetUp() calls this while it initialises the central object. m_map exists by then
    // because it is created together with the fixture.
    std::shared_ptr<LogicFacade> makeLogic() override { return m_map; }
    UIFacade* facade() { return Zarrow::i().uiFacade(); }
    // Compares whole entries, so "getStats Vellumar" does not match the entry with " online" at
    // its end.
    bool called(const std::string& call) const {
        return std::find(m_map->calls.begin(), m_map->calls.end(), call) != m_map->calls.end();
    }
    // Frames until the loading screen has gone (the map or the start menu is up), at most `seconds`.
    bool runUntilShown(double seconds) {
        // The condition is checked after each frame, and the queue must have started as well. If
        // an awaited answer has not been given, the time runs out and the result is false.
        for (double t = 0; t < seconds; t += FRAME) {
            frame();
            if (facade() && facade()->queueStarted() && !Zarrow::i().isLoadingScreen()) return true;
        }
        return false;
    }

    std::shared_ptr<MapLogic> m_map = std::make_shared<MapLogic>();
};

TEST_F(UIFacadeTest, TheRequestsGoInOrderAndTheQueueWaitsForEveryAnswerInAnyOrder) {
    m_monitor->online = true;
    m_map->online = true;
    m_map->platformFacade->connected = true;
    Zarrow::i().displayMap();
    runFor(0.5);
    EXPECT_EQ(m_monitor->tests, 1) << "the connection test after the three files";
    // The list is compared exactly, so an extra, repeated or reordered request fails. The
    // achievements and the synchronisation are missing here because they follow the stats answer,
    // which has not been given yet.
    EXPECT_EQ(m_map->calls,
              (std::vector<std::string>{"getSoundData", "getShownTutorials", "getPlayerPowerups",
                                        "getStats Vellumar online", "getPlayerMaxScore", "limitedTimeOffer",
                                        "getChallengeData"}));
    EXPECT_EQ(facade()->shownTutorials(), std::vector<std::string>{"hammerTutorial"});
    EXPECT_EQ(BoostersStock::getInstance().getStock(BoosterType::HAMMER), 3);
    EXPECT_EQ(BoostersStock::getInstance().getStock(BoosterType::MOVES_POWERUP), 2);
    // The power-ups answer names only the hammer and the moves, so the machine has no stock.
    EXPECT_EQ(BoostersStock::getInstance().getStock(BoosterType::PAVINA_MACHINE), 0);

    // The challenge first, then the stats, then the offer: only the last answer starts the queue.
    m_map->challenge(true, 4, 130, static_cast<int32_t>(std::time(nullptr)) + 3600, "icons/challenge");
    EXPECT_EQ(Zarrow::i().levelChallenge(), 130);
    // The answer carries the end as a point in time, now plus 3600, while the central object holds
    // the seconds left. The tolerance of 2 allows for the real clock moving between the two
    // readings.
    EXPECT_NEAR(Zarrow::i().timeChallenge(), 3600, 2);
    EXPECT_TRUE(Zarrow::i().displayWinnerChallenge());
    // The progress is noted before the stats answer, which starts further work, because the bar
    // must not move backwards.
    const double before = Zarrow::i().loader()->loadingScreen()->lastShownProgress();
    m_map->stats(mapStats());
    EXPECT_EQ(Zarrow::i().currentLevel(), 7);
    EXPECT_EQ(Zarrow::i().levelsAvailable(), 18);
    EXPECT_TRUE(called("getPlayerAchivements"));
    EXPECT_TRUE(called("synchronizeData")) << "after the achievements";
    EXPECT_GE(Zarrow::i().loader()->loadingScreen()->lastShownProgress(), before);
    // The challenge and the stats are in and the offer is not. Passing time alone must not start
    // the queue this early.
    runFor(0.5);
    EXPECT_FALSE(facade()->queueStarted());
    m_map->offer(600, "icons/offer");
    EXPECT_TRUE(facade()->queueStarted());
    EXPECT_EQ(Zarrow::i().timeAvailableOffer(), 600);
    const auto goals = TavuAnalytics::i().goals();
    EXPECT_EQ(goals, (TavuAnalytics::Goals{3, 12, 6, 0})) << "the best level as the player's level";
    ASSERT_TRUE(runUntilShown(5));
    EXPECT_FALSE(Zarrow::i().isLoadingScreen());
}

TEST_F(UIFacadeTest, ALostOfferOrChallengeAnswerDoesNotKeepTheLoadingScreenUp) {
    m_monitor->online = true;
    m_map->online = true;
    m_map->platformFacade->connected = true;
    Zarrow::i().displayMap();
    runFor(0.5);
    m_map->stats(mapStats());
    m_map->offer(60, "icons/offer");
    runFor(5);
    EXPECT_FALSE(facade()->queueStarted()) << "the challenge answer is still awaited";
    // Together with the 5 seconds above this makes the timeout plus 1 second, so the wait for the
    // challenge has run out.
    runFor(UIFacade::OFFER_ANSWER_TIMEOUT - 4);
    EXPECT_TRUE(facade()->queueStarted());
    ASSERT_TRUE(runUntilShown(5));
    // A late answer changes the values and nothing else.
    m_map->challenge(false, 1, 2, -1, "");
    // A negative time is kept as -1 and is not turned into seconds left.
    EXPECT_EQ(Zarrow::i().timeChallenge(), -1);
}

TEST_F(UIFacadeTest, OfflineNoOfferIsAskedAndTheEarlierValuesStay) {
    startAnalytics();
    // No offer request goes out offline, so nothing replaces this value and it must still be 90
    // after the start.
    Zarrow::i().setTimeAvailableOffer(90);
    m_map->pendingAchievements = {"first", "second"};
    Zarrow::i().displayMap();
    runFor(0.5);
    EXPECT_FALSE(called("limitedTimeOffer"));
    EXPECT_FALSE(called("getChallengeData"));
    // Passing true marks a first-time player, which is what brings the newPlayer event.
    m_map->stats(mapStats(true));
    EXPECT_TRUE(facade()->queueStarted());
    EXPECT_EQ(Zarrow::i().timeAvailableOffer(), 90);
    EXPECT_EQ(analyticsEventNames(), (std::vector<std::string>{"newPlayer", "clientDevice"}));
    EXPECT_FALSE(lastAnalyticsEvent("newPlayer")["eventParams"].contains("gender"))
        << "a first-time player offline is reported without gender";
    EXPECT_EQ(m_map->updated, (std::vector<std::string>{"second done", "first done"})) << "the last one first";
    ASSERT_TRUE(runUntilShown(5));
}

TEST_F(UIFacadeTest, TheStartMenuComesAtTheFirstEntryOfARunOnlyAndItsConnectReadsTheStatsAgain) {
    Zarrow::i().displayMap();
    runFor(0.5);
    m_map->stats(mapStats());
    ASSERT_TRUE(runUntilShown(5));
    ASSERT_NE(facade()->preMapMenu(), nullptr);
    runFor(0.5);
    ASSERT_NE(facade()->preMapMenu()->layout(), nullptr);
    EXPECT_EQ(facade()->mapScreen(), nullptr) << "the map is built when the menu hands over";
    // Clears the requests of the start, so the checks below see only what the tap on Play causes.
    m_map->calls.clear();
    tap(*facade()->preMapMenu()->playBtn());
    runFor(0.5);
    EXPECT_TRUE(UIFacade::showPreMapMenu());
    EXPECT_FALSE(called("getStats Vellumar")) << "Play keeps the stats";
    EXPECT_NE(facade()->mapScreen(), nullptr);

    Zarrow::i().displayMap();
    runFor(0.5);
    m_map->stats(mapStats());
    ASSERT_TRUE(runUntilShown(5));
    EXPECT_EQ(facade()->preMapMenu(), nullptr) << "not again in this run";

    // False means that the menu has not been shown yet in this run. With the flag back at false,
    // only the book selection setting can keep the menu away.
    UIFacade::setShowPreMapMenu(false);
    Zarrow::i().setDisplayBooks(true);
    Zarrow::i().displayMap();
    runFor(0.5);
    m_map->stats(mapStats());
    ASSERT_TRUE(runUntilShown(5));
    EXPECT_EQ(facade()->preMapMenu(), nullptr) << "never when the book selection is home";

    // Connect on the menu: the stats are read again, from the account, before the map is built.
    UIFacade::setShowPreMapMenu(false);
    // Both conditions for the menu hold again: the flag is false and the book selection is off.
    Zarrow::i().setDisplayBooks(false);
    m_monitor->online = true;
    // The scripted log-in succeeds within the connect call, so the only thing left to wait for
    // after the tap is the stats answer.
    m_map->platformFacade->outcome = ScriptedPlatform::Outcome::Success;
    Zarrow::i().displayMap();
    runFor(0.5);
    m_map->stats(mapStats());
    ASSERT_TRUE(runUntilShown(5));
    runFor(0.5);
    ASSERT_NE(facade()->preMapMenu(), nullptr);
    m_map->calls.clear();
    tap(*facade()->preMapMenu()->connectBtn());
    runFor(0.5);
    EXPECT_EQ(m_map->calls, std::vector<std::string>{"getStats Vellumar"});
    // The menu has asked for the stats but the map is held back. It is built inside the stats
    // callback, with no frame stepped in between.
    EXPECT_EQ(facade()->mapScreen(), nullptr);
    m_map->stats(mapStats());
    EXPECT_NE(facade()->mapScreen(), nullptr);
}

TEST_F(UIFacadeTest, TheLayersStandInOrderAndOnlyTheFourUpperContentLayersAreEmptiedAtTheEnd) {
    Zarrow::i().displayMap();
    UILayers* layers = UILayers::current();
    ASSERT_NE(layers, nullptr);
    const std::vector<std::shared_ptr<platform::Container>> order = {
        layers->map(),     layers->pregame(),  layers->topMenu(),           layers->quorMinigame(),
        layers->effects(), layers->addLives(), layers->messages(),          layers->confirmationPopup(),
        layers->intro(),   layers->loading(),  layers->console()};
    ASSERT_EQ(layers->numChildren(), 11);
    // The pointers are compared one by one from index 0, the lowest layer, so two layers that
    // changed places would be noticed.
    for (int32_t i = 0; i < 11; ++i) EXPECT_EQ(layers->getChildAt(i), order[static_cast<size_t>(i)]) << i;
    auto inMap = std::make_shared<platform::Container>();
    auto child = std::make_shared<platform::Container>();
    inMap->addChild(child);
    layers->map()->addChild(inMap);
    // This container shows the limit of disposeAllContent(): the map layer is disposed down to the
    // nested child, while the content of the effects layer survives.
    auto inEffects = std::make_shared<platform::Container>();
    layers->effects()->addChild(inEffects);
    layers->disposeAllContent();
    EXPECT_TRUE(child->isDisposed());
    EXPECT_TRUE(inMap->isDisposed());
    EXPECT_TRUE(layers->map()->isDisposed());
    EXPECT_FALSE(inEffects->isDisposed());
    // Disposing the central object also clears the current layers, so current() no longer returns
    // the ones from this test.
    Zarrow::i().dispose();
    EXPECT_EQ(UILayers::current(), nullptr);
}

} // namespace
} // namespace zarrow::test
