// The game's client against zarrow-server as a child process with its accounts on disk.
#include "ClientFixture.h"
#include "ServerProcess.h"

#include "AccountStore.h"
#include "logic/concrete/offline/entities/Account.h"
#include "platform/device/EncryptedLocalStore.h"

#include <fstream>
#include <iostream>
#include <sstream>

using namespace zarrow;

namespace {

// A value of 2 in each counter, which is looked for again in the server's stored level.
const std::vector<double> STATS(16, 2.0);

// Reads the raw bytes, without newline conversion; a file that cannot be opened gives an empty
// text.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The server is a separate process that each test starts itself, so a test can play before there
// is one, stop it and start another on the same folder.
class EndToEnd : public ClientFixture {
protected:
    EndToEnd() { timeFollowsWall = true; }

    // Port 0 leaves the choice to the server; a restart passes the ports read from the first
    // process.
    std::vector<std::string> serverArgs(int httpPort = 0, int roomPort = 0) {
        return {"--data", serverData.path().string(), "--game-id", "zarrow-test", "--http-port",
                std::to_string(httpPort), "--room-port", std::to_string(roomPort), "--hash-cost", "1:8"};
    }

    // Opens the server's folder directly from the test process, so it is called after the server
    // has stopped. An unknown user throws, which fails the test with a clear text.
    server::ServerAccount storedAccount() {
        server::AccountStore store(serverData.path());
        const auto id = store.userIdOf(userName());
        if (!id) throw std::runtime_error("the server has no such user");
        return store.account(*id);
    }

    // Outlives each server process of a test, so the second server finds the accounts the first
    // one wrote.
    TempDataDirectory serverData;
};

} // namespace

TEST_F(EndToEnd, WhatWasPlayedOfflineReachesThePeerOnceAndSurvivesItsRestart) {
    services->network = false;
    startGame();
    facade->setPlayerPowerups("hammer", 4);
    facade->finishLevel("Vellumar", 1, 3, 1200, STATS, nullptr);
    facade->finishLevel("Vellumar", 2, 2, 800, STATS, nullptr);
    facade->consumePowerup("hammer", nullptr);
    EXPECT_EQ(synchronise(), "error") << "no network: the game plays on";

    auto peer = std::make_unique<ServerProcess>(serverArgs());
    // Kept for the restart: pointAt is not called again, so the settings go on naming these ports.
    const int httpPort = peer->httpPort();
    const int roomPort = peer->roomPort();
    pointAt(peer->backendUrl(), peer->roomUrl(), peer->fileStoreUrl());
    services->network = true;
    ASSERT_EQ(synchronise(), "ok");

    // The peer goes away; the player wins another level and uses another hammer.
    EXPECT_EQ(peer->stop(), 0) << "asked to stop, the server ends cleanly";
    facade->finishLevel("Vellumar", 3, 1, 500, STATS, nullptr);
    facade->consumePowerup("hammer", nullptr);
    EXPECT_EQ(synchronise(30), "error");

    peer = std::make_unique<ServerProcess>(serverArgs(httpPort, roomPort));
    ASSERT_EQ(synchronise(), "ok") << "what was missed goes when the peer is back";
    // A further synchronisation may start by itself; stopping the server before it ends would cut
    // it short.
    ASSERT_TRUE(runUntil([&] { return !facade->onlineData().synchronising() &&
                                      !facade->onlineData().synchronisationRequested(); }));
    EXPECT_EQ(peer->stop(), 0);

    server::ServerAccount stored = storedAccount();
    const auto& levels = stored.books["Vellumar"].levels;
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].stars, 3);
    EXPECT_EQ(levels[0].score, 1200);
    EXPECT_EQ(levels[1].stars, 2);
    EXPECT_EQ(levels[2].score, 500);
    // The 2.0 of STATS, stored as a whole number.
    EXPECT_EQ(levels[2].counters[0], 2);
    // One hammer was used before the server first ran and one while it was away. The first
    // synchronisation brings it to 1 + 4 - 1 = 4, the last to 3.
    EXPECT_EQ(stored.hammer, 3) << "1 + 4 granted - 2 used";
    EXPECT_EQ(facade->account().hammerPowerup(), 3);
    EXPECT_EQ(facade->account().offlineHammerPowerup(), 0);
    // The book selection needs the server's unlocked books.
    const platform::ObjectValue unlocked = facade->account().getUnlockedBooks();
    ASSERT_EQ(unlocked.size(), 5u);
    EXPECT_EQ(unlocked[0]["name"], "Vellumar");
    EXPECT_EQ(unlocked[0]["unlocked"], true);
    EXPECT_EQ(unlocked[1]["unlocked"], false);
}

TEST_F(EndToEnd, NoSecretInTheLogsOrTheStoresInTheClear) {
    auto peer = std::make_unique<ServerProcess>(serverArgs());
    pointAt(peer->backendUrl(), peer->roomUrl(), peer->fileStoreUrl());
    startGame();
    std::stringstream log;
    // Gathers what this process writes to std::cerr. The old buffer goes back before the first
    // assertion, because a failed ASSERT leaves the function and would leave std::cerr writing to
    // a destroyed stream.
    auto* previous = std::cerr.rdbuf(log.rdbuf());
    const std::string outcome = synchronise();
    std::cerr.rdbuf(previous);
    ASSERT_EQ(outcome, "ok");
    peer->stop();

    // The store gives the password back in readable form, which is what the searches below need.
    const auto sealed = platform::EncryptedLocalStore::i().getItem(platform::EncryptedLocalStore::PASSWORD_KEY);
    ASSERT_TRUE(sealed);
    const std::string password(sealed->begin(), sealed->end());
    // The length also rules out an empty password, which find would report at position 0 of each
    // text.
    ASSERT_EQ(password.size(), 36u);
    EXPECT_EQ(log.str().find(password), std::string::npos);
    for (const auto& entry : std::filesystem::directory_iterator(stores.dir().path()))
        EXPECT_EQ(fileText(entry.path()).find(password), std::string::npos) << entry.path();
    for (const auto& entry : std::filesystem::directory_iterator(serverData.path()))
        EXPECT_EQ(fileText(entry.path()).find(password), std::string::npos) << entry.path();
}
