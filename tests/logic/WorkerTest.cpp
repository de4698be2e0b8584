/*
 * Drives a PIOLogicFacade through login, room join, requests and teardown against a scripted
 * backend, so no real network takes part. A test starts the worker, has the backend accept or
 * refuse the pending join, then delivers replies to the joined room or drops it. Results are read
 * from the messages the room recorded, from the services object that holds key totals and hearts,
 * and from the callbacks. The order matters: login must be accepted before a join is pending, and
 * the worker reports ready only after the account acknowledgement.
 */
#include "SyncFixture.h"

#include "Constants.h"
#include "Zarrow.h"
#include "logic/concrete/pio/handlers/StatsHandler.h"
#include "protocol/MessageTable.h"

using namespace zarrow;
using platform::GameMessage;

namespace {

class Worker : public SyncFixture {
protected:
    Worker() : worker(std::make_shared<PIOLogicFacade>(std::make_shared<SimpleUsersAuthenticator>(nullptr, "mobile"),
                                                       nullptr)) {}

    // Stops with the room joined but prepareAccountAck still undelivered, so ready is false on
    // return. A test that needs the ready state delivers the acknowledgement itself.
    std::shared_ptr<ScriptedRoom> start() {
        worker->init([this] { ready = true; }, [this](const std::string& e) { errors.push_back(e); });
        backend->acceptLogIn("user-42");
        return backend->acceptJoin();
    }

    static GameMessage statsReply(const std::vector<sync::Gate>& gates) {
        sync::StatsReply reply;
        reply.currentLevel = 4;
        reply.hearts = 3;
        reply.freeLifeTime = 1200;
        reply.countryResidence = "ES";
        reply.gates = gates;
        return reply.toMessage();
    }
    // The arguments become the second value of each keyhole, and that value is what the key total
    // counts: (true, true, false) adds 2. The id is always 1, so gates in one reply share it and
    // are still counted separately.
    static sync::Gate gate(bool a, bool b, bool c) {
        sync::Gate g;
        g.id = 1;
        g.type = 3;
        g.firstLevelAfterGate = 19;
        g.keyholes = {sync::Keyhole{true, a}, sync::Keyhole{true, b}, sync::Keyhole{true, c}};
        return g;
    }

    std::shared_ptr<PIOLogicFacade> worker;
    bool ready = false;
    std::vector<std::string> errors;
};

} // namespace

TEST_F(Worker, JoinsItsOwnRoomWithTheJoinData) {
    EXPECT_EQ(PIOLogicFacade::roomType(), "ServiceRoom_v1_65");
    worker->init(nullptr, nullptr);
    backend->acceptLogIn("user-42");
    ASSERT_EQ(backend->joins.size(), 1u);
    const auto& join = backend->joins.front();
    EXPECT_EQ(join.roomId, "user-42");
    EXPECT_EQ(join.roomType, "ServiceRoom_v1_65");
    EXPECT_EQ(join.joinData, (std::map<std::string, std::string>{
                                 {"device", "mobile"}, {"platform", "Android"}, {"subplatform", "android"}, {"version", "1.65"}}))
        << "without a push device id, four keys";
    // The platform variables are shared by the whole process, so the entry is erased below to keep
    // later tests on the default "android". EXPECT lets that erase run even when the check fails.
    Zarrow::platformVariables()["android.subplatform"] = "kindle";
    EXPECT_EQ(worker->joinData()["subplatform"], "kindle");
    Zarrow::platformVariables().erase("android.subplatform");
}

TEST_F(Worker, IsReadyOnlyOnceTheAccountIsPrepared) {
    auto joined = start();
    EXPECT_TRUE(joined->sentType("prepareAccount"));
    EXPECT_FALSE(ready) << "no answer, no start";
    EXPECT_TRUE(worker->connected()) << "requests may go from the preparing step on";
    joined->deliver(GameMessage("prepareAccountAck").add("3.2.1"));
    EXPECT_TRUE(ready);
    EXPECT_EQ(Constants::SERVER_VERSION, "3.2.1");
    EXPECT_EQ(joined->handlerCount("prepareAccountAck"), 0u);

    services->network = false;
    EXPECT_FALSE(worker->connected()) << "the connection monitor reports no network";
    services->network = true;
    EXPECT_TRUE(worker->connected());
}

TEST_F(Worker, ADroppedRoomIsRejoinedEvery15Seconds) {
    auto joined = start();
    int rejoinErrors = 0;
    int rejoined = 0;
    joined->drop();
    EXPECT_FALSE(worker->connected());
    // Kept for the outcome of the rejoin under way.
    worker->performReconnection([&] { ++rejoined; }, [&] { ++rejoinErrors; });
    EXPECT_EQ(errors.back(), "Connection Lost");
    EXPECT_EQ(rejoinErrors, 0);
    // The refusal uses up the failure callback kept above, but the success callback stays and
    // fires on the later join.
    backend->refuseJoin();
    EXPECT_EQ(rejoinErrors, 1);
    // A change of display mode drops the frame clock's deferred calls, not the rejoin.
    Time::i().purge();
    // At 24 steps a second, these 336 steps stop short of the 360 that make 15 seconds, so no join
    // is pending yet. The next 48 cross that mark.
    for (int k = 0; k < 14 * 24; ++k) step(), worker->update();
    EXPECT_TRUE(backend->joins.empty());
    for (int k = 0; k < 2 * 24; ++k) step(), worker->update();
    ASSERT_EQ(backend->joins.size(), 1u);
    backend->refuseJoin();
    EXPECT_EQ(rejoinErrors, 1) << "no new pair was kept in between";
    for (int k = 0; k < 16 * 24; ++k) step(), worker->update();
    auto again = backend->acceptJoin();
    EXPECT_EQ(rejoined, 1);
    EXPECT_TRUE(worker->connected());
    // A rejoin skips account preparation but must register the reply handlers on the new room
    // object.
    EXPECT_FALSE(again->sentType("prepareAccount"));
    EXPECT_EQ(again->handlerCount("getStatsAck"), 1u);
}

TEST_F(Worker, ADestroyedWorkerRejoinsNothing) {
    auto joined = start();
    joined->drop();
    backend->refuseJoin();
    worker->destroy();
    // The second call checks that destroying twice is harmless.
    worker->destroy();
    for (int k = 0; k < 16 * 24; ++k) step(), worker->update();
    EXPECT_TRUE(backend->joins.empty());

    // A room delivered after the end is closed at once.
    auto late = std::make_shared<PIOLogicFacade>(std::make_shared<SimpleUsersAuthenticator>(nullptr, "mobile"), nullptr);
    late->init(nullptr, nullptr);
    backend->acceptLogIn();
    // Login is accepted but the join is still pending here, so the room arrives at a worker that
    // has already ended.
    late->destroy();
    auto delivered = backend->acceptJoin();
    EXPECT_TRUE(delivered->disconnectCalled);

    // Never initialised and given no authenticator: disconnect and connected must still cope
    // without a room.
    PIOLogicFacade never(nullptr, nullptr);
    never.disconnect();
    EXPECT_FALSE(never.connected());
}

TEST_F(Worker, TheStatsReplyRecountsTheKeysAndTellsTheMapAfterTheCallback) {
    auto joined = start();
    // The reply below holds two keys, so a total still at 7 proves that it was not read.
    services->setTotalKeys(7);
    joined->deliver(statsReply({gate(true, true, false)}));
    EXPECT_EQ(services->totalKeys(), 7) << "no pending callback: nothing read";
    EXPECT_TRUE(services->statsHearts.empty());

    std::vector<std::string> order;
    worker->getStats("Vellumar", [&](const StatsVO& stats) {
        order.push_back("callback");
        EXPECT_EQ(stats.currentLevel(), 4);
        // Hearts are still unset inside the callback and hold 3 after delivery, which fixes the
        // order: callback first, then the map.
        EXPECT_TRUE(services->statsHearts.empty());
    });
    EXPECT_EQ(joined->sent.back(), GameMessage("getStats").add("Vellumar"));
    joined->deliver(statsReply({gate(true, true, false), gate(true, true, true)}));
    EXPECT_EQ(order, std::vector<std::string>{"callback"});
    // Two keys from the first gate and three from the second replace the earlier 7 rather than
    // adding to it.
    EXPECT_EQ(services->totalKeys(), 5);
    EXPECT_EQ(services->statsHearts, std::vector<int32_t>{3});

    // A faulty reply calls nobody.
    bool called = false;
    worker->getStats("Vellumar", [&](const StatsVO&) { called = true; });
    const GameMessage whole = statsReply({gate(true, true, true)});
    GameMessage shorter(whole.type());
    // Copies all but the last entry, keeping each value's type, so the missing entry is the only
    // difference from a valid reply. Writing k + 1 < size avoids unsigned wraparound on an empty
    // message.
    for (size_t k = 0; k + 1 < whole.size(); ++k)
        std::visit([&](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, double>) shorter.addNumber(v);
            else shorter.add(v);
        }, whole.at(k));
    joined->deliver(shorter);
    EXPECT_FALSE(called);
}

TEST_F(Worker, GatesBlocks) {
    services->setTotalKeys(3);
    GameMessage empty("x");
    for (int k = 0; k < 15; ++k) empty.add(0);
    // Entry 15, after fifteen fillers, is the gate count. With zero gates only that entry is
    // consumed, so reading ends at 16 and the total drops from 3 to 0.
    empty.add(0);
    auto [none, afterNone] = StatsHandler::readGatesData(empty, 15);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(afterNone, 16u);
    EXPECT_EQ(services->totalKeys(), 0);

    const GameMessage one = statsReply({gate(false, true, false)});
    auto [gates, after] = StatsHandler::readGatesData(one, 15);
    // One gate with three keyholes takes entries 15 to 26, count included, and the returned index
    // is the first one after them.
    EXPECT_EQ(after, 27u);
    ASSERT_EQ(gates.size(), 1u);
    EXPECT_EQ(gates[0].firstLevelAfterGate(), 19);
    EXPECT_EQ(services->totalKeys(), 1);
}

TEST_F(Worker, EveryRequestFollowsItsRowOfTheTable) {
    auto joined = start();
    joined->deliver(GameMessage("prepareAccountAck").add("1"));
    worker->getStats("Vellumar", [](const StatsVO&) {});
    worker->scheduleLifeNotification(3, 20);
    worker->scheduleNoPlayedNotifications();
    worker->log("text");
    std::vector<std::string> types;
    for (const GameMessage& sent : joined->sent) {
        const RequestRow* row = MessageTable::find(sent.type());
        // ASSERT ends the test on an unknown type, before the null row would be dereferenced.
        ASSERT_NE(row, nullptr) << sent.type();
        EXPECT_TRUE(MessageTable::matches(*row, sent)) << sent.type();
        types.push_back(sent.type());
    }
    EXPECT_EQ(types, (std::vector<std::string>{"prepareAccount", "getStats", "scheduleLifeNotification",
                                               "scheduleNoPlayedDaysNotifications", "log"}));
    // The type exists, but its argument is a number where the table expects text, so send throws.
    EXPECT_THROW(worker->send(GameMessage("getStats").add(3)), std::logic_error) << "a layout the table does not hold";
    EXPECT_THROW(worker->send(GameMessage("noSuchRequest")), std::logic_error);
}
