// The game server attacked over the real socket as a hostile peer would, from loopback addresses of its own, while
// a well-behaved player pings it and syncs with it: each attack is bounded in count and time and ends by itself,
// and the player's pings and syncs are answered throughout (where the attack leaves the server able to) and after.
#include "GameServer.h"
#include "PasswordHash.h"
#include "RawPeer.h"
#include "ServerLog.h"
#include "ServerProcess.h"
#include "ServerTestOptions.h"
#include "support/SanitizerSlowdown.h"

#include "platform/device/LocalDatabase.h"
#include "platform/device/TempDataDirectory.h"
#include "protocol/Messages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

using namespace zarrow;
using platform::GameMessage;
using rawpeer::HttpAnswer;
using rawpeer::Room;
using rawpeer::Socket;

namespace {

constexpr const char* BOOK = "Vellumar";
constexpr const char* PASSWORD = "password-of-a-player";

// A well-behaved player beside the attack: logged in from 127.0.0.1, in their own room, pinging and syncing. A
// room the server closed is joined again before the next sync, as the game does.
class Bystander {
public:
    Bystander(int httpPort, int roomPort, const std::string& name = "bystander") : m_http(httpPort), m_roomPort(roomPort) {
        m_session = rawpeer::logIn(httpPort, name, PASSWORD);
        if (m_session) rejoin();
    }
    bool ready() const { return m_session && m_room && m_room->open(); }

    // The server's one room thread may be busy with an attack's large sync meanwhile.
    static constexpr int WAIT_MS = 3000 * zarrow::test::SANITIZER_SLOWDOWN;

    bool ping() {
        const HttpAnswer a = rawpeer::exchange(m_http, rawpeer::get("/ping"), "127.0.0.1", WAIT_MS);
        return a.status == 200 && a.body == "ok";
    }
    bool sync() {
        if (!m_room || m_room->ended() || !m_room->open()) rejoin();
        if (!m_room || !m_room->open()) return false;
        const std::string id = "bystander-" + std::to_string(++m_syncs);
        if (!m_room->send(rawpeer::syncOf(id))) return false;
        const auto ack = m_room->receiveType("syncAck", WAIT_MS);
        return ack && sync::SyncAck::read(*ack).syncId == id;
    }

    struct Tally {
        int rounds = 0;
        int pings = 0;
        int syncs = 0;
    };
    // Pings and syncs, four rounds a second, until `done`; one round at least.
    Tally whileBusy(const std::atomic<bool>& done) {
        Tally t;
        do {
            ++t.rounds;
            t.pings += ping();
            t.syncs += sync();
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        } while (!done);
        return t;
    }

private:
    void rejoin() {
        m_room = std::make_unique<Room>(m_roomPort, m_session->token);
        if (m_room->open() && !m_room->join(m_session->userId)) m_room.reset();
    }

    int m_http;
    int m_roomPort;
    std::optional<rawpeer::Session> m_session;
    std::unique_ptr<Room> m_room;
    int m_syncs = 0;
};

// What an attack reaches: the server's ports, the server itself (in this process) and its log.
struct Target {
    server::GameServer& server;
    int http;
    int room;
    const std::stringstream& log;
    const std::filesystem::path& files;
    const std::filesystem::path& outside;
};

struct Attack {
    const char* name;
    std::function<void(server::GameServer::Options&)> configure;
    // Runs on a thread of its own beside the player; "" when the server held, else what gave way.
    std::function<std::string(Target&)> run;
};

// A player of the attacker's own, in their room, from the attacker's address.
struct Attacker {
    rawpeer::Session session;
    std::unique_ptr<Room> room;
};
std::optional<Attacker> attacker(Target& t, const std::string& name, const std::string& source, int receiveBuffer = 0) {
    auto session = rawpeer::logIn(t.http, name, PASSWORD, false, source);
    if (!session) return std::nullopt;
    auto room = std::make_unique<Room>(t.room, session->token, source, receiveBuffer);
    if (!room->open() || !room->join(session->userId)) return std::nullopt;
    return Attacker{*session, std::move(room)};
}

// Changes the stored account of a user as their own earlier requests would have.
void editAccount(Target& t, const std::string& name, const std::function<void(server::ServerAccount&)>& edit) {
    const auto userId = t.server.accountOfUser(name)->userId;
    t.server.testEdit([&](server::AccountStore& store) {
        server::ServerAccount account = store.account(userId);
        edit(account);
        store.save(account);
    });
}

server::BookState& bookOf(server::ServerAccount& account) { return account.book(BOOK, 88); }

std::string regionsSync(const std::string& syncId, const std::string& prefix, size_t count) {
    sync::SyncRequest q = sync::SyncRequest::read(rawpeer::syncOf(syncId));
    for (size_t k = 0; k < count; ++k) q.regions.push_back({prefix + std::to_string(k), {}});
    const auto bytes = platform::encodeFrame(q.toMessage());
    return std::string(bytes.begin(), bytes.end());
}

std::string chunkedHead(const std::string& path, const std::string& token) {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
           "\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";
}

const std::vector<Attack>& attacks() {
    static const std::vector<Attack> table = {
        {"two syncs of 5,000 regions each",
         nullptr,
         [](Target& t) -> std::string {
             auto a = attacker(t, "grower", "127.0.0.2");
             if (!a) return "no attacker";
             for (const auto& [id, prefix] : {std::pair{"first", "a"}, std::pair{"second", "b"}}) {
                 const std::string frame = regionsSync(id, prefix, 5000);
                 a->room->sendBytes(std::vector<uint8_t>(frame.begin(), frame.end()));
             }
             const int wait = 5000 * zarrow::test::SANITIZER_SLOWDOWN;
             const auto first = a->room->receive(wait);
             const auto second = a->room->receive(wait);
             if (!first || first->type() != "syncAck")
                 return "the first sync was not acknowledged";
             if (!second || second->type() != "validationError") return "the second sync was not refused";
             const auto stored = t.server.accountOfUser("grower");
             if (stored->books.at(BOOK).regions.size() != 5000 || stored->lastSyncId != "first")
                 return "the refused sync changed the account";
             if (!a->room->send(rawpeer::syncOf("third")) || !a->room->receiveType("syncAck"))
                 return "the room stopped serving after the refusal";
             return "";
         }},
        {"the 5,001st achievement update",
         nullptr,
         [](Target& t) -> std::string {
             auto a = attacker(t, "achiever", "127.0.0.2");
             if (!a) return "no attacker";
             editAccount(t, "achiever", [](server::ServerAccount& account) {
                 std::vector<sync::Achievement> many;
                 for (int k = 0; k < 4999; ++k) many.push_back({"a" + std::to_string(k), 1, false});
                 bookOf(account).regions = {{"", many}};
             });
             std::vector<std::string> answers;
             for (const char* id : {"a4999", "a5000"}) {
                 a->room->send(protocol::write(protocol::UpdatePlayerAchivements{BOOK, id, 1, false}));
                 const auto answer = a->room->receive(5000);
                 answers.push_back(answer ? answer->type() : "nothing");
             }
             if (answers != std::vector<std::string>{"updatePlayerAchivementsAck", "validationError"})
                 return "answered " + answers[0] + ", then " + answers[1];
             if (t.server.accountOfUser("achiever")->books.at(BOOK).regions[0].achievements.size() != 5000)
                 return "the refused update changed the account";
             return "";
         }},
        {"puzzles past a megabyte",
         nullptr,
         [](Target& t) -> std::string {
             auto a = attacker(t, "puzzler", "127.0.0.2");
             if (!a) return "no attacker";
             const std::string board(protocol::MAX_BOARD, 'p');
             editAccount(t, "puzzler", [&](server::ServerAccount& account) {
                 for (int k = 0; k < 250; ++k) bookOf(account).puzzles.push_back({"p" + std::to_string(k), board});
             });
             bool refused = false;
             for (int k = 250; k < 270 && !refused; ++k) {
                 a->room->send(protocol::write(protocol::SetPuzzle{BOOK, "p" + std::to_string(k), 4, 4, 1, board}));
                 const auto answer = a->room->receive(5000);
                 if (!answer) return "no answer to a puzzle";
                 refused = answer->type() == "validationError";
             }
             if (!refused) return "the record grew past what a message carries";
             a->room->send(protocol::write(protocol::GetPuzzles{BOOK}));
             const auto puzzles = a->room->receiveType("getPuzzlesAck", 5000);
             if (!puzzles) return "the account can no longer be read back";
             return "";
         }},
        {"sixteen slow header lines",
         [](server::GameServer::Options& o) { o.http.headerDeadline = std::chrono::milliseconds(1500); },
         [](Target& t) -> std::string {
             std::vector<Socket> slow;
             for (int k = 0; k < 16; ++k) {
                 slow.emplace_back("127.0.0.2", t.http);
                 slow.back().send("POST /connect HTTP/1.1\r\n");
             }
             const auto start = rawpeer::Clock::now();
             std::vector<bool> closed(slow.size(), false);
             size_t open = slow.size();
             while (open > 0 && rawpeer::Clock::now() - start < std::chrono::seconds(5)) {
                 for (size_t k = 0; k < slow.size(); ++k) {
                     if (closed[k]) continue;
                     bool ended = false;
                     slow[k].receiveSome(0, &ended);
                     if (ended || !slow[k].send("X-Slow: 1\r\n", 100)) {
                         closed[k] = true;
                         --open;
                     }
                 }
                 std::this_thread::sleep_for(std::chrono::milliseconds(200));
             }
             if (open > 0) return std::to_string(open) + " slow connections outlived the header deadline";
             return "";
         }},
        {"more connections from one address than it may keep",
         [](server::GameServer::Options& o) { o.http.connectionsPerAddress = 8; },
         [](Target& t) -> std::string {
             std::vector<Socket> many;
             for (int k = 0; k < 12; ++k) many.emplace_back("127.0.0.3", t.http);
             int closed = 0;
             for (Socket& s : many) closed += s.closedWithin(300);
             if (closed != 4) return std::to_string(closed) + " of 12 were closed, not the 4 past the cap";
             return "";
         }},
        {"requests whose answers are never read",
         nullptr,
         [](Target& t) -> std::string {
             auto a = attacker(t, "deaf", "127.0.0.2", 4096);
             if (!a) return "no attacker";
             const std::string board(protocol::MAX_BOARD, 'd');
             editAccount(t, "deaf", [&](server::ServerAccount& account) {
                 for (int k = 0; k < 100; ++k) bookOf(account).puzzles.push_back({"d" + std::to_string(k), board});
             });
             // Each answer is some 400 kB; the server may keep a few waiting, not 300.
             for (int k = 0; k < 300; ++k)
                 if (!a->room->send(protocol::write(protocol::GetPuzzles{BOOK}), 1000)) break;
             if (!a->room->socket().closedWithin(10000)) return "the server kept the answers of a client that never reads";
             return "";
         }},
        {"a chunked body of 40 MiB, and a declared one",
         nullptr,
         [](Target& t) -> std::string {
             const auto session = rawpeer::logIn(t.http, "chunker", PASSWORD, false, "127.0.0.2");
             if (!session) return "no attacker";
             Socket s("127.0.0.2", t.http);
             s.send(chunkedHead("/errorlog", session->token));
             const std::string chunk = "10000\r\n" + std::string(0x10000, 'c') + "\r\n";
             size_t sent = 0;
             bool ended = false;
             std::string answer;
             // Sends until the server answers or closes; the whole body would be 40 MiB.
             while (sent < (40u << 20) && !ended && answer.empty()) {
                 if (!s.send(chunk, 2000)) break;
                 sent += 0x10000;
                 answer += s.receiveSome(0, &ended);
             }
             answer += s.receiveAll(3000);
             if (sent >= (40u << 20)) return "the server read the whole 40 MiB body";
             if (rawpeer::parseAnswer(answer).status != 413) return "no 413 for the chunked body: " + answer.substr(0, 40);
             const HttpAnswer declared = rawpeer::exchange(
                 t.http, "POST /errorlog HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + session->token +
                             "\r\nContent-Length: 41943040\r\n\r\n", "127.0.0.2");
             if (declared.status != 413) return "no 413 for a declared 40 MiB body";
             if (t.server.errorLogEntries() != 0) return "a body past the cap was stored";
             return "";
         }},
        {"issue reports without a log-in",
         nullptr,
         [](Target& t) -> std::string {
             const std::string report = platform::ObjectValue{{"project_id", 3}, {"subject", "s"}, {"description", "d"}}.dump();
             const auto bare = rawpeer::exchange(t.http, rawpeer::post("/issues.json", report), "127.0.0.2");
             const auto forged = rawpeer::exchange(
                 t.http, rawpeer::post("/issues.json", platform::ObjectValue{{"subject", "s"}, {"description", "d (report 00)"}}.dump()),
                 "127.0.0.2");
             if (bare.status != 401 || forged.status != 401 || t.server.issueReports() != 0)
                 return "a report without a log-in was taken";
             // The report of a validation error the server sent a logged-in player carries its code, once.
             auto a = attacker(t, "reporter", "127.0.0.2");
             if (!a) return "no attacker";
             editAccount(t, "reporter", [](server::ServerAccount& account) {
                 std::vector<sync::Achievement> full;
                 for (int k = 0; k < 5000; ++k) full.push_back({"a" + std::to_string(k), 1, false});
                 bookOf(account).regions = {{"", full}};
             });
             a->room->send(protocol::write(protocol::UpdatePlayerAchivements{BOOK, "one more", 1, false}));
             const auto error = a->room->receiveType("validationError", 5000);
             if (!error) return "no validation error";
             const std::string description = protocol::read<protocol::ValidationError>(*error).description;
             const std::string relayed =
                 rawpeer::post("/issues.json", platform::ObjectValue{{"subject", "s"}, {"description", description}}.dump());
             const auto once = rawpeer::exchange(t.http, relayed, "127.0.0.2");
             const auto twice = rawpeer::exchange(t.http, relayed, "127.0.0.2");
             const auto withToken = rawpeer::exchange(
                 t.http, rawpeer::post("/issues.json", report, "Authorization: Bearer " + a->session.token + "\r\n"),
                 "127.0.0.2");
             if (once.status != 201 || twice.status != 401 || withToken.status != 201)
                 return "relayed " + std::to_string(once.status) + " then " + std::to_string(twice.status) +
                        ", with a token " + std::to_string(withToken.status);
             return t.server.issueReports() == 2 ? "" : "reports stored: " + std::to_string(t.server.issueReports());
         }},
        {"forged log lines and a flood of refused requests",
         [](server::GameServer::Options& o) { o.logWindow = std::chrono::milliseconds(2000); },
         [](Target& t) -> std::string {
             // A frame whose type is a forged log line of its own, with a field of no kind the room knows.
             const std::string forged = "x\n\x1b[31mzarrow-server: forged line\r" + std::string(100000, 'f');
             for (int k = 0; k < 3; ++k) {
                 auto a = attacker(t, "forger" + std::to_string(k), "127.0.0.2");
                 if (!a) return "no attacker";
                 a->room->sendBytes(platform::ObjectValue::to_cbor(platform::ObjectValue::array({forged, nullptr})));
                 a->room->socket().closedWithin(2000);
             }
             auto flood = attacker(t, "flooder", "127.0.0.4");
             if (!flood) return "no attacker";
             for (int k = 0; k < 3000; ++k) flood->room->send(GameMessage("getPowerups").add("more"));
             flood->room->send(protocol::write(protocol::GetPowerups{}));
             if (!flood->room->receiveType("getPowerupsAck", 10000)) return "the flooded room stopped serving";
             std::this_thread::sleep_for(std::chrono::milliseconds(2100));
             flood->room->send(GameMessage("getPowerups").add("one more"));
             flood->room->send(protocol::write(protocol::GetPowerups{}));
             flood->room->receiveType("getPowerupsAck", 5000);
             std::istringstream lines(t.log.str());
             std::string line;
             size_t refusals = 0;
             bool toldLeftOut = false;
             while (std::getline(lines, line)) {
                 if (line.rfind("zarrow-server: ", 0) != 0 || line.rfind("zarrow-server: forged", 0) == 0)
                     return "a line the server did not write: " + line.substr(0, 60);
                 if (line.find('\x1b') != std::string::npos || line.find('\r') != std::string::npos)
                     return "a control byte in the log";
                 if (line.size() > 20 + server::ServerLog::MAX_LINE) return "a line of " + std::to_string(line.size());
                 refusals += line.find("out of its layout") != std::string::npos;
                 toldLeftOut |= line.find("more lines about 127.0.0.4 left out") != std::string::npos;
             }
             if (t.log.str().find("forged line") == std::string::npos) return "the forged frame was not logged at all";
             // The flood spans one window, two on a slow machine.
             if (refusals > 41) return std::to_string(refusals) + " lines for one client's flood";
             if (!toldLeftOut) return "the lines left out were not told";
             return "";
         }},
        {"password guessing",
         [](server::GameServer::Options& o) { o.logins.firstWait = std::chrono::milliseconds(400); },
         [](Target& t) -> std::string {
             if (!rawpeer::logIn(t.http, "victim", PASSWORD, false, "127.0.0.2")) return "no victim";
             std::string statuses;
             auto tryLogIn = [&](const std::string& name, const std::string& password, const std::string& source) {
                 HttpAnswer a;
                 rawpeer::logIn(t.http, name, password, true, source, &a);
                 statuses += std::to_string(a.status) + " ";
                 return a;
             };
             for (int k = 0; k < 6; ++k) tryLogIn("victim", "wrong-guess-" + std::to_string(k), "127.0.0.5");
             const HttpAnswer locked = tryLogIn("victim", PASSWORD, "127.0.0.6");
             if (statuses != "401 401 401 401 401 401 429 " || !locked.has("Retry-After: 1"))
                 return "guesses answered " + statuses;
             std::this_thread::sleep_for(std::chrono::milliseconds(500));
             if (tryLogIn("victim", PASSWORD, "127.0.0.6").status != 200) return "the account stayed locked";
             // One address guessing over many names waits too, and only that address.
             statuses.clear();
             for (int k = 0; k < 21; ++k) tryLogIn("nobody" + std::to_string(k), "wrong-guess", "127.0.0.7");
             if (tryLogIn("victim", PASSWORD, "127.0.0.7").status != 429) return "the guessing address did not wait";
             if (tryLogIn("victim", PASSWORD, "127.0.0.8").status != 200) return "another address waited too";
             return "";
         }},
        {"a registration flood",
         nullptr,
         [](Target& t) -> std::string {
             std::string statuses;
             for (int k = 0; k < 11; ++k) {
                 HttpAnswer a;
                 rawpeer::logIn(t.http, "mass" + std::to_string(k), PASSWORD, false, "127.0.0.2", &a);
                 statuses += std::to_string(a.status) + " ";
                 if (k == 10 && !a.has("Retry-After: ")) return "no Retry-After";
             }
             std::string expected;
             for (int k = 0; k < 10; ++k) expected += "200 ";
             if (statuses != expected + "429 ") return "registrations answered " + statuses;
             if (!rawpeer::logIn(t.http, "elsewhere", PASSWORD, false, "127.0.0.3")) return "another address was refused";
             return "";
         }},
        {"error log and issue tables filled",
         [](server::GameServer::Options& o) {
             o.store.maxErrorLog = 10;
             o.store.maxIssueReports = 10;
         },
         [](Target& t) -> std::string {
             const auto session = rawpeer::logIn(t.http, "filler", PASSWORD, false, "127.0.0.2");
             if (!session) return "no attacker";
             const std::string bearer = "Authorization: Bearer " + session->token + "\r\n";
             for (int k = 0; k < 25; ++k) {
                 const std::string entry =
                     platform::ObjectValue{{"source", "s"}, {"message", std::string(60000, 'm')}, {"stackTrace", 7}}.dump();
                 if (rawpeer::exchange(t.http, rawpeer::post("/errorlog", entry, bearer), "127.0.0.2").status != 200)
                     return "an error-log entry was refused";
                 const std::string report = platform::ObjectValue{{"subject", "s"}, {"description", "d"}}.dump();
                 if (rawpeer::exchange(t.http, rawpeer::post("/issues.json", report, bearer), "127.0.0.2").status != 201)
                     return "a report was refused";
             }
             if (t.server.errorLogEntries() != 10 || t.server.issueReports() != 10)
                 return "tables of " + std::to_string(t.server.errorLogEntries()) + " and " +
                        std::to_string(t.server.issueReports());
             return "";
         }},
        {"old and revoked session tokens",
         [](server::GameServer::Options& o) { o.tokenLifetime = std::chrono::milliseconds(800); },
         [](Target& t) -> std::string {
             const auto first = rawpeer::logIn(t.http, "tokens", PASSWORD, false, "127.0.0.2");
             if (!first) return "no attacker";
             Room early(t.room, first->token, "127.0.0.2");
             if (!early.open() || !early.join(first->userId)) return "a live token was refused";
             const auto second = rawpeer::logIn(t.http, "tokens", PASSWORD, true, "127.0.0.2");
             if (!second) return "no second log-in";
             if (Room(t.room, first->token, "127.0.0.2").open()) return "a revoked token opened a room";
             const std::string entry = platform::ObjectValue{{"message", "m"}}.dump();
             if (rawpeer::exchange(t.http, rawpeer::post("/errorlog", entry, "Authorization: Bearer " + first->token + "\r\n"),
                                   "127.0.0.2").status != 401)
                 return "a revoked token wrote to the error log";
             if (!Room(t.room, second->token, "127.0.0.2").open()) return "the new token was refused";
             std::this_thread::sleep_for(std::chrono::milliseconds(900));
             if (Room(t.room, second->token, "127.0.0.2").open()) return "an expired token opened a room";
             early.send(protocol::write(protocol::GetPowerups{}));
             if (!early.receiveType("getPowerupsAck")) return "a room joined before its token ended was closed";
             return "";
         }},
        {"files outside the served folder",
         nullptr,
         [](Target& t) -> std::string {
             const std::string root = "/files/ZarrowProd/content/";
             struct Case {
                 std::string path;
                 int status;
             };
             const std::vector<Case> cases = {
                 {"v1.65/inside.txt", 200},
                 {"v1.65/link-inside.txt", 200},
                 {"v1.65/link-outside.txt", 404},
                 {"v1.65/folder-outside/secret.txt", 404},
                 {"v1.65/inside.txt%00.png", 400},
                 {"v1.65/%2e%2e/%2e%2e/secret.txt", 404},
                 {"v1.65/../../secret.txt", 404},
                 {"/" + t.outside.string() + "/secret.txt", 404},
             };
             std::string faults;
             for (const Case& c : cases) {
                 const HttpAnswer a = rawpeer::exchange(t.http, rawpeer::get(root + c.path), "127.0.0.2");
                 if (a.status != c.status || (a.status == 200) != (a.body == "inside"))
                     faults += c.path + " gave " + std::to_string(a.status) + "; ";
                 if (a.body.find("secret") != std::string::npos) faults += c.path + " served the secret; ";
             }
             HttpAnswer nul;
             rawpeer::logIn(t.http, std::string("nul\0name", 8), PASSWORD, false, "127.0.0.2", &nul);
             if (nul.status != 400) faults += "a user name with a NUL gave " + std::to_string(nul.status);
             return faults;
         }},
    };
    return table;
}

class Attacked : public ::testing::TestWithParam<size_t> {};

TEST_P(Attacked, ThePlayerBesideItIsServedAndTheServerHolds) {
    const Attack& attack = attacks()[GetParam()];
    TempDataDirectory served;
    TempDataDirectory outside;
    std::filesystem::create_directories(served / "v1.65");
    TempDataDirectory::write(served / "v1.65" / "inside.txt", {'i', 'n', 's', 'i', 'd', 'e'});
    TempDataDirectory::write(outside / "secret.txt", {'s', 'e', 'c', 'r', 'e', 't'});
    std::filesystem::create_symlink(served / "v1.65" / "inside.txt", served / "v1.65" / "link-inside.txt");
    std::filesystem::create_symlink(outside / "secret.txt", served / "v1.65" / "link-outside.txt");
    std::filesystem::create_directory_symlink(outside.path(), served / "v1.65" / "folder-outside");

    std::stringstream log;
    server::GameServer::Options options = testServerOptions();
    options.filesDirectory = served.path();
    options.log = &log;
    if (attack.configure) attack.configure(options);
    server::GameServer server(options);
    server.start();
    Bystander player(server.httpPort(), server.roomPort());
    ASSERT_TRUE(player.ready());

    Target target{server, server.httpPort(), server.roomPort(), log, served.path(), outside.path()};
    std::string verdict;
    std::atomic<bool> done{false};
    std::thread attackThread([&] {
        verdict = attack.run(target);
        done = true;
    });
    const Bystander::Tally during = player.whileBusy(done);
    attackThread.join();
    EXPECT_EQ(verdict, "") << attack.name;
    EXPECT_EQ(during.pings, during.rounds) << attack.name << ": pings answered during the attack";
    EXPECT_EQ(during.syncs, during.rounds) << attack.name << ": syncs acknowledged during the attack";
    EXPECT_TRUE(player.ping() && player.sync()) << attack.name << ": after the attack";
    server.stop();
}

INSTANTIATE_TEST_SUITE_P(EachAttack, Attacked, ::testing::Range(size_t(0), attacks().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name;
                             for (char c : std::string(attacks()[info.param].name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

} // namespace
