// A synchronisation cut at each step of its road: nothing is lost, the retry converges and each use is counted once.
#include "ClientFixture.h"

#include "GameServer.h"
#include "ServerTestOptions.h"
#include "logic/concrete/offline/entities/Account.h"

using namespace zarrow;
using server::Fault;

namespace {

// Sixteen counters for the one level won below; the checks look only at how many levels are
// stored, so the values play no part.
const std::vector<double> STATS(16, 1.0);

// Starts a server inside the test process and a client pointed at it. The server's addresses are
// read only once it runs, and the settings are installed before startGame builds the client.
class Cut : public ClientFixture {
protected:
    Cut() : peer(testServerOptions()) {
        peer.start();
        pointAt(peer.backendUrl(), peer.roomUrl(), peer.fileStoreUrl());
        startGame();
    }

    Account& account() { return facade->account(); }
    // Reads the server's side and needs the account to exist there, so it is called only after a
    // first synchronisation has registered the user.
    int32_t serverHammers() { return peer.accountOfUser(userName())->hammer; }
    size_t serverLevels() { return peer.accountOfUser(userName())->books["Vellumar"].levels.size(); }

    // As a member of this derived fixture the server is destroyed before the base destructor drops
    // the facade.
    server::GameServer peer;
};

// One row of the table: the step at which the server misbehaves and what it does there.
struct CutCase {
    const char* step;
    Fault fault;
};

std::string caseName(const CutCase& c) {
    // Indexed by the numeric value of Fault, so the order must follow the enumerators and a case
    // may use only faults listed here. CutMidReply at "sync" gives "sync_CutMidReply"; the test
    // framework needs each such name to be unique.
    static const char* names[] = {"None", "CutBeforeApply", "CutAfterApply", "CutMidReply", "Silent", "Malformed",
                                  "Oversized", "Unasked", "Replayed", "OutOfOrder", "OtherId", "OtherBook", "Refuse"};
    return std::string(c.step) + "_" + names[static_cast<int>(c.fault)];
}

} // namespace

class CutTable : public Cut, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CutTable, NothingIsLostAndEveryUseCountsOnce) {
    ASSERT_EQ(synchronise(), "ok") << "the first synchronisation registers the device account";
    // The one hammer of a new account is the base of the sums below.
    ASSERT_EQ(serverHammers(), 1);

    // Offline play: five hammers granted on the device, two used, a level won.
    facade->setPlayerPowerups("hammer", 5);
    facade->consumePowerup("hammer", nullptr);
    facade->consumePowerup("hammer", nullptr);
    facade->finishLevel("Vellumar", 1, 3, 900, STATS, nullptr);
    // 1 + 5 - 2 = 4 on the device, while the server still holds 1.
    ASSERT_EQ(account().hammerPowerup(), 4);

    // Armed only now, so that the registration above meets a server without faults.
    peer.testSwitch().set(GetParam().step, GetParam().fault);
    std::string first;
    facade->synchronizeData([&] { first = "ok"; }, [&] { first = "error"; });
    // Used after the request went out: it must reach the server too, once.
    ASSERT_TRUE(runUntil([&] { return facade->onlineData().synchronising(); }));
    facade->consumePowerup("hammer", nullptr);
    // Either outcome will do, as some faults let the request through. Each frame counts 42 ms of
    // game time here, so a silent server's time-out passes in much less wall time.
    ASSERT_TRUE(runUntil([&] { return !first.empty(); }, 30)) << "a cut synchronisation still ends";

    peer.testSwitch().clear();
    ASSERT_EQ(synchronise(), "ok");
    // What the device still holds beyond the server goes with the synchronisation that follows by itself.
    ASSERT_TRUE(runUntil([&] { return !facade->onlineData().synchronising() &&
                                      !facade->onlineData().synchronisationRequested(); }));

    // Losing the hammer used in flight would leave 4 here, and counting it twice would leave 2.
    EXPECT_EQ(serverHammers(), 3) << "1 + 5 granted - 3 used";
    EXPECT_EQ(account().hammerPowerup(), 3);
    EXPECT_EQ(account().offlineHammerPowerup(), 0);
    EXPECT_EQ(serverLevels(), 1u);
    EXPECT_EQ(account().getLevels("Vellumar").size(), 1u);
    EXPECT_TRUE(account().pendingSync().is_null());
}

// Each row gets its own fixture, hence a new server and a new account.
INSTANTIATE_TEST_SUITE_P(
    EachStep, CutTable,
    ::testing::Values(CutCase{"connect", Fault::Refuse}, CutCase{"upgrade", Fault::Refuse},
                      CutCase{"joinRoom", Fault::CutBeforeApply}, CutCase{"joinRoom", Fault::Refuse},
                      CutCase{"prepareAccount", Fault::CutBeforeApply}, CutCase{"prepareAccount", Fault::Silent},
                      CutCase{"sync", Fault::CutBeforeApply}, CutCase{"sync", Fault::CutAfterApply},
                      CutCase{"sync", Fault::CutMidReply}, CutCase{"sync", Fault::Silent},
                      CutCase{"sync", Fault::Malformed}, CutCase{"sync", Fault::Oversized},
                      CutCase{"sync", Fault::Unasked}, CutCase{"sync", Fault::Replayed},
                      CutCase{"sync", Fault::OutOfOrder}, CutCase{"sync", Fault::OtherId},
                      CutCase{"sync", Fault::OtherBook}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return caseName(info.param); });

TEST_F(Cut, WithoutSettingsThePeerSeesNoConnection) {
    // Replaces the settings the constructor installed with ones that answer no key.
    platform::Settings::install(std::make_unique<platform::Settings>([](const std::string&) { return std::nullopt; }));
    startGame();
    EXPECT_EQ(synchronise(), "error");
    // Both counts cover the server's whole life, so the error came without a connection being
    // tried.
    EXPECT_EQ(peer.httpRequests(), 0u);
    EXPECT_EQ(peer.roomConnections(), 0u);
}
