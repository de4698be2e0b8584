// The game server as a process under faults of its machine, over the real socket: a full disk, a descriptor table
// run out, a damaged database; and a store of an older server, whose password hashes are of the form before.
#include "GameServer.h"
#include "PasswordHash.h"
#include "RawPeer.h"
#include "ServerProcess.h"
#include "ServerTestOptions.h"

#include "platform/device/LocalDatabase.h"
#include "platform/device/TempDataDirectory.h"

#include <gtest/gtest.h>

#include <sodium.h>
#include <sys/resource.h>

#include <fstream>
#include <sstream>
#include <thread>

using namespace zarrow;
using rawpeer::HttpAnswer;
using rawpeer::Room;

namespace {

constexpr const char* PASSWORD = "password-of-a-player";

std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

bool pinged(int port) {
    const HttpAnswer a = rawpeer::exchange(port, rawpeer::get("/ping"));
    return a.status == 200 && a.body == "ok";
}

// A sync in a room joined for it, with that many regions; true when its ack came.
bool syncedInANewRoom(int roomPort, const rawpeer::Session& session, const std::string& syncId, size_t regions = 0) {
    sync::SyncRequest request = sync::SyncRequest::read(rawpeer::syncOf(syncId));
    for (size_t k = 0; k < regions; ++k) request.regions.push_back({"region-" + std::to_string(k), {}});
    Room room(roomPort, session.token);
    if (!room.open() || !room.join(session.userId) || !room.send(request.toMessage())) return false;
    const auto ack = room.receiveType("syncAck", 5000);
    return ack && sync::SyncAck::read(*ack).syncId == syncId;
}

std::vector<std::string> serverArgs(const TempDataDirectory& data) {
    return {"--data", data.path().string(), "--hash-cost", "1:8"};
}

} // namespace

// Writes fail once the database's files reach the size limit, as on a full disk: the request fails alone, HTTP says
// a bare 500 and no word of ours, a sync closes its room, the server goes on, and serves whole again once there is
// room.
TEST(ServerFault, AFullDiskFailsTheRequestsThatWriteAndStopsNoOne) {
    TempDataDirectory data;
    const auto errors = data / "stderr.txt";
    ServerProcess server(serverArgs(data), {errors, {{RLIMIT_FSIZE, 256 * 1024}}});
    const auto session = rawpeer::logIn(server.httpPort(), "player", PASSWORD);
    ASSERT_TRUE(session);
    ASSERT_TRUE(syncedInANewRoom(server.roomPort(), *session, "before"));

    const std::string bearer = "Authorization: Bearer " + session->token + "\r\n";
    const std::string entry = platform::ObjectValue{{"source", "s"}, {"message", std::string(4000, 'm')}}.dump();
    HttpAnswer full;
    for (int k = 0; k < 400 && full.status != 500; ++k) {
        full = rawpeer::exchange(server.httpPort(), rawpeer::post("/errorlog", entry, bearer));
        ASSERT_TRUE(full.status == 200 || full.status == 500) << full.head;
    }
    ASSERT_EQ(full.status, 500) << "the size limit was never reached";
    EXPECT_EQ(full.body, "");
    EXPECT_EQ(full.head.find("EXCEPTION"), std::string::npos) << full.head;
    EXPECT_EQ(full.head.find(data.path().string()), std::string::npos) << full.head;

    // More than the little room left.
    EXPECT_FALSE(syncedInANewRoom(server.roomPort(), *session, "while-full", 2000));
    EXPECT_TRUE(server.running()) << "the failed sync ended the server";
    EXPECT_TRUE(pinged(server.httpPort()));
    EXPECT_NE(textOf(errors).find("failed"), std::string::npos) << "the failures are logged";

    // Room again on the disk.
    rlimit limit{};
    ASSERT_EQ(::prlimit(server.pid(), RLIMIT_FSIZE, nullptr, &limit), 0);
    limit.rlim_cur = limit.rlim_max;
    ASSERT_EQ(::prlimit(server.pid(), RLIMIT_FSIZE, &limit, nullptr), 0);
    EXPECT_TRUE(syncedInANewRoom(server.roomPort(), *session, "after", 2000));
    EXPECT_EQ(rawpeer::exchange(server.httpPort(), rawpeer::post("/errorlog", entry, bearer)).status, 200);
}

// With its descriptors run out the server cannot accept; once they are back, both ports accept again.
TEST(ServerFault, PortsAcceptAgainAfterTheDescriptorsRanOut) {
    TempDataDirectory data;
    const auto errors = data / "stderr.txt";
    ServerProcess server({"--hash-cost", "1:8"}, {errors, {{RLIMIT_NOFILE, 64}}});
    const auto session = rawpeer::logIn(server.httpPort(), "player", PASSWORD);
    ASSERT_TRUE(session);

    std::vector<rawpeer::Socket> flood;
    for (int k = 0; k < 96; ++k) flood.emplace_back("127.0.0.2", server.roomPort());
    const auto end = rawpeer::Clock::now() + std::chrono::seconds(5);
    while (textOf(errors).find("cannot accept") == std::string::npos && rawpeer::Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_NE(textOf(errors).find("cannot accept"), std::string::npos) << "the descriptors never ran out";
    flood.clear();

    EXPECT_TRUE(syncedInANewRoom(server.roomPort(), *session, "after"));
    EXPECT_TRUE(pinged(server.httpPort()));
    EXPECT_TRUE(server.running());
}

// A damaged database gives way to the generation kept at the last start, and the server says so; with no sound copy
// it does not start, leaving the file where it is, unless --new-database lets it begin empty.
TEST(ServerFault, ADamagedDatabaseGoesBackToTheLastGoodGenerationOrStopsTheStart) {
    TempDataDirectory data;
    const auto database = data / platform::LocalDatabase::FILE_NAME;
    const auto goodCopy = data / platform::LocalDatabase::GOOD_COPY_NAME;
    const auto errors = data / "stderr.txt";
    {
        ServerProcess first(serverArgs(data), {errors, {}});
        ASSERT_TRUE(rawpeer::logIn(first.httpPort(), "keeper", PASSWORD));
    }
    // The next start keeps the generation that holds the keeper.
    { ServerProcess second(serverArgs(data), {errors, {}}); }
    const std::vector<uint8_t> garbage(5000, 0x5a);
    TempDataDirectory::write(database, garbage);
    {
        ServerProcess restored(serverArgs(data), {errors, {}});
        const std::string told = textOf(errors);
        EXPECT_NE(told.find("was damaged"), std::string::npos) << told;
        EXPECT_NE(told.find("was restored"), std::string::npos) << told;
        EXPECT_TRUE(rawpeer::logIn(restored.httpPort(), "keeper", PASSWORD, true));
    }

    TempDataDirectory::write(database, garbage);
    TempDataDirectory::write(goodCopy, garbage);
    EXPECT_EQ(ServerProcess::refusedStart(serverArgs(data), {errors, {}}), 1);
    EXPECT_NE(textOf(errors).find("--new-database"), std::string::npos) << textOf(errors);
    EXPECT_EQ(TempDataDirectory::read(database), garbage) << "the damaged file stays for its owner";

    auto args = serverArgs(data);
    args.push_back("--new-database");
    ServerProcess fresh(args, {errors, {}});
    EXPECT_NE(textOf(errors).find("begins empty"), std::string::npos) << textOf(errors);
    HttpAnswer answer;
    EXPECT_FALSE(rawpeer::logIn(fresh.httpPort(), "keeper", PASSWORD, true, "127.0.0.1", &answer));
    EXPECT_EQ(answer.status, 404);
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        keptAside |= entry.path().filename().string().find("damaged") != std::string::npos &&
                     TempDataDirectory::read(entry.path()) == garbage;
    EXPECT_TRUE(keptAside) << "the damaged file is kept aside";
}

// A password stored in the form before Argon2id logs in once in that form and is stored anew in the Argon2id form.
TEST(ServerFault, APasswordOfTheFormerHashLogsInAndIsHashedAnew) {
    TempDataDirectory data;
    {
        server::AccountStore store(data.path(), testStoreOptions());
        std::string userId;
        ASSERT_EQ(store.registerUser("elder", PASSWORD, userId), server::AccountStore::LoginResult::Ok);
    }
    {
        auto db = platform::LocalDatabase::open(data.path());
        std::vector<uint8_t> salt(16);
        randombytes_buf(salt.data(), salt.size());
        db->query("UPDATE server_users SET salt = ?, hash = ? WHERE name = ?")
            .bind(1, salt)
            .bind(2, server::PasswordHash::previousForm(salt, PASSWORD))
            .bind(3, std::string("elder"))
            .run();
    }
    server::GameServer::Options options = testServerOptions();
    options.dataDirectory = data.path();
    std::stringstream log;
    options.log = &log;
    server::GameServer server(options);
    server.start();
    auto stored = [&] {
        std::optional<server::AccountStore::StoredPassword> password;
        server.testEdit([&](server::AccountStore& store) { password = store.storedPassword("elder"); });
        return *password;
    };
    HttpAnswer answer;
    EXPECT_FALSE(rawpeer::logIn(server.httpPort(), "elder", "not-the-password", true, "127.0.0.1", &answer));
    EXPECT_EQ(answer.status, 401);
    EXPECT_FALSE(stored().salt.empty()) << "a wrong password changes nothing";

    EXPECT_TRUE(rawpeer::logIn(server.httpPort(), "elder", PASSWORD, true));
    const auto rehashed = stored();
    EXPECT_TRUE(rehashed.salt.empty());
    EXPECT_EQ(std::string(rehashed.hash.begin(), rehashed.hash.end()).rfind("$argon2id$", 0), 0u);
    EXPECT_TRUE(rawpeer::logIn(server.httpPort(), "elder", PASSWORD, true));
    EXPECT_FALSE(rawpeer::logIn(server.httpPort(), "elder", "not-the-password", true));
    server.stop();
}
