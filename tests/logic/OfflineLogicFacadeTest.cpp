/*
 * Runs the offline logic facade against real local stores and checks the account it keeps, the
 * answers it gives and what it leaves for the server. A change goes to the local account and the
 * device within the call. Some answers come inside the call too, plain stats come at the next
 * frame, and forced reads and some saves wait for a synchronisation. The fixture's facade has no
 * connection, so online operations end in errors there; the tests of forwarding, merging and
 * reconnecting build their own facade on a scripted worker. Wall time moves only when a test
 * advances the clock.
 */
#include "logic/LevelSummaryVO.h"
#include "logic/PlayerPowerupsVO.h"
#include "logic/StatsVO.h"
#include "logic/TreasureChestsVO.h"
#include "logic/TreasureRewardVO.h"
#include "logic/concrete/offline/OfflineLogicFacade.h"
#include "platform/core/RuntimeRandom.h"

#include "LogicTest.h"

#include <optional>

using namespace zarrow;
using platform::ObjectValue;

namespace {

// A server worker whose connection the test decides; it records what reaches it.
class ScriptedWorker : public PIOLogicFacade {
public:
    ScriptedWorker() : PIOLogicFacade(nullptr, nullptr) {}
    bool isConnected = false;
    std::vector<std::string> calls;
    // The merge callback is held here until the test calls it, which plays the server's answer.
    Callback pendingMerge;

    bool connected() const override { return isConnected; }
    // Ready at once whatever isConnected says: being ready and being connected are separate states
    // here.
    void init(Callback onReady, ErrorHandler) override { if (onReady) onReady(); }
    void disconnect() override { calls.push_back("disconnect"); }
    void getShopItems(const std::string& shopType, const std::string& platform, ShopItemsCallback) override {
        calls.push_back("getShopItems " + shopType + " " + platform);
    }
    void emailSubscribe(const std::string& email, const std::string&, const std::string&, const std::string&,
                        const std::string&, const std::string&, BoolCallback) override {
        calls.push_back("emailSubscribe " + email);
    }
    void addUpdateItemSecondaryHandler(SecondaryHandler) override { calls.push_back("addUpdateItemSecondaryHandler"); }
    void mergeAccount(const std::string& socialId, Callback callback) override {
        calls.push_back("mergeAccount " + socialId);
        pendingMerge = std::move(callback);
    }
};

class Facade : public LogicTest {
protected:
    Facade() {
        // Errors reported through this handler collect in a list that tests clear and compare. The
        // ready callback may be null.
        facade.init(nullptr, [this](const std::string& error) { errors.push_back(error); });
    }

    Account& account() { return facade.account(); }
    // Sets the count and the timer together, since the next stats read derives the lives from
    // both. The timestamp is the moment the running life began, in milliseconds, and -1 means that
    // no timer runs.
    void setLives(int32_t lives, double timestamp) {
        account().setLives(lives);
        account().setLastLiveTimestamp(timestamp);
    }
    // The stats as the next frame delivers them, without a synchronisation.
    StatsVO stats(const std::string& book = "Vellumar") {
        std::optional<StatsVO> answer;
        // The answer arrives only when the frame runs the deferred calls, so frame() has to come
        // before the local is read.
        facade.getStats(book, [&](const StatsVO& s) { answer = s; }, {false, false});
        frame();
        EXPECT_TRUE(answer.has_value());
        return *answer;
    }
    // With data left empty the level's extra values read back as 0. The exception for a level that
    // is refused passes through to the test.
    void win(int32_t level, int32_t stars, int32_t score, std::vector<double> data = {}) {
        facade.finishLevel("Vellumar", level, stars, score, data, nullptr);
    }
    // The frame in which the requested synchronisation runs and ends.
    void synchronise() {
        facade.update();
        frame();
    }

    OfflineLogicFacade facade;
    std::vector<std::string> errors;
};

} // namespace

TEST_F(Facade, InitAnswersBeforeItReturns) {
    bool ready = false;
    facade.init([&] { ready = true; }, nullptr);
    EXPECT_TRUE(ready);
    EXPECT_FALSE(facade.connected());
}

// The interval is 20 minutes and the cap is 5. A life is credited only when more than an interval
// has passed, and the timer start then moves on by whole intervals: 3 lives at 25 minutes become
// 4, with 5 minutes already run. Reaching the cap clears the timer to -1, while lives already at
// or above the cap set its start to now.
TEST_F(Facade, LivesComeBackOneIntervalAtATime) {
    struct Case {
        const char* what;
        int32_t lives;
        double minutesAgo; // NaN: the timestamp is -1
        int32_t expectedLives;
        double expectedMinutesAgo; // NaN: -1
        // Seconds run since the timer start as it stood before lives were credited: 45 minutes
        // give 2700 although the timer is cleared in the same read. Full lives restart the timer
        // first and so give 0, and a start in the future gives a negative number.
        int32_t nextLife;
    };
    // Marks a timestamp of -1. The facade subtracts -1 like any other start, so now() + 1
    // milliseconds count as waited, which is enough to give back all the missing lives.
    const double none = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {"two intervals fill up", 3, 45, 5, none, 2700},
        {"one interval, the running one keeps its 5 minutes", 3, 25, 4, 5, 1500},
        {"exactly one interval adds nothing", 4, 20, 4, 20, 1200},
        {"full lives restart the timer", 5, 180, 5, 0, 0},
        {"lives above the cap stay", 7, 30, 7, 0, 0},
        {"no timer with lives missing fills up", 2, none, 5, none, static_cast<int32_t>((now() + 1) / 1000)},
        {"three days away", 1, 3 * 24 * 60, 5, none, 3 * 24 * 3600},
        {"a clock set back adds nothing", 4, -10, 4, -10, -600},
    };
    // The manual clock stands still during the loop, and the frame inside stats() does not move
    // it, so timestamps built from now() can be compared exactly.
    for (const Case& c : cases) {
        setLives(c.lives, std::isnan(c.minutesAgo) ? -1 : now() - c.minutesAgo * MINUTE);
        const StatsVO s = stats();
        EXPECT_EQ(s.hearts(), c.expectedLives) << c.what;
        EXPECT_EQ(account().lives(), c.expectedLives) << c.what;
        EXPECT_EQ(account().lastLiveTimestamp(),
                  std::isnan(c.expectedMinutesAgo) ? -1 : now() - c.expectedMinutesAgo * MINUTE)
            << c.what;
        EXPECT_EQ(s.nextLife(), c.nextLife) << c.what;
        EXPECT_EQ(s.freeLifeTime(), 1200) << c.what;
    }
}

TEST_F(Facade, AShorterIntervalAndANonsenseOneFromTheServer) {
    // At 15 minutes a life, 31 minutes hold two whole intervals, so 3 lives become 5; the usual 20
    // minutes would give only one.
    account().setTimerNewLife(15);
    setLives(3, now() - 31 * MINUTE);
    EXPECT_EQ(stats().hearts(), 5);
    // An interval of zero would make any wait long enough. It is taken as one minute, so 30
    // seconds earn nothing and freeLifeTime reports 60 seconds.
    account().setTimerNewLife(0);
    setLives(3, now() - 30'000);
    const StatsVO s = stats();
    EXPECT_EQ(s.hearts(), 3) << "an interval under a minute counts as one minute";
    EXPECT_EQ(s.freeLifeTime(), 60);
}

TEST_F(Facade, StatsGoOutOnTheBusAndAnswerAtTheNextFrame) {
    int32_t heard = -1;
    BasicController::getInstance().addEventListener(LogicServices::STATS_UPDATED, [&](platform::Event& e) {
        heard = std::any_cast<const StatsVO&>(e.data()).hearts();
    });
    setLives(4, now());
    std::optional<StatsVO> answer;
    // The bus gets the stats inside the call and the callback only at the frame, so the listener
    // already has 4 while the answer is still empty.
    facade.getStats("Vellumar", [&](const StatsVO& s) { answer = s; });
    EXPECT_EQ(heard, 4);
    EXPECT_FALSE(answer);
    EXPECT_TRUE(facade.onlineData().synchronisationRequested());
    frame();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->currentLevel(), 1);
    EXPECT_EQ(answer->currentCountry(), "Pellanland");
    EXPECT_EQ(answer->lastLevelPlayed(), 1);
    EXPECT_EQ(answer->totalStars(), 30);
    EXPECT_EQ(answer->levelsAvailable(), 88);
    EXPECT_EQ(answer->countryResidence(), "XXX");
    EXPECT_EQ(answer->gatesData().size(), 4u);
    EXPECT_EQ(services->totalLifes(), 4);
}

TEST_F(Facade, StatsWithoutSynchronisationAskForNone) {
    // The helper passes false for both options. With the default options, as in the test above,
    // the same read asks for a synchronisation.
    stats();
    EXPECT_FALSE(facade.onlineData().synchronisationRequested());
}

TEST_F(Facade, AStarGainIsReportedOnce) {
    win(1, 1, 100);
    // The gain is measured against the best stars so far: 1, then 3, reports 2. The lower score
    // has no part in it. The first stats read uses the report up, so the second one shows level 0.
    win(1, 3, 50);
    StatsVO first = stats();
    EXPECT_EQ(first.lastLevelPassed(), 1);
    EXPECT_EQ(first.lastStarsObtained(), 2);
    EXPECT_EQ(first.currentLevel(), 2);
    EXPECT_EQ(stats().lastLevelPassed(), 0);
}

TEST_F(Facade, ALevelStartsOnlyWithALifeLeft) {
    // A refused start must leave no trace: no life counted as spent for the server, and no
    // synchronisation asked for.
    setLives(0, now());
    std::optional<bool> answer;
    facade.startLevel("Vellumar", 1, [&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, false);
    EXPECT_EQ(account().offlineLives(), 0);
    EXPECT_FALSE(facade.onlineData().synchronisationRequested());

    setLives(1, now());
    facade.startLevel("Vellumar", 1, [&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, true);
    EXPECT_EQ(account().lives(), 0);
    // The spent life is counted a second time here, as one the server has not been told about;
    // lives() alone would not show it.
    EXPECT_EQ(account().offlineLives(), 1);
    EXPECT_EQ(account().getCurrentLevelAttemps("Vellumar"), 1);
    EXPECT_TRUE(facade.onlineData().synchronisationRequested());

    // Level 1 has been started but not won, so it is still the next level, and starting level 5
    // leaves its attempts alone.
    setLives(3, now());
    facade.startLevel("Vellumar", 5, nullptr);
    EXPECT_EQ(account().getCurrentLevelAttemps("Vellumar"), 1) << "only the next level counts attempts";
}

TEST_F(Facade, ALifeEarnedOnTheClockCanBeSpentBeforeTheMapCountsIt) {
    setLives(0, now());
    // 25 minutes hold one whole interval of 20. The start credits that life before it checks the
    // count and then spends it, so the lives go 0, 1, 0. The 5 minutes left over stay on the
    // timer, and the 16 below make 21, enough for the next life.
    clock->advance(25 * MINUTE);
    std::optional<bool> answer;
    facade.startLevel("Vellumar", 1, [&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, true);
    EXPECT_EQ(account().lives(), 0);
    EXPECT_EQ(account().lastLiveTimestamp(), now() - 5 * MINUTE) << "the running life keeps its time";
    clock->advance(16 * MINUTE);
    EXPECT_EQ(stats().hearts(), 1);
}

TEST_F(Facade, ALifeTakenFromFullLivesStartsTheTimer) {
    setLives(5, now());
    stats(); // full lives: the timer start is now
    clock->advance(60 * MINUTE);
    // Taking a life from full has to start the timer afresh. If the start set an hour ago still
    // counted, the next stats read would give the life straight back and show 5.
    facade.startLevel("Vellumar", 1, nullptr);
    EXPECT_EQ(stats().hearts(), 4) << "an hour on the map with full lives earns nothing";

    setLives(4, now());
    win(1, 3, 1000); // back to full: no timer runs
    EXPECT_EQ(account().lastLiveTimestamp(), -1);
    // The win has cleared the timer to -1. Had this start left it there, the stats would count an
    // enormous wait and read 5 at once; instead the timer begins now and the life is back after 21
    // minutes.
    facade.startLevel("Vellumar", 2, nullptr);
    EXPECT_EQ(stats().hearts(), 4);
    clock->advance(21 * MINUTE);
    EXPECT_EQ(stats().hearts(), 5);
}

// Stars, score and the level data are compared one by one, so a record can mix plays: 2 stars and
// the 9 come from the first win, 700 points and the 4 from the second.
TEST_F(Facade, AWinKeepsTheBestOfEverything) {
    const auto& keys = LevelSummaryVO::LEVEL_DATA();
    std::vector<double> data(16, 1);
    data[7] = 9;
    win(1, 2, 500, data);
    std::vector<double> worse(16, 0);
    worse[0] = 4;
    win(1, 1, 700, worse);
    const ObjectValue& record = account().getLevels("Vellumar")[0];
    EXPECT_EQ(record["stars"], 2);
    EXPECT_EQ(record["score"], 700);
    EXPECT_EQ(record[keys[0]], 4);
    EXPECT_EQ(record[keys[7]], 9);
    EXPECT_EQ(record[keys[15]], 1);
    EXPECT_EQ(account().getLastLevelPassed("Vellumar"), 1) << "the lower stars left the last gain alone";
    EXPECT_EQ(account().getLastStarsObtained("Vellumar"), 2);
    EXPECT_EQ(account().getCurrentLevelAttemps("Vellumar"), 0);
    // The streak takes an entry per win, so winning the same level twice gives two equal entries.
    EXPECT_EQ(account().getLevelsWonInARow("Vellumar"),
              (ObjectValue{{{"country", "Pellanland"}, {"level", 1}}, {{"country", "Pellanland"}, {"level", 1}}}));
}

// The life a win gives back is capped at 5, and the cap also cuts 7 down to 5. The timer is
// cleared only when the cap is reached: going from 2 to 3 leaves the running start as it was.
TEST_F(Facade, AWinGivesTheLifeBackUpToTheCap) {
    setLives(7, now());
    win(1, 1, 1);
    EXPECT_EQ(account().lives(), 5);
    EXPECT_EQ(account().offlineLives(), 0) << "a win without a start never owes the server a life";
    EXPECT_EQ(account().lastLiveTimestamp(), -1);
    setLives(2, now());
    win(2, 1, 1);
    EXPECT_EQ(account().lives(), 3);
    EXPECT_EQ(account().lastLiveTimestamp(), now());
}

// A start adds one to the unreported lives; a win or a life given back takes one away, but not
// below zero. Two starts, one win and two lives given back run 1, 2, 1, 0, 0.
TEST_F(Facade, TheUnreportedSpendComesBackOnceAndNeverBelowZero) {
    struct Case { int32_t started; int32_t wins; int32_t giveBacks; int32_t offline; };
    for (const Case c : {Case{1, 1, 0, 0}, Case{2, 1, 0, 1}, Case{1, 2, 0, 0}, Case{1, 1, 1, 0}, Case{2, 1, 2, 0},
                         Case{0, 0, 1, 0}}) {
        // The account is carried over from case to case, so the counter is cleared and the lives
        // are filled up, which lets the coming starts succeed.
        account().setOfflineLives(0);
        setLives(5, now());
        for (int32_t i = 0; i < c.started; ++i) facade.startLevel("Vellumar", 1, nullptr);
        for (int32_t i = 0; i < c.wins; ++i) win(1, 1, 1);
        for (int32_t i = 0; i < c.giveBacks; ++i) facade.giveBackLife(nullptr);
        EXPECT_EQ(account().offlineLives(), c.offline)
            << c.started << " starts, " << c.wins << " wins, " << c.giveBacks << " lives given back";
    }
}

TEST_F(Facade, ALevelNeitherPlayedNorNextIsRefused) {
    win(1, 1, 1);
    const int32_t lives = account().lives();
    // After one win level 2 is next, so 3 is too far ahead and 0 lies below the first level. The
    // refusal must come before a life is given back or a record is added, as the last two checks
    // show.
    EXPECT_THROW(win(3, 3, 100), std::out_of_range);
    EXPECT_THROW(win(0, 3, 100), std::out_of_range);
    EXPECT_EQ(account().getLevels("Vellumar").size(), 1u);
    EXPECT_EQ(account().lives(), lives);
}

TEST_F(Facade, PlayedLevelsAreNumberedFromOne) {
    win(1, 3, 100, std::vector<double>(16, 2));
    win(2, 1, 50);
    std::vector<LevelSummaryVO> levels;
    facade.getLevelsData("Vellumar", [&](const std::vector<LevelSummaryVO>& l) { levels = l; });
    ASSERT_EQ(levels.size(), 2u);
    // The vector counts from 0 and index() from 1, so the second entry is level 2.
    EXPECT_EQ(levels[1].index(), 2);
    EXPECT_EQ(levels[0].stars(), 3);
    EXPECT_EQ(levels[0].getData("tilesCleared"), 2);
    EXPECT_EQ(levels[1].getData("tilesCleared"), 0);
    double best = -1, played = -1;
    // The two numbers are the best score over the played levels and how many levels have been
    // played: scores of 100 and 50 give 100 and 2.
    facade.getPlayerMaxScore("Vellumar", [&](double b, double p) { best = b, played = p; });
    EXPECT_EQ(best, 100);
    EXPECT_EQ(played, 2);
}

// A first option of true holds an answer back until a synchronisation has ended, even one without
// a connection, while the plain read is answered at the next frame. Two stats reads wait side by
// side, so a single remembered callback would lose one of them.
TEST_F(Facade, EveryForcedReadIsAnsweredOnceAfterTheSynchronisation) {
    int first = 0, second = 0, plain = 0, boosters = 0;
    facade.getStats("Vellumar", [&](const StatsVO&) { ++first; }, {true, {}});
    facade.getStats("Vellumar", [&](const StatsVO&) { ++second; }, {true, {}});
    facade.getPlayerPowerups([&](const PlayerPowerupsVO&) { ++boosters; }, {true, {}});
    facade.getStats("Vellumar", [&](const StatsVO&) { ++plain; });
    frame();
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(first + second + boosters, 0);
    synchronise();
    // The second round has nothing left to answer. It would expose a callback that stayed in a
    // waiting list and was called again.
    synchronise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(boosters, 1);
    EXPECT_EQ(plain, 1);
}

TEST_F(Facade, SavesWaitingForTheSynchronisationAnswerEachCaller) {
    int first = 0, second = 0, book = 0;
    facade.setPuzzleUpdate("Pavina", "p1", 3, 3, 4, "board1", [&] { ++first; });
    // Both saves name puzzle p1, so one entry remains, with the later board, and only its id and
    // data are read back. The callbacks are not merged in the same way: the two callers must both
    // hear back.
    facade.setPuzzleUpdate("Pavina", "p1", 3, 3, 5, "board2", [&] { ++second; });
    facade.setBookCompleted("Vellumar", [&] { ++book; });
    EXPECT_EQ(first + second + book, 0);
    synchronise();
    synchronise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(book, 1);
    ObjectValue puzzles;
    facade.getPuzzles("Pavina", [&](const ObjectValue& p) { puzzles = p; });
    EXPECT_EQ(puzzles, (ObjectValue{{{"id", "p1"}, {"data", "board2"}}}));
}

TEST_F(Facade, BoostersAreCountedForTheServer) {
    // With an empty stock the use is still accepted. The stock stays at 0 instead of going
    // negative, while the unreported uses rise to 1.
    account().setHammerPowerup(0);
    std::optional<bool> answer;
    facade.consumePowerup("hammer", [&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, true);
    EXPECT_EQ(account().hammerPowerup(), 0);
    EXPECT_EQ(account().offlineHammerPowerup(), 1);

    facade.onlineData().update(); // ends the requested synchronisation
    answer.reset();
    // This name stands for no booster: nothing is counted, yet the call succeeds and asks for a
    // synchronisation. That is why the earlier request had to be ended first.
    facade.consumePowerup("none", [&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(facade.onlineData().synchronisationRequested());
    EXPECT_EQ(account().offlineHammerPowerup(), 1);

    account().setOfflineMovesPowerup(1);
    const int32_t moves = account().movesPowerup();
    // Despite its name, the call adds to the stock. The gain is taken off the unreported uses, 1 -
    // 3 = -2, so a negative count means boosters gained.
    facade.setPlayerPowerups("movesPowerup", 3);
    EXPECT_EQ(account().movesPowerup(), moves + 3);
    EXPECT_EQ(account().offlineMovesPowerup(), -2);

    std::map<std::string, int32_t> counts;
    facade.getPlayerPowerups([&](const PlayerPowerupsVO& p) { counts = p.counts(); });
    EXPECT_EQ(counts, (std::map<std::string, int32_t>{
                          {"hammer", 0}, {"pavinaMachine", 1}, {"timePowerup", 1}, {"movesPowerup", moves + 3}}));
}

TEST_F(Facade, AChestOpensOnceAndAddsItsReward) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // The seed makes the random reward repeatable and also serves as the level number, so each
        // round starts with an unopened chest.
        platform::RuntimeRandom::i().seed(seed);
        const int32_t level = static_cast<int32_t>(seed);
        std::map<std::string, int32_t> before;
        for (const char* key : {"hammer", "pavinaMachine", "movesPowerup"})
            before[key] = account().powerupStock(key);
        std::optional<TreasureRewardVO> reward;
        facade.openChest("Vellumar", level, 0, 3, [&](const TreasureRewardVO& r) { reward = r; });
        ASSERT_TRUE(reward);
        const std::string& key = reward->awardedBoosterType();
        ASSERT_TRUE(before.contains(key)) << key;
        EXPECT_GE(reward->extraBoosterAmount(), 1);
        EXPECT_LE(reward->extraBoosterAmount(), 3);
        // The two amounts differ: the awarded one is the stock after the reward, the extra one is
        // the gain. A stock of 1 and a gain of 2 are reported as 3 and 2.
        EXPECT_EQ(reward->awardedBoosterAmount(), before[key] + reward->extraBoosterAmount());
        EXPECT_EQ(account().powerupStock(key), reward->awardedBoosterAmount());
        EXPECT_EQ(account().offlinePowerupUse(key), -reward->extraBoosterAmount());
        // A later seed can award the same booster, and its gain would then add to what this round
        // left in the counter.
        account().setOfflinePowerupUse(key, 0);

        bool again = false;
        // An opened chest stays silent: the callback is not called and the stock does not change,
        // so a caller cannot wait for an answer here.
        facade.openChest("Vellumar", level, 0, 3, [&](const TreasureRewardVO&) { again = true; });
        EXPECT_FALSE(again);
        EXPECT_EQ(account().powerupStock(key), reward->awardedBoosterAmount());
    }
    std::optional<TreasureRewardVO> one;
    facade.openChest("Vellumar", 40, 1, 0, [&](const TreasureRewardVO& r) { one = r; });
    EXPECT_EQ(one->extraBoosterAmount(), 1) << "no limit still gives one";
}

TEST_F(Facade, OpenedChestsAreKeptPerLevelAsText) {
    // Relies on getChestsData answering before it returns. The scan runs upwards, so the result is
    // sorted whatever the order of opening.
    auto opened = [&](int32_t level) {
        std::vector<int32_t> chests;
        facade.getChestsData("Vellumar", level, [&](const TreasureChestsVO& vo) {
            for (int32_t c = 0; c <= 11; ++c)
                if (vo.isChestOpened(c)) chests.push_back(c);
        });
        return chests;
    };
    EXPECT_TRUE(opened(5).empty());
    facade.openChest("Vellumar", 5, 2, 1, nullptr);
    EXPECT_EQ(account().getChests("Vellumar", 5)->at("data"), "2");

    account().setChests("Vellumar", 6, "4");
    EXPECT_EQ(opened(6), std::vector<int32_t>{4});
    // The text 10 contains the character 1, yet chest 1 must still count as closed: entries are
    // compared whole. Opening it appends to the text in order of opening, 10,1, while the helper
    // lists 1 and 10.
    account().setChests("Vellumar", 7, "10");
    bool rewarded = false;
    facade.openChest("Vellumar", 7, 1, 1, [&](const TreasureRewardVO&) { rewarded = true; });
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(account().getChests("Vellumar", 7)->at("data"), "10,1");
    EXPECT_EQ(opened(7), (std::vector<int32_t>{1, 10}));
    rewarded = false;
    facade.openChest("Vellumar", 7, 10, 1, [&](const TreasureRewardVO&) { rewarded = true; });
    EXPECT_FALSE(rewarded);
}

// Each operation that changes the account reaches the device in one commit, so that a kill leaves all of it or
// none; a read writes nothing.
TEST_F(Facade, EachChangeOfTheAccountIsOneDurableWrite) {
    // One achievement is done and the other open, so finishing a2 in the cases below completes the
    // region.
    ObjectValue regions = ObjectValue::array();
    regions.push_back({{"name", "Pellanland"},
                       {"achievements", {{{"type", "a1"}, {"progress", 0}, {"done", true}},
                                         {{"type", "a2"}, {"progress", 0}, {"done", false}}}}});
    account().setAchievements("Vellumar", regions);
    account().setNewAchivements("Vellumar", ObjectValue{"a1"});
    account().setLevelsWonInARow("Vellumar", ObjectValue{{{"country", "Pellanland"}, {"level", 1}}});
    // Two whole intervals have passed, so the stats read in the first case has lives to credit and
    // therefore something to write.
    setLives(3, now() - 45 * MINUTE);
    const struct {
        const char* what;
        std::function<void()> operation;
        uint64_t writes;
    } cases[] = {
        {"stats with lives coming back", [&] { facade.getStats("Vellumar", nullptr, {false, false}); }, 1},
        {"a level started", [&] { facade.startLevel("Vellumar", 1, nullptr); }, 1},
        {"a level won", [&] { win(1, 3, 900, std::vector<double>(16, 2.0)); }, 1},
        {"the same level won again", [&] { win(1, 2, 950, std::vector<double>(16, 1.0)); }, 1},
        {"a level left with its life given back", [&] { facade.giveBackLife(); }, 1},
        {"a lost level's streak", [&] { facade.updateLevelsWonInARow("Vellumar", "", -1); }, 1},
        {"boosters bought", [&] { facade.setPlayerPowerups("hammer", 3); }, 1},
        {"a booster used", [&] { facade.consumePowerup("hammer", nullptr); }, 1},
        {"a chest opened", [&] { facade.openChest("Vellumar", 2, 0, 3, nullptr); }, 1},
        {"a region's last achievement", [&] { facade.updatePlayerAchivements("Vellumar", "a2", 1, true); }, 1},
        {"an achievement's reward collected",
         [&] { facade.collectAchievement("Vellumar", "a2", "movesPowerup", 2, nullptr); }, 1},
        {"the sound settings", [&] { facade.setSoundData("off", "off", nullptr); }, 1},
        {"a puzzle saved", [&] { facade.setPuzzleUpdate("Vellumar", "p1", 4, 4, 1, "abc", nullptr); }, 1},
        {"a book completed", [&] { facade.setBookCompleted("Vellumar", nullptr); }, 1},
        {"a tutorial shown", [&] { facade.adviseTutorialShown("intro", nullptr); }, 1},
        {"the played levels read", [&] { facade.getLevelsData("Vellumar", nullptr); }, 0},
        {"the stock read", [&] { facade.getPlayerPowerups(nullptr); }, 0},
    };
    // The cases share one account and build on each other: the level won again needs the first
    // win, and the collected achievement is the one finished just before. Keep their order when
    // adding one. The counter is read right before the operation, so the writes of the preparation
    // are not counted.
    for (const auto& c : cases) {
        const uint64_t before = stores.db().commits();
        c.operation();
        EXPECT_EQ(stores.db().commits() - before, c.writes) << c.what;
    }
    EXPECT_EQ(account().getLevels("Vellumar")[0]["score"], 950) << "the changes themselves are kept";
    // A new account's interval is 20 minutes, as the stats tests show with 1200 seconds; after
    // this run, in which the region's achievements are completed, it is 19.
    EXPECT_EQ(account().timerNewLife(), 19);
}

// A change whose store refuses the write leaves the account as it was, in memory and on the device.
TEST_F(Facade, AChangeTheDeviceRefusesLeavesTheAccountAsItWas) {
    // Writes the account once before the snapshot, so the device holds a state that can be
    // compared after the restart.
    facade.startLevel("Vellumar", 1, nullptr);
    const ObjectValue before = account().currentData();
    // The hook makes the commit itself fail, after the win has worked out its changes. Its
    // exception reaches the caller as a StoreError. The hook is removed before the restart.
    stores.db().setCommitHook([](uint64_t) { throw std::runtime_error("disk full"); });
    EXPECT_THROW(win(1, 3, 900), platform::StoreError);
    stores.db().setCommitHook(nullptr);
    EXPECT_EQ(account().currentData(), before);
    stores.restart();
    // A new facade reads its account from the reopened stores, so this compares what the device
    // holds and not what the first facade has in memory.
    OfflineLogicFacade restarted;
    EXPECT_EQ(restarted.account().currentData(), before);
}

TEST_F(Facade, SoundTutorialsAndTheCallbacksThatNeverCome) {
    bool called = false;
    // The setting is stored and can be read back, but this callback is not called, not even after
    // the synchronisation below. Code that waits for it would hang.
    facade.setSoundData("off", "on", [&] { called = true; });
    facade.getFyberReward("x", [&] { called = true; });
    std::string music, effects;
    facade.getSoundData([&](const std::string& m, const std::string& e) { music = m, effects = e; });
    EXPECT_EQ(music, "off");
    EXPECT_EQ(effects, "on");

    facade.adviseTutorialShown("intro", nullptr);
    facade.adviseTutorialShown("gates", nullptr);
    std::vector<std::string> shown;
    facade.getShownTutorials([&](const std::vector<std::string>& ids) { shown = ids; });
    EXPECT_EQ(shown, (std::vector<std::string>{"", "intro", "gates"}));
    synchronise();
    EXPECT_FALSE(called);
}

TEST_F(Facade, OnlineOnlyOperationsReportTheirConnectionErrorAndNeverAnswer) {
    bool answered = false;
    // Takes any argument list, so one lambda fits the many callback types in the table. The flag
    // is never cleared, so a single answer from any of the calls fails the check after the loop.
    auto mark = [&](auto&&...) { answered = true; };
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"OnlineData::getGiftsCoupons Connection Error", [&] { facade.getGiftsCoupons("LiveResponse", "", {}, mark); }},
        {"OnlineData::giftToFriend Connection Error", [&] { facade.giftToFriend("1", "c", "t", "s", mark); }},
        {"OnlineData::getQuorCouponCodes Connection Error", [&] { facade.getQuorCouponCodes("Vellumar", mark); }},
        {"OnlineData::consumeCoupon Connection Error", [&] { facade.consumeCoupon("Vellumar", "c", mark); }},
        {"OnlineData::updateItem Connection Error", [&] { facade.updateItem("lives", mark); }},
        {"OnlineData::requestLives Connection Error", [&] { facade.requestLives({"1"}, mark); }},
        {"OnlineData::requestKeysGate Connection Error", [&] { facade.requestKeysGate({"1"}, mark); }},
        {"OnlineData::getLeaderboard Connection Error", [&] { facade.getLeaderboard("Vellumar", 3, mark); }},
        {"OnlineData::cancelLeaderboardRequest Connection Error", [&] { facade.cancelLeaderboardRequest(); }},
        {"OnlineData::requestPowerups Connection Error", [&] { facade.requestPowerups("Vellumar", mark); }},
        {"OnlineData::acceptLife Connection Error", [&] { facade.acceptLife("d", mark); }},
        {"OnlineData::acceptPowerup Connection Error", [&] { facade.acceptPowerup("d", mark); }},
        {"OnlineData::acceptUnlockGate Connection Error", [&] { facade.acceptUnlockGate("d", "Vellumar", 19, mark); }},
        {"OnlineData::requestOpenGate Connection Error", [&] { facade.requestOpenGate("Vellumar", 1, mark); }},
        {"OnlineData::cheat Connection Error", [&] { facade.cheat("Vellumar", "x", mark); }},
        {"OnlineData::getFriendsProgress Connection Error", [&] { facade.getFriendsProgress("Vellumar", mark, mark); }},
        {"OnlineData::finishChallengeLevel::Connection Error", [&] { facade.finishChallengeLevel(1, 2, 3, mark); }},
        {"OnlineData::forceItem::Connection Error", [&] { facade.forceItem("lives", "GPA.1", mark); }},
        {"OnlineData::getChallengeData::Connection Error", [&] { facade.getChallengeData(mark); }},
        {"OnlineData::getLeaderboardChallenge::Connection Error", [&] { facade.getLeaderboardChallenge(true, 1, mark); }},
        {"Connection Error", [&] { facade.getShopItems("shop_tree_bundles", "Android", mark); }},
        {"Connection Error", [&] { facade.specialOffer(mark); }},
        {"Connection Error", [&] { facade.whaleOffer(mark); }},
        {"Connection Error", [&] { facade.requestCurrentGate("Vellumar", 1, mark); }},
        {"Connection Error", [&] { facade.getPotentialKeyRequestees({"1"}, mark); }},
        {"Connection Error", [&] { facade.getCountryResidence(mark); }},
        {"Connection Error", [&] { facade.limitedTimeOffer(mark); }},
        {"Connection Error", [&] { facade.log("text"); }},
        {"Connection Error", [&] { facade.getStuckedFriends("Vellumar", mark); }},
        {"Connection Error", [&] { facade.sendHelp("Vellumar", {"1"}, mark); }},
    };
    for (const auto& [text, call] : cases) {
        // Clearing first and comparing the whole list means that a call must report one error,
        // before it returns and with exactly this text. A second or late report would fail too.
        errors.clear();
        call();
        EXPECT_EQ(errors, std::vector<std::string>{text});
    }
    facade.addUpdateItemSecondaryHandler(std::make_shared<const std::function<void()>>(mark));
    facade.scheduleNoPlayedNotifications();
    errors.clear();
    // Failed operations must not be kept for later: a synchronisation brings neither a late answer
    // nor a repeated error.
    synchronise();
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(answered);

    std::string keepAliveError;
    // Unlike the calls in the table, this one brings its own error handler, and the text arrives
    // there.
    facade.keepAlive(mark, [&](const std::string& e) { keepAliveError = e; });
    EXPECT_EQ(keepAliveError, "OnlineData::keepAlive Connection Error");
}

TEST_F(Facade, TheWorkerGetsWhatOnlyTheServerAnswers) {
    auto worker = std::make_shared<ScriptedWorker>();
    // The factory hands out the one worker the test holds, so the test can switch its connection
    // and read what reached it. The second function supplies the user id.
    OfflineLogicFacade online([worker] { return worker; }, [] { return std::string("user-7"); });
    online.init(nullptr, [this](const std::string& e) { errors.push_back(e); });
    EXPECT_EQ(online.getUserID(), "user-7");

    // Three different outcomes without a connection: the subscription is passed on anyway, the
    // handler is dropped without an error, and the shop read reports one. Once connected, the same
    // shop read and handler reach the worker, so the list of errors stays at one.
    online.emailSubscribe("a@b.c", "", "", "", "", "", nullptr);
    online.addUpdateItemSecondaryHandler(nullptr);
    online.getShopItems("shop_whale_offer", "Android", nullptr);
    EXPECT_EQ(worker->calls, std::vector<std::string>{"emailSubscribe a@b.c"}) << "forwarded without a connection";
    worker->isConnected = true;
    online.getShopItems("shop_whale_offer", "Android", nullptr);
    online.addUpdateItemSecondaryHandler(nullptr);
    EXPECT_EQ(worker->calls, (std::vector<std::string>{"emailSubscribe a@b.c", "getShopItems shop_whale_offer Android",
                                                       "addUpdateItemSecondaryHandler"}));
    EXPECT_EQ(errors, std::vector<std::string>{"Connection Error"});
}

TEST_F(Facade, AMergeThatCannotReachTheServerLogsOutAndShowsTheMap) {
    bool called = false;
    facade.mergeAccount("100042", [&] { called = true; });
    // By the end of this synchronisation the failure has gone to the services through
    // mergeFailed(). The caller's callback means success only, so it stays uncalled.
    synchronise();
    EXPECT_EQ(services->mergeFailures, 1);
    EXPECT_FALSE(called);
}

TEST_F(Facade, AMergeReloadsTheMapOrAnswersTheCaller) {
    auto worker = std::make_shared<ScriptedWorker>();
    worker->isConnected = true;
    OfflineLogicFacade online([worker] { return worker; });
    int called = 0;
    // This flag decides who learns of the finished merge: with a map screen the services reload it
    // and the caller is not answered, without one the caller is answered and nothing is reloaded.
    services->mapScreen = true;
    online.mergeAccount("100042", [&] { ++called; });
    ASSERT_TRUE(worker->pendingMerge);
    worker->pendingMerge();
    online.update();
    EXPECT_EQ(services->mergeReloads, 1);
    EXPECT_EQ(called, 0);

    // The pre-map menu's connect: the map's display state, but no map built yet.
    services->mapScreen = false;
    services->mapDisplayed = true;
    online.mergeAccount("100042", [&] { ++called; });
    worker->pendingMerge();
    online.update();
    EXPECT_EQ(services->mergeReloads, 1);
    EXPECT_EQ(called, 1);
}

TEST_F(Facade, OneReconnectionAtATime) {
    auto worker = std::make_shared<ScriptedWorker>();
    std::vector<LogicFacade::Callback> starts;
    class SlowWorker : public ScriptedWorker {
    public:
        explicit SlowWorker(std::vector<LogicFacade::Callback>& starts) : m_starts(starts) {}
        // Keeps the ready callback instead of calling it, so a reconnection stays in progress
        // until the test calls the stored entry.
        void init(Callback onReady, ErrorHandler) override { m_starts.push_back(onReady); }

    private:
        std::vector<LogicFacade::Callback>& m_starts;
    };
    int made = 0;
    OfflineLogicFacade online([&]() -> std::shared_ptr<PIOLogicFacade> {
        ++made;
        return std::make_shared<SlowWorker>(starts);
    });
    std::vector<std::string> outcomes;
    online.performReconnection([&] { outcomes.push_back("ok 1"); }, [&] { outcomes.push_back("error 1"); });
    // The first attempt is still waiting for its worker, so this one is refused at once through
    // its own error callback. It neither joins the first nor makes another worker.
    online.performReconnection([&] { outcomes.push_back("ok 2"); }, [&] { outcomes.push_back("error 2"); });
    EXPECT_EQ(outcomes, std::vector<std::string>{"error 2"});
    ASSERT_EQ(starts.size(), 1u);
    // Completes the first attempt. Its success callback must still be the one given with it,
    // untouched by the refused second call.
    starts[0]();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"error 2", "ok 1"}));
    EXPECT_EQ(made, 2) << "one worker at construction, one for the reconnection";
}
