// The game's own server when no remote one is configured, and --offline.
#include "ClientFixture.h"

#include "EmbeddedServer.h"
#include "GameServer.h"
#include "ServerTestOptions.h"
#include "platform/device/HttpClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

using namespace zarrow;
using server::EmbeddedServer;

namespace {

class Embedded : public ClientFixture {
protected:
    Embedded() {
        // The game's time-outs run on the wall time here: nothing waits for one, and a server slowed by a loaded
        // machine still answers within them.
        timeFollowsWall = true;
        // A fresh install: no settings file, and an environment that names a server only where a case says so.
        platform::Settings::install(platform::Settings::parse("", [this](const std::string& name) -> std::optional<std::string> {
            const auto it = environment.find(name);
            if (it == environment.end()) return std::nullopt;
            return it->second;
        }));
    }

    // A log-in POST to the server with this key (none when empty); the answer's status.
    int32_t logInStatus(const std::string& key) {
        platform::HttpRequest request;
        request.url = platform::Settings::i().get("BACKEND_URL") + "/register";
        request.body = R"({"gameId":"zarrow-local","userName":"intruder","password":"long-enough"})";
        request.errorStatusIsAnswer = true;
        if (!key.empty()) request.headers.push_back("Authorization: Bearer " + key);
        int32_t status = -1;
        platform::HttpClient::i().get(request, [&](const platform::HttpResponse& r) { status = r.status; },
                                      [&](const platform::HttpError&) { status = 0; });
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (status < 0 && std::chrono::steady_clock::now() < end) {
            platform::HttpClient::i().poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return status;
    }

    std::map<std::string, std::string> environment;
    TempDataDirectory data;
};

} // namespace

TEST_F(Embedded, AFreshInstallPlaysConnectedToTheGamesOwnServer) {
    ASSERT_FALSE(EmbeddedServer::remoteConfigured());
    EmbeddedServer embedded(data.path(), std::filesystem::path());
    const platform::Settings& settings = platform::Settings::i();
    EXPECT_EQ(settings.get("BACKEND_URL").rfind("http://127.0.0.1:", 0), 0u);
    EXPECT_EQ(settings.get("ROOM_URL").rfind("ws://127.0.0.1:", 0), 0u);
    EXPECT_FALSE(settings.get("BACKEND_KEY").empty());
    EXPECT_TRUE(std::filesystem::exists(data.path() / EmbeddedServer::FOLDER / platform::LocalDatabase::FILE_NAME))
        << "the server's database beside the player's";

    // The embedded server hashes passwords at the deployed cost, which takes a while on a loaded machine.
    timeFollowsWall = true;
    startGame();
    facade->finishLevel("Vellumar", 1, 3, 1200, std::vector<double>(16, 1.0), nullptr);
    ASSERT_EQ(synchronise(), "ok");
    const auto stored = embedded.server().accountOfUser(userName());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->books.at("Vellumar").levels.size(), 1u);
}

// Another program on the machine cannot log in: only the key made for this run opens the server.
TEST_F(Embedded, OnlyTheRunsKeyLogsIn) {
    EmbeddedServer embedded(data.path(), std::filesystem::path());
    const std::string key = platform::Settings::i().get("BACKEND_KEY");
    EXPECT_EQ(logInStatus(""), 401);
    EXPECT_EQ(logInStatus(std::string(key.size(), '0')), 401);
    EXPECT_EQ(logInStatus(key), 200);

    EmbeddedServer second(data.path() / "other", std::filesystem::path());
    EXPECT_NE(platform::Settings::i().get("BACKEND_KEY"), key) << "a key for each run";
}

TEST_F(Embedded, OfflineBeatsEveryConfiguredServer) {
    environment["ZARROW_BACKEND_URL"] = "https://games.example.org";
    environment["ZARROW_PING_URL"] = "https://games.example.org/ping";
    EXPECT_TRUE(EmbeddedServer::remoteConfigured());
    EmbeddedServer::switchOff();
    EXPECT_FALSE(EmbeddedServer::remoteConfigured());
    for (const char* key : {"BACKEND_URL", "ROOM_URL", "FILE_STORE_URL", "PING_URL", "BACKEND_KEY", "ISSUE_REPORT_URL"})
        EXPECT_EQ(platform::Settings::i().get(key), "") << key;

    startGame();
    std::string outcome;
    facade->synchronizeData([&] { outcome = "ok"; }, [&] { outcome = "error"; });
    ASSERT_TRUE(runUntil([&] { return !outcome.empty(); }));
    EXPECT_EQ(outcome, "error");
}

// The game pings its server every second: each ping is answered and its connection ends with the answer, so no
// server thread stays awake waiting for a next request on it.
TEST(EmbeddedHttp, APingIsAnsweredAndItsConnectionClosed) {
    server::GameServer peer{testServerOptions()};
    peer.start();
    for (const char* version : {"HTTP/1.1", "HTTP/1.0"}) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        timeval limit{10, 0}; // a server that never closes fails the case instead of hanging it
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(peer.httpPort()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        const std::string request = std::string("GET /ping ") + version + "\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n";
        ASSERT_EQ(::send(fd, request.data(), request.size(), 0), ssize_t(request.size()));
        std::string answer;
        char buffer[512];
        ssize_t got = 0;
        while ((got = ::recv(fd, buffer, sizeof buffer, 0)) > 0) answer.append(buffer, size_t(got));
        ::close(fd);
        EXPECT_EQ(got, 0) << version << ": the server closes the connection (not a receive time-out)";
        EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
        EXPECT_NE(answer.find("Connection: close"), std::string::npos) << answer;
        EXPECT_EQ(answer.substr(answer.size() - 2), "ok");
    }
    peer.stop();
}
