/*
 * Tests a synchronisation from the request through the merge to its ending, along with the
 * reconnections around it. Most tests prepare the account, call startSync(), change local state
 * while the request is in flight if that matters, and then acknowledge() with an edited reply.
 * Checks on the account show what was merged, and checks on online() show whether the exchange is
 * over or another is due. Failures are provoked by faulty replies, by a network that is down, by
 * elapsed frames and by replaced or dropped connections.
 */
#include "SyncFixture.h"

#include "logic/LevelSummaryVO.h"
#include "logic/concrete/offline/entities/Account.h"

using namespace zarrow;
using platform::GameMessage;
using platform::ObjectValue;
using Picture = LogicServices::StatusPicture;

namespace {

class Sync : public SyncFixture {
protected:
    // Gives the book n equal records. It has to replace the whole list: in the merge test the last
    // case expects one record although the case before it left four.
    void setLevels(size_t n, int32_t stars, int32_t score) {
        ObjectValue levels = ObjectValue::array();
        for (size_t i = 0; i < n; ++i) levels.push_back({{"stars", stars}, {"score", score}});
        account().setLevels("Vellumar", levels);
    }
    static sync::LevelRecord record(int32_t stars, int32_t score) { return {stars, score, {}}; }
};

} // namespace

TEST_F(Sync, TheRequestCarriesTheUseCountersAndTheBooksState) {
    account().setOfflineHammerPowerup(1);
    account().setOfflinePavinaPowerup(2);
    account().setOfflineTimePowerup(3);
    account().setOfflineMovesPowerup(4);
    account().setAchievements("Vellumar", ObjectValue::array());
    startSync();
    const GameMessage& sent = room->sent.back();
    ASSERT_EQ(sent.type(), "sync");
    EXPECT_EQ(sent.at(0), platform::MessageField(std::string("1.65")));
    // The counters were set to 1, 2, 3 and 4 in the order hammer, pavina, time, moves, so two
    // swapped fields would show up. Indexes start at 0 while the failure text counts from 1.
    for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(sent.at(6 + k), platform::MessageField(k + 1)) << "field " << 7 + k;
    const sync::SyncRequest request = lastRequest();
    EXPECT_TRUE(request.regions.empty()) << "a book with no achievements sends region count 0";
    EXPECT_EQ(request.syncId.size(), 36u) << "the id goes last";
    EXPECT_EQ(std::get<std::string>(sent.at(sent.size() - 1)), request.syncId);
}

TEST_F(Sync, LevelsMergeByTheBetterResult) {
    struct Case {
        size_t local;
        std::vector<sync::LevelRecord> reply;
        std::vector<std::pair<int32_t, int32_t>> expected;
    };
    // The first case has more local records than the reply and keeps the extra ones; the second
    // has fewer and gains the server's third and fourth. In the last, stars and score are merged
    // separately: local 2 and 500 against 1 and 950 gives 2 and 950, a pair neither side had.
    const std::vector<Case> cases = {
        {5, {record(1, 10), record(1, 10), record(1, 10)}, {{2, 500}, {2, 500}, {2, 500}, {2, 500}, {2, 500}}},
        {2, {record(1, 10), record(3, 900), record(1, 70), record(2, 80)}, {{2, 500}, {3, 900}, {1, 70}, {2, 80}}},
        {1, {record(1, 950)}, {{2, 950}}},
    };
    for (const Case& c : cases) {
        setLevels(c.local, 2, 500);
        startSync();
        acknowledge([&](sync::SyncAck& ack) { ack.levels = c.reply; });
        const ObjectValue& levels = account().getLevels("Vellumar");
        ASSERT_EQ(levels.size(), c.expected.size());
        for (size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(levels[i]["stars"], c.expected[i].first) << c.local << " local, record " << i + 1;
            EXPECT_EQ(levels[i]["score"], c.expected[i].second) << c.local << " local, record " << i + 1;
        }
        EXPECT_FALSE(online().synchronising());
    }
}

TEST_F(Sync, TheServersStocksAndLivesLessTheUseMadeSince) {
    account().setOfflineHammerPowerup(1);
    startSync();
    // Used while the request travels.
    facade->consumePowerup("movesPowerup", nullptr);
    // Both uses come after the request was built, so it did not report them and the reply's stock
    // cannot include them.
    facade->consumePowerup("movesPowerup", nullptr);
    acknowledge([](sync::SyncAck& ack) {
        ack.hammer = 7;
        ack.moves = 5;
        ack.lives = 4;
    });
    // The hammer use was in the request, so the reply's 7 is taken as it is and the counter
    // returns to zero.
    EXPECT_EQ(account().hammerPowerup(), 7);
    EXPECT_EQ(account().offlineHammerPowerup(), 0);
    // The server said 5 and two were used since, so 5 - 2 = 3 remain.
    EXPECT_EQ(account().movesPowerup(), 3);
    EXPECT_EQ(account().offlineMovesPowerup(), 2) << "what the server has not seen yet";
    EXPECT_EQ(account().lives(), 4);
    EXPECT_TRUE(online().synchronisationRequested()) << "and it goes with the next synchronisation";
    step();
    EXPECT_EQ(lastRequest().movesUsed, 2);
}

// The request in flight is stored before it goes out, and the whole acknowledgement (stocks, lives, levels,
// gates, books) is merged, each in one commit.
TEST_F(Sync, TheRequestAndItsMergeAreOneWriteEach) {
    // A complete synchronisation first, so that the commits of connecting and of the first merge
    // fall outside the count.
    startSync();
    acknowledge();
    setLevels(3, 1, 100);
    // Read after setLevels(), so that whatever it writes is not counted either.
    const uint64_t start = stores.db().commits();
    startSync();
    EXPECT_EQ(stores.db().commits() - start, 1u) << "the request";
    acknowledge([](sync::SyncAck& ack) {
        ack.hammer = 6;
        ack.lives = 2;
        ack.levels = {record(3, 900)};
        ack.completedBooks = {"Vellumar"};
        ack.gates = {sync::Gate{1, 0, true, false, 19, {}}};
    });
    // The count runs on from the same start: one commit for the request plus one for the merge.
    EXPECT_EQ(stores.db().commits() - start, 2u) << "the merge";
    EXPECT_EQ(account().hammerPowerup(), 6);
    EXPECT_EQ(account().getLevels("Vellumar")[0]["stars"], 3);
    EXPECT_EQ(account().getGates("Vellumar").size(), 1u);
}

TEST_F(Sync, ListsFollowTheServerUnlessEditedSince) {
    startSync();
    // The empty achievement name and the streak of -1 are both left out by the merge, which is why
    // one list ends with "a7" alone and the other empty.
    acknowledge([](sync::SyncAck& ack) {
        ack.newAchievements = {"", "a7"};
        ack.streak = {{"Pellanland", -1}};
        ack.puzzles = {{"p1", "board"}};
    });
    EXPECT_EQ(account().getNewAchivements("Vellumar"), ObjectValue::array({"a7"}));
    EXPECT_TRUE(account().getLevelsWonInARow("Vellumar").empty());
    EXPECT_EQ(account().getPuzzles("Vellumar").size(), 1u);

    startSync();
    // Edited between request and reply. The server's empty list would otherwise erase a streak it
    // has not heard of, so the local one stays and a new synchronisation is asked for.
    account().updateLevelsWonInARow("Vellumar", "Pellanland", 3);
    acknowledge([](sync::SyncAck& ack) { ack.streak = {}; });
    EXPECT_EQ(account().getLevelsWonInARow("Vellumar").size(), 1u) << "kept: edited after the request";
    EXPECT_TRUE(online().synchronisationRequested());
}

TEST_F(Sync, AnAcknowledgementOfAnotherRequestIsDroppedAndAFaultyOneRejectedWhole) {
    // The 2 is the mark for the whole test: the faulty replies carry 9, so a merge that stopped
    // halfway would show here.
    account().setHammerPowerup(2);
    startSync();
    acknowledge([](sync::SyncAck& ack) {
        ack.syncId = "someone else's";
        ack.hammer = 9;
    });
    EXPECT_EQ(account().hammerPowerup(), 2);
    EXPECT_TRUE(online().synchronising()) << "still waiting for its own";

    // One broken rule each: a book that was not requested, a life interval of zero, a negative
    // stock and a level with four stars.
    const std::vector<std::function<void(sync::SyncAck&)>> faults = {
        [](sync::SyncAck& ack) { ack.book = "Pavina"; },
        [](sync::SyncAck& ack) { ack.lifeInterval = 0; },
        [](sync::SyncAck& ack) { ack.hammer = -1; },
        [](sync::SyncAck& ack) { ack.levels = {record(4, 10)}; },
    };
    for (const auto& fault : faults) {
        std::string outcome;
        // The first fault answers the synchronisation still waiting from above. A rejection ends
        // the exchange, so each later fault needs a new one.
        if (!online().synchronising()) startSync(nullptr, [&] { outcome = "error"; });
        acknowledge([&](sync::SyncAck& ack) {
            ack.hammer = 9;
            fault(ack);
        });
        EXPECT_EQ(account().hammerPowerup(), 2);
        EXPECT_FALSE(online().synchronising());
        EXPECT_FALSE(account().pendingSync().is_null()) << "the request stays pending for the retry";
    }
    // A count beyond the fields left.
    startSync();
    GameMessage cut = lastRequest().toMessage();
    GameMessage bogus("syncAck");
    // The last number announces a million entries while only the id follows. The stocks sent are
    // 1, so a hammer count still at 2 means that nothing was taken over.
    bogus.add(true).add("Vellumar").add(5).add(20).add("ES").add(0).add(1).add(1).add(1).add(1).add(1000000);
    bogus.add(lastRequest().syncId);
    room->deliver(bogus);
    EXPECT_EQ(account().hammerPowerup(), 2);
}

TEST_F(Sync, RequestsInOneFrameMakeOneSynchronisation) {
    std::vector<int> order;
    facade->synchronizeData([&] { order.push_back(1); });
    facade->synchronizeData([&] { order.push_back(2); });
    // The two calls before this have sent nothing yet; the step inside startSync() serves all
    // three with one message, and their callbacks run in the order of asking.
    startSync([&] { order.push_back(3); });
    EXPECT_EQ(syncsSent(), 1u);
    acknowledge();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    step();
    EXPECT_EQ(syncsSent(), 1u);
}

TEST_F(Sync, ASuccessCallbackAskingAgainSendsNoSecondSync) {
    // The callback asks again while the acknowledgement is being handled. The two later frames
    // give such a request the chance to go out, and it must not.
    startSync([&] { facade->synchronizeData(); });
    acknowledge();
    step();
    step();
    EXPECT_EQ(syncsSent(), 1u);
}

TEST_F(Sync, NetworkDownMeansNoAttemptAndTheOfflinePicture) {
    services->network = false;
    bool failed = false;
    facade->synchronizeData(nullptr, [&] { failed = true; });
    // The error is reported from the next frame, not from inside the call, so a caller is not
    // re-entered.
    EXPECT_FALSE(failed);
    step();
    EXPECT_TRUE(failed);
    EXPECT_TRUE(backend->logIns.empty());
    ASSERT_TRUE(online().shownPicture());
    EXPECT_EQ(*online().shownPicture(), Picture::Offline);
    // 122 steps of 42 ms make 5124 ms, just past the five seconds.
    for (int k = 0; k < 5 * 24 + 2; ++k) step();
    EXPECT_FALSE(online().shownPicture()) << "shown for 5 seconds";
    EXPECT_FALSE(services->statusOnDisplay);
}

TEST_F(Sync, Reconnections) {
    std::vector<std::string> outcomes;
    online().performReconnection([&] { outcomes.push_back("ok 1"); }, [&] { outcomes.push_back("error 1"); });
    // Asked while the first is still under way, so it is refused at once through its own error
    // callback, and the first carries on to succeed.
    online().performReconnection([&] { outcomes.push_back("ok 2"); }, [&] { outcomes.push_back("error 2"); });
    EXPECT_EQ(outcomes, std::vector<std::string>{"error 2"}) << "before the call returns";
    room = admit();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"error 2", "ok 1"}));
    ASSERT_TRUE(online().connected());

    // While connected: the old worker goes, a new log-in and join follow.
    auto old = online().worker();
    online().performReconnection(nullptr, nullptr);
    // The worker was fetched before the call, so this checks the replaced one and not its
    // successor.
    EXPECT_TRUE(old->destroyed());
    EXPECT_TRUE(room->disconnectCalled);
    EXPECT_EQ(backend->logIns.size(), 1u);
}

TEST_F(Sync, AFailedReloadFailsTheReconnectionAndALaterErrorRunsNothing) {
    // Log-in and join still succeed here; it is the content reload after them that fails the
    // reconnection.
    services->backendContentFails = true;
    int failures = 0;
    online().performReconnection(nullptr, [&] { ++failures; });
    room = admit();
    EXPECT_EQ(failures, 1);
    // The worker's later errors do not run the failure sequence again.
    online().worker()->performReconnection(nullptr, nullptr);
    EXPECT_EQ(failures, 1);
    services->backendContentFails = false;
    bool ok = false;
    online().performReconnection([&] { ok = true; }, nullptr);
    admit();
    EXPECT_TRUE(ok) << "the reconnection is not locked";
}

TEST_F(Sync, ASynchronisationAlwaysEnds) {
    // No acknowledgement: 20 s of frame time end it offline and close the room.
    bool failed = false;
    startSync(nullptr, [&] { failed = true; });
    // 482 steps of 42 ms are 20244 ms, just over the limit. The bound turns a synchronisation that
    // never ends into a failed check instead of an endless loop.
    for (int k = 0; k < 20 * 24 + 2 && !failed; ++k) step();
    EXPECT_TRUE(failed);
    EXPECT_TRUE(room->disconnectCalled);

    // A screen's reconnection destroys the worker the request went out on.
    room = nullptr;
    failed = false;
    // With room cleared, startSync() admits again and the request goes out in a new room.
    startSync(nullptr, [&] { failed = true; });
    online().performReconnection(nullptr, nullptr);
    EXPECT_TRUE(failed);

    // Over a rejoined room the acknowledgement still finds its handler.
    room = admit();
    // The admit() above answered the reconnection left open by the previous block, so this request
    // uses that room without another log-in.
    startSync();
    room->drop();
    auto rejoined = backend->acceptJoin();
    // Exactly one: with none the acknowledgement would be lost, with two it would be handled
    // twice.
    EXPECT_EQ(rejoined->handlerCount("syncAck"), 1u);
}

TEST_F(Sync, TheMapTakesTheStatsOnlyWhenShown) {
    startSync();
    acknowledge();
    step();
    step();
    // The merge itself does not wait for the map; what is held back is this flag and the notice to
    // the map.
    EXPECT_FALSE(online().syncAtLeastOnce()) << "merged while a level is displayed";
    EXPECT_EQ(services->statsSynchronisedCount, 0);

    services->mapScreen = true;
    startSync();
    acknowledge();
    step();
    step();
    EXPECT_TRUE(online().syncAtLeastOnce());
    // One notice and not two: the merge made during the level is not announced separately once the
    // map is there.
    EXPECT_EQ(services->statsSynchronisedCount, 1);
    EXPECT_EQ(services->syncButton.back(), true);
    EXPECT_TRUE(room->sentType("scheduleLifeNotification"));
}
