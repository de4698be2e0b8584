// The installed facade against the game server over the real network: the online-only operations answer as the
// server's state says, a free gate opens after level 18 and level 19 can start, and a server that reports invalid
// data stops the game with the critical message and receives the report.
#include "ClientFixture.h"

#include "GameServer.h"
#include "ui/Map/Gates/CurrentGateVO.h"

using namespace zarrow;

namespace {

class Online : public ClientFixture {
protected:
    Online() : peer(server::GameServer::Options{}) {
        peer.start();
        pointAt(peer.backendUrl(), peer.roomUrl(), peer.fileStoreUrl());
        platform::Settings::i().set("ISSUE_REPORT_URL", peer.issueReportUrl());
        startGame();
    }
    ~Online() override { peer.stop(); }

    // Waits for the callback that `call` hands over; false when it never runs.
    bool answered(const std::function<void(std::function<void()>)>& call, double seconds = 10) {
        bool done = false;
        call([&] { done = true; });
        return runUntil([&] { return done; }, seconds);
    }

    server::GameServer peer;
};

const std::vector<double> STATS(16, 1.0);

} // namespace

TEST_F(Online, TheFreeGateAfterLevel18OpensAndLevel19IsNext) {
    // As a player does: each level started (a life taken), then won (the life given back).
    for (int32_t level = 1; level <= 18; ++level) {
        facade->startLevel("Vellumar", level, nullptr);
        facade->finishLevel("Vellumar", level, 3, 1000, STATS, nullptr);
    }
    ASSERT_EQ(synchronise(), "ok");
    ASSERT_TRUE(facade->connected());

    std::optional<CurrentGateVO> gate;
    ASSERT_TRUE(answered([&](auto done) {
        facade->requestCurrentGate("Vellumar", 1, [&, done](const CurrentGateVO& g) { gate = g; done(); });
    }));
    EXPECT_FALSE(gate->open());
    ASSERT_EQ(gate->slots().size(), 3u);
    EXPECT_TRUE(gate->slots()[1].visible) << "a free gate's one keyhole";
    EXPECT_FALSE(gate->slots()[0].visible || gate->slots()[2].visible);

    const auto currentLevel = [&] {
        int32_t level = 0;
        facade->getStats("Vellumar", [&](const StatsVO& stats) { level = stats.currentLevel(); });
        runUntil([&] { return level > 0; });
        return level;
    };
    EXPECT_EQ(currentLevel(), 18) << "the closed gate holds the player at level 18";

    ASSERT_TRUE(answered([&](auto done) { facade->requestOpenGate("Vellumar", 1, [done] { done(); }); }));
    ASSERT_EQ(synchronise(), "ok");
    const auto gates = facade->account().getGatesFormat("Vellumar");
    ASSERT_FALSE(gates.empty());
    EXPECT_TRUE(gates[0].open());
    EXPECT_EQ(gates[0].type(), 0);
    EXPECT_EQ(currentLevel(), 19) << "level 19 is the one to play";
}

// Each online-only operation reaches the server and comes back with what the server holds.
TEST_F(Online, OnlineOnlyOperationsAnswerFromTheServer) {
    ASSERT_EQ(synchronise(), "ok");
    const std::vector<std::pair<std::string, std::function<void(std::function<void()>)>>> cases = {
        {"getChallengeData", [&](auto done) {
             facade->getChallengeData([done](bool, int32_t number, int32_t level, int32_t end, const std::string&) {
                 EXPECT_GT(number, 0);
                 EXPECT_GE(level, 1);
                 EXPECT_GT(end, 0);
                 done();
             });
         }},
        {"getShopItems", [&](auto done) {
             facade->getShopItems("shop_tree_bundles", "android", [done](const std::string&, const platform::ObjectValue& offers) {
                 EXPECT_EQ(offers.size(), 3u);
                 done();
             });
         }},
        {"specialOffer", [&](auto done) { facade->specialOffer([done](bool show) { EXPECT_FALSE(show); done(); }); }},
        {"isEmailSubscribed", [&](auto done) {
             facade->emailSubscribe("player@example.org", "A", "B", "f", "android", "2000-01-01", [&, done](bool ok) {
                 EXPECT_TRUE(ok);
                 facade->isEmailSubscribed("player@example.org", [done](bool subscribed) { EXPECT_TRUE(subscribed); done(); });
             });
         }},
    };
    for (const auto& [what, call] : cases) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(answered(call));
    }
}

TEST_F(Online, AServerThatReportsInvalidDataStopsTheGameAndGetsTheReport) {
    ASSERT_EQ(synchronise(), "ok");
    peer.testSwitch().set("getChallengeData", server::Fault::ValidationError);
    bool called = false;
    facade->getChallengeData([&](bool, int32_t, int32_t, int32_t, const std::string&) { called = true; });
    ASSERT_TRUE(runUntil([&] { return peer.issueReports() > 0; }));
    EXPECT_FALSE(called);
    ASSERT_FALSE(services->shown.empty());
    EXPECT_EQ(services->shown.front(),
              "critical: There has been an error retrieving your data. Please close the game and load it again.");
}

// The server at fault, reply type by reply type, over the real socket: a faulty reply calls nobody, and no reply
// calls back more than once, whether it comes unasked, replayed or out of order.
TEST_F(Online, FaultyRepliesCallNobodyAndNoReplyCallsTwice) {
    ASSERT_EQ(synchronise(), "ok");
    struct Operation {
        const char* request;
        std::function<void(std::function<void()>)> call;
    };
    const std::vector<Operation> operations = {
        {"getShopItems", [&](auto done) { facade->getShopItems("shop_tree_bundles", "android", [done](const std::string&, const platform::ObjectValue&) { done(); }); }},
        {"getPotentialKeyRequestees", [&](auto done) { facade->getPotentialKeyRequestees({"200"}, [done](const std::vector<std::string>&) { done(); }); }},
        {"askGiftCoupons", [&](auto done) { facade->getGiftsCoupons("LiveResponse", "", {"fb200"}, [done](const platform::ObjectValue&) { done(); }); }},
    };
    const std::vector<std::pair<server::Fault, int>> faults = {
        {server::Fault::Malformed, 0}, {server::Fault::Overcount, 0}, {server::Fault::Unasked, 1},
        {server::Fault::Replayed, 1},  {server::Fault::OutOfOrder, 1}, {server::Fault::Oversized, 0},
    };
    for (const Operation& op : operations) {
        // One good exchange first, so the replayed and out-of-order faults have an earlier reply to send.
        ASSERT_TRUE(answered(op.call)) << op.request;
        for (const auto& [fault, calls] : faults) {
            SCOPED_TRACE(std::string(op.request) + " with fault " + std::to_string(int(fault)));
            peer.testSwitch().set(op.request, fault);
            int called = 0;
            op.call([&] { ++called; });
            runUntil([] { return false; }, 0.4);
            EXPECT_EQ(called, calls);
            if (fault == server::Fault::Oversized) {
                // The room closed; the game reconnects before its next online action.
                ASSERT_EQ(synchronise(30), "ok");
                ASSERT_TRUE(answered(op.call));
            }
            // The game goes on talking to the server.
            EXPECT_TRUE(answered(op.call));
        }
    }
}
