#pragma once

#include "AccountStore.h"
#include "HttpServer.h"
#include "LoginGuard.h"
#include "ServerOffers.h"
#include "ServiceRoutes.h"
#include "TestSwitch.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace zarrow::server {

// The local game server: the stand-in for the hosted backend. HTTP (log-in, registration, error log, file store)
// on one port, the service rooms (WebSocket, one binary CBOR frame per message) on another, both on 127.0.0.1
// unless told otherwise, ephemeral ports by default. Accounts live in an AccountStore.
//
// Log-in: POST /register and /connect with {gameId, userName, password, segments} answer {userId, token}, or an
// error status with {"error": "UnknownUser" | "InvalidPassword" | "UserExists" | "WrongGame" | "BadRequest" |
// "TooManyAttempts"}; the last, with 429 and a Retry-After header, while the account or the address waits after
// failed log-ins, or the address has registered too many accounts of late.
// GET /ping answers "ok". POST /errorlog with the token as "Authorization: Bearer". POST /issues.json takes the
// game's report of invalid data ({project_id, subject, description}) with a token, or with the report code that a
// "validationError" sent to a logged-in player ends its description with. GET /files/ZarrowProd/content/... serves
// the content folder as the file store, nothing outside it. The insights' payments and the analytics collector:
// ServiceRoutes.
// Rooms: the upgrade needs the token; the first message is "joinRoom" and a player may join only the room named by
// their own user id, or by "fb" and the social id their account merged. A request that would grow the account past
// what a message can carry is answered by "validationError" and changes nothing; a request that fails (the store,
// a full disk) closes its room and is logged; the server goes on.
// The log (stderr) has one line per event, client text made printable and cut, at most so many lines per client.
class GameServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int httpPort = 0;
        int roomPort = 0;
        // The accounts' folder; empty keeps them in memory.
        std::filesystem::path dataDirectory;
        // The content folder served as the file store (the one that holds v1.65); empty serves no files.
        std::filesystem::path filesDirectory;
        // With both, HTTPS and rooms over TLS with this certificate chain and key (PEM files).
        std::filesystem::path certificateFile;
        std::filesystem::path keyFile;
        // Refuses log-ins of another game when set.
        std::string gameId;
        // When set, /register and /connect need it as "Authorization: Bearer"; others get 401 "InvalidToken".
        std::string loginKey;
        std::string serverVersion = "1.0.0";
        std::map<std::string, int32_t> books = defaultBooks();
        // The offers file (JSON); empty serves the server's own offers.
        std::filesystem::path offersFile;
        // The password hashes' cost, the answer to a damaged database, the error log's and issue table's bounds.
        AccountStore::Options store;
        HttpServer::Limits http;
        LoginGuard::Limits logins;
        // How long a session token serves after its log-in.
        std::chrono::milliseconds tokenLifetime{24 * 60 * 60 * 1000};
        // Replies waiting to be written to one room; a room past either bound is closed.
        size_t maxWaitingReplies = 64;
        size_t maxWaitingReplyBytes = 4 * 1024 * 1024;
        // Where the log goes (stderr when null), and how many lines one client may have in it per window.
        std::ostream* log = nullptr;
        size_t logLines = 20;
        std::chrono::milliseconds logWindow{10'000};
        // The store's public key that the payment vault checks receipts with (PaymentVault::readKeyFile); empty:
        // the vault takes no receipt.
        std::filesystem::path vaultKeyFile;
        // The analytics collector's environment key and the file of its request-hash secret; without both no
        // collector is served.
        std::string analyticsKey;
        std::filesystem::path analyticsSecretFile;
        // The social network's users (JSON, see SocialGraph); empty: no social log-in, and no merge is verified.
        std::filesystem::path socialUsersFile;
    };

    explicit GameServer(Options options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the accounts, keeps a copy of them as the generation a damaged database goes back to, binds both ports
    // and starts serving. A damaged database gives way to that copy, and the log says so; with no sound copy the
    // start fails unless the options allow an empty database. Throws std::runtime_error when the database cannot
    // serve or a port cannot be bound.
    void start();
    // Stops serving and closes every room; idempotent.
    void stop();

    int httpPort() const { return m_httpPort; }
    int roomPort() const { return m_roomPort; }
    bool secure() const { return !m_options.certificateFile.empty(); }
    std::string backendUrl() const;
    std::string roomUrl() const;
    std::string fileStoreUrl() const;
    std::string pingUrl() const { return backendUrl() + "/ping"; }
    std::string issueReportUrl() const { return backendUrl() + "/issues.json"; }

    // Everything that reached the server: HTTP requests and room connections.
    size_t httpRequests() const { return m_httpRequests; }
    size_t roomConnections() const { return m_roomConnections; }
    // Requests of a type applied or answered.
    size_t handled(const std::string& type) const;
    // The account of the user named (by log-in name); none when there is no such user.
    std::optional<ServerAccount> accountOfUser(const std::string& userName);
    size_t errorLogEntries();
    size_t issueReports();
    // What the insights and the analytics collector took.
    std::vector<ServiceRoutes::Payment> insightPayments();
    std::vector<ServiceRoutes::Batch> analyticsBatches();

#ifdef ZARROW_SERVER_TEST_SWITCH
    TestSwitch& testSwitch() { return m_switch; }
    // A registered user and a session token, without the HTTP road.
    std::pair<std::string, std::string> testSession(const std::string& userName);
    // Changes the stored state under the server's lock, as other players' own requests would have.
    void testEdit(const std::function<void(AccountStore&)>& edit);
#endif

    struct Impl;

private:
    friend struct Impl;
    Fault fault(const std::string& step);

    Options m_options;
    std::unique_ptr<Impl> m_impl;
    std::atomic<int> m_httpPort{0};
    std::atomic<int> m_roomPort{0};
    std::atomic<size_t> m_httpRequests{0};
    std::atomic<size_t> m_roomConnections{0};
    TestSwitch m_switch;
};

} // namespace zarrow::server
