/*
 * Serves the game through two listeners over one shared state: HTTP for log-in, files, reports and
 * service routes, and WebSocket for the rooms. A log-in over HTTP yields a token, the upgrade of a
 * room connection carries that token, and joinRoom opens the room to requests. Each later frame is
 * decoded, checked against the message table, answered from the player's account and queued for
 * writing. HTTP handlers and rooms meet in the store, which they use under storeMutex, while the
 * rooms themselves share a single thread. start builds the shared state before it opens the
 * listeners, and stop ends both listeners before it frees that state.
 */
#include "GameServer.h"
#include "AcceptLoop.h"
#include "PasswordHash.h"
#include "PaymentVault.h"
#include "ServerLog.h"
#include "ServerRequests.h"
#include "SessionTokens.h"
#include "SocialGraph.h"

#include "protocol/MessageTable.h"
#include "protocol/Messages.h"
#include "platform/backend/GameMessage.h"
#include "platform/object/ObjectValue.h"

#include "platform/device/LocalDatabase.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <deque>
#include <iostream>

namespace zarrow::server {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;
using platform::GameMessage;
using platform::ObjectValue;

namespace {

std::string randomToken() { return SessionTokens::randomHex(32); }

void answerJson(HttpResponse& res, int status, const ObjectValue& body) { res.json(status, body.dump()); }

void answerError(HttpResponse& res, int status, const char* error) { answerJson(res, status, {{"error", error}}); }

std::string bearer(const std::string& header) {
    static const std::string prefix = "Bearer ";
    // rfind from position 0 tests the start of the header only. Another scheme, or another
    // spelling such as "bearer ", gives "", which keyMatches accepts only when the server has no
    // log-in key.
    return header.rfind(prefix, 0) == 0 ? header.substr(prefix.size()) : std::string();
}

// Drops the last fields, so the answer no longer holds what its counts announce.
GameMessage truncated(const GameMessage& message) {
    GameMessage cut(message.type());
    // Keeps all but the last three fields: of five fields, 0 and 1 stay. A message of three fields
    // or fewer keeps its type alone.
    for (size_t k = 0; k + 3 < message.size(); ++k) {
        std::visit([&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, double>) cut.addNumber(v);
            else cut.add(v);
        }, message.at(k));
    }
    return cut;
}

// The first int field (the count of a list, in most replies) claims far more than the message holds.
GameMessage overcounted(const GameMessage& message) {
    GameMessage out(message.type());
    bool done = false;
    for (const platform::MessageField& field : message.fields()) {
        std::visit([&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) {
                // The highest int32_t replaces the first int field only; once done is set, later
                // ones keep their values.
                out.add(done ? v : int32_t(2147483647));
                done = true;
            } else if constexpr (std::is_same_v<T, double>) {
                out.addNumber(v);
            } else {
                out.add(v);
            }
        }, field);
    }
    return out;
}

// One-time codes that let an issue report in without a session token: each ends the description of a
// "validationError" sent to a logged-in player, whose game reports that description.
class ReportCodes {
public:
    static constexpr int64_t LIFETIME_MS = 10 * 60 * 1000;
    static constexpr size_t MAX_CODES = 10000;

    std::string issue(int64_t now) {
        std::string code = SessionTokens::randomHex(16);
        std::lock_guard lock(m_mutex);
        // The trimming starts at 10000 codes and, expired ones gone, goes on until 4999 are left,
        // so the new code makes 5000. Thousands more can then be issued before the next trimming.
        // As each code lives equally long, the smallest expiry is the oldest code.
        if (m_codes.size() >= MAX_CODES) {
            std::erase_if(m_codes, [&](const auto& entry) { return entry.second <= now; });
            // Still full: the oldest half goes.
            while (m_codes.size() >= MAX_CODES / 2) m_codes.erase(std::min_element(m_codes.begin(), m_codes.end(),
                [](const auto& a, const auto& b) { return a.second < b.second; }));
        }
        m_codes[code] = now + LIFETIME_MS;
        return code;
    }
    // The code that ends the description is live: it is used up.
    bool take(const std::string& description, int64_t now) {
        static const std::string prefix = " (report ";
        // The last occurrence counts, because the code was appended to a text that may itself hold
        // the same words.
        const size_t at = description.rfind(prefix);
        if (at == std::string::npos || description.empty() || description.back() != ')') return false;
        // For "bad value (report ab12)", at is 9 and the prefix has 9 characters, so the code
        // starts at 18 and is 23 - 9 - 9 - 1 = 4 long. The length cannot wrap below zero: the
        // prefix ends in a space, so the closing parenthesis tested above lies behind it.
        const std::string code = description.substr(at + prefix.size(), description.size() - at - prefix.size() - 1);
        std::lock_guard lock(m_mutex);
        // Search and removal happen under one lock, so two reports with the same code cannot both
        // get in. An expired code is refused here but stays in the map until issue trims it.
        const auto it = m_codes.find(code);
        if (it == m_codes.end() || it->second <= now) return false;
        m_codes.erase(it);
        return true;
    }

private:
    std::mutex m_mutex;
    std::map<std::string, int64_t> m_codes;
};

// A whole number of milliseconds of the monotonic clock.
int64_t steadyMs() {
    // Token lifetimes, log-in waits and report codes count on this clock, so a change of the
    // system time neither ends nor prolongs them. The values mean nothing to another process or
    // after a restart of the machine and must not be stored.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A text field of a JSON body; "" when absent or of another kind.
std::string textOf(const ObjectValue& body, const char* key) {
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// "%XX" escapes decoded; none for a bad escape or a NUL, which no file name holds.
std::optional<std::string> percentDecoded(const std::string& text) {
    std::string out;
    for (size_t k = 0; k < text.size(); ++k) {
        char c = text[k];
        if (c == '%') {
            // Both digits must exist: "%4" has size 2 and fails at k = 0, while "%41" has size 3
            // and gives "A". The casts are needed because isxdigit is undefined for a negative
            // char.
            if (k + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[k + 1])) ||
                !std::isxdigit(static_cast<unsigned char>(text[k + 2])))
                return std::nullopt;
            c = static_cast<char>(std::stoi(text.substr(k + 1, 2), nullptr, 16));
            // Together with the loop's own step this passes the whole escape. Decoded text is not
            // looked at again, so "%2541" becomes "%41" and stays so.
            k += 2;
        }
        // Catches a raw NUL and a decoded "%00" alike. The system ends a path at a NUL, so the
        // file opened would differ from the name that was checked.
        if (c == '\0') return std::nullopt;
        out += c;
    }
    return out;
}

// `path` lies inside `folder`; both canonical.
bool inside(const std::filesystem::path& folder, const std::filesystem::path& path) {
    // Compares whole path components, not characters, so "/data/files2" does not count as inside
    // "/data/files". The folder itself is not inside either, because p has then reached its end
    // too.
    auto f = folder.begin();
    auto p = path.begin();
    for (; f != folder.end(); ++f, ++p)
        if (p == path.end() || *f != *p) return false;
    return p != path.end();
}

std::ostream& logStream(const GameServer::Options& options) { return options.log ? *options.log : std::cerr; }

// A function of its own, so that the member initializer of store can turn a StoreError into a
// message with the option that helps. The returned store is built directly in the member, with no
// move.
AccountStore openStore(const GameServer::Options& options) {
    try {
        return AccountStore(options.dataDirectory, options.store);
    } catch (const platform::StoreError& e) {
        throw std::runtime_error(std::string("zarrow-server: ") + e.what() +
                                 "; --new-database sets a damaged database aside and begins with an empty one");
    }
}

} // namespace

// The order of the members matters. They are built from the top, so log and store exist before the
// rest, and destroyed from the bottom: acceptor and timer go before io, io with its pending
// sessions before http, and http before the tls context it points to. roomThread must be joined
// before that, since destroying a joinable thread ends the process.
struct GameServer::Impl {
    GameServer& owner;
    ServerLog log;
    AccountStore store;
    ServerOffers offers;
    PaymentVault vault;
    SocialGraph social;
    // Guards store, handledCounts and the database tables of the service routes. It is not
    // recursive: functions that lock it themselves, such as count, ownsRoom and logInSocial, must
    // not be called while it is held.
    std::mutex storeMutex;
    SessionTokens tokens;
    LoginGuard guard;
    ReportCodes reportCodes;
    std::map<std::string, size_t> handledCounts;
    std::unique_ptr<ssl::context> tls;
    std::unique_ptr<HttpServer> http;
    // The canonical folder of the file store, set before the HTTP server starts and only read
    // afterwards. serveFile compares against it, which works only when both paths are canonical.
    std::filesystem::path filesRoot;
    net::io_context io;
    tcp::acceptor acceptor{io};
    net::steady_timer acceptPause{io};
    std::thread roomThread;

    Impl(GameServer& server, const Options& options)
        : owner(server), log(logStream(options), options.logLines, options.logWindow), store(openStore(options)),
          offers(options.offersFile.empty() ? ServerOffers::builtIn() : ServerOffers::load(options.offersFile)),
          vault(options.vaultKeyFile.empty() ? std::nullopt
                                             : std::optional(PaymentVault::readKeyFile(options.vaultKeyFile))),
          social(options.socialUsersFile.empty() ? SocialGraph() : SocialGraph::load(options.socialUsersFile)),
          tokens(options.tokenLifetime), guard(options.logins) {}

    // The social log-in's holder: the account their social id is linked to, or a new one linked to it.
    std::pair<std::string, std::string> logInSocial(const std::string& socialId) {
        // Held from the lookup to the binding, so that two simultaneous log-ins with one social id
        // cannot make two accounts.
        std::lock_guard lock(storeMutex);
        std::string userId = store.userOfSocialId(socialId).value_or("");
        if (userId.empty()) {
            // The account gets a random name and a random password that is handed to nobody, so
            // its holder comes back through the social id.
            store.registerUser("social-" + randomToken().substr(0, 16), randomToken(), userId);
            store.bindSocialId(socialId, userId);
        }
        return {userId, tokens.issue(userId, steadyMs())};
    }

    Fault fault(const std::string& step) { return owner.fault(step); }
    const Options& options() const { return owner.m_options; }
    void roomJoined() { ++owner.m_roomConnections; }

    std::optional<std::string> userOfToken(const std::string& token) { return tokens.userOf(token, steadyMs()); }

    // What a damaged database became at this start, and the generation kept for the next one.
    void keepGeneration() {
        const std::filesystem::path file = store.directory() / platform::LocalDatabase::FILE_NAME;
        // Called from start before any listener runs, which is why the store is used here without
        // the lock. The damage is reported before the new copy is made, so a failed copy does not
        // hide it.
        if (const auto& aside = store.setAside()) {
            std::string text = "the database " + file.string() + " was damaged (" + aside->reason + "); it was kept as " +
                               aside->keptAs.string() + "; ";
            if (!aside->restoredFrom.empty()) {
                // The copy's time is in milliseconds and time_t in seconds: 5999 ms becomes 5, the
                // fraction cut off.
                const std::time_t seconds = static_cast<std::time_t>(aside->restoredCopyTimeMs / 1000);
                char when[32] = "";
                std::tm tm{};
                gmtime_r(&seconds, &tm);
                std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", &tm);
                text += "the copy kept at the start of " + std::string(when) + " (" + aside->restoredFrom.string() +
                        ") was restored, and what came after it is lost";
            } else {
                text += "it begins empty" +
                        (aside->copyProblem.empty() ? std::string() : " (the copy could not serve: " + aside->copyProblem + ")");
            }
            log.notice(text);
        }
        // An empty directory means a database in memory, which has no file to copy.
        if (store.directory().empty()) return;
        try {
            store.keepGoodCopy();
        } catch (const std::exception& e) {
            // A failed copy, on a full disk for example, is only noted: the database itself is
            // open and the start goes on.
            log.notice(std::string("no copy of the database kept at this start: ") + e.what());
        }
    }

    // The room of a player who merged a social account is "fb" and that social id; it is theirs only while the
    // id is bound to their account.
    bool ownsRoom(const std::string& userId, const std::string& roomId) {
        // The room named by the user's own id needs no lookup, so this common case takes no lock.
        if (roomId == userId) return true;
        if (roomId.rfind("fb", 0) != 0) return false;
        const std::string socialId = roomId.substr(2);
        if (!ServerRequests::validSocialId(socialId)) return false;
        std::lock_guard lock(storeMutex);
        // An unbound social id yields an empty optional, which equals no user id, so the room
        // "fb123" is refused until "123" is bound to this account.
        return store.userOfSocialId(socialId) == userId;
    }

    void count(const std::string& type) {
        // For requests without a reply, which take no lock otherwise. handle raises the counter
        // directly for the others, because it holds the mutex there already.
        std::lock_guard lock(storeMutex);
        ++handledCounts[type];
    }

    bool keyMatches(const std::string& given) const {
        const std::string& key = owner.m_options.loginKey;
        // A server without a log-in key lets every request pass this check, whatever its header
        // holds.
        if (key.empty()) return true;
        // sodium_memcmp reads the same number of bytes from both sides, so the sizes must be equal
        // first. Its duration does not tell how many bytes matched.
        return given.size() == key.size() && sodium_memcmp(given.data(), key.data(), key.size()) == 0;
    }

    // "validationError" with a code the player's game may report it with.
    GameMessage validationError(const std::string& what) {
        // ReportCodes::take parses exactly this ending, " (report " then the code then ")", so the
        // two must change together. Each call issues a new code, even if the message is not
        // delivered afterwards.
        return protocol::write(protocol::ValidationError{what + " (report " + reportCodes.issue(steadyMs()) + ")"});
    }

    static void tooManyAttempts(HttpResponse& res, int64_t waitMs) {
        answerError(res, 429, "TooManyAttempts");
        // Rounded up to whole seconds: 1500 ms gives 2 and 1 ms gives 1. Rounded down, a short
        // wait would read 0 and invite a retry that is refused again.
        res.headers.emplace_back("Retry-After", std::to_string((waitMs + 999) / 1000));
    }

    // Serves both /register and /connect. The cheap checks come first (key, body, game, lengths,
    // waiting time), so that a request which fails one of them costs no password hash. Database
    // work is done in short locked blocks around the hashing.
    void logIn(const HttpRequest& req, HttpResponse& res, bool registering) {
        const Fault fault = owner.fault(registering ? "register" : "connect");
        if (fault == Fault::Refuse) return answerError(res, 503, "Unavailable");
        if (!keyMatches(bearer(req.header("authorization")))) return answerError(res, 401, "InvalidToken");
        // The last argument turns exceptions off: a malformed body becomes a value that is no
        // object and gets 400 below.
        ObjectValue body = ObjectValue::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("userName") || !body.contains("password") ||
            !body["userName"].is_string() || !body["password"].is_string())
            return answerError(res, 400, "BadRequest");
        const std::string gameId = textOf(body, "gameId");
        // The game's id is compared only when the server has one; otherwise any id, or none, will
        // do.
        if (!owner.m_options.gameId.empty() && gameId != owner.m_options.gameId)
            return answerError(res, 403, "WrongGame");
        const std::string name = body["userName"].get<std::string>();
        const std::string password = body["password"].get<std::string>();
        // The limits count bytes, not letters: 65 letters of two bytes each make 130 and are too
        // long for a name. The upper bound on the password also bounds what is hashed. The limits
        // hold for /connect as well as for /register.
        if (name.empty() || name.size() > 128 || name.find('\0') != std::string::npos || password.size() < 8 ||
            password.size() > 256)
            return answerError(res, 400, "BadRequest");
        // One reading serves all calls of the guard in this request. The token reads the clock
        // anew at the end, because the hashing may have taken noticeable time.
        const int64_t now = steadyMs();
        if (const int64_t wait = guard.waitBeforeLogIn(name, req.peer, now)) return tooManyAttempts(res, wait);
        const PasswordCost& cost = options().store.passwordCost;
        std::string userId;
        if (registering) {
            {
                std::lock_guard lock(storeMutex);
                // An early answer that spares the hash and does not use up a registration of this
                // peer. It does not settle the matter: the lock is released during the hashing, so
                // addUser has to check the name again.
                if (store.storedPassword(name)) return answerError(res, 409, "UserExists");
            }
            if (const int64_t wait = guard.takeRegistration(req.peer, now)) return tooManyAttempts(res, wait);
            // Hashed outside the lock: it takes a while by design, and the rooms must not wait for it.
            const std::string hash = PasswordHash::make(password, cost);
            std::lock_guard lock(storeMutex);
            if (!store.addUser(name, hash, userId)) return answerError(res, 409, "UserExists");
        } else {
            std::optional<AccountStore::StoredPassword> stored;
            {
                std::lock_guard lock(storeMutex);
                // The stored hash is copied out under the lock, so the slow check below can run
                // without it.
                stored = store.storedPassword(name);
            }
            if (!stored) {
                // The unknown name is left out and only the peer is passed on with this failure.
                guard.failed("", req.peer, now);
                return answerError(res, 404, "UnknownUser");
            }
            const PasswordHash::Check check = PasswordHash::check(stored->salt, stored->hash, password, cost);
            if (check == PasswordHash::Check::Wrong) {
                guard.failed(name, req.peer, now);
                return answerError(res, 401, "InvalidPassword");
            }
            // The password was right but its stored form is due for renewal. Only now is the clear
            // password at hand to hash it anew.
            if (check == PasswordHash::Check::RightButRehash) {
                const std::string hash = PasswordHash::make(password, cost);
                std::lock_guard lock(storeMutex);
                // The lock was free since the hash was read, so the old one goes along: a password
                // changed in the meantime is left as it is.
                store.replacePassword(name, *stored, hash);
            }
            guard.succeeded(name);
            userId = stored->userId;
        }
        // By now a registration has written its user, so a client that repeats /register after
        // this 500 gets UserExists.
        if (fault == Fault::CutAfterApply) {
            // The server took the log-in; the answer is lost on the way.
            res.status = 500;
            return;
        }
        answerJson(res, 200, {{"userId", userId}, {"token", tokens.issue(userId, steadyMs())}});
    }

    void serveFile(const HttpRequest& req, HttpResponse& res, const std::string& prefix) {
        const auto name = percentDecoded(req.path.substr(prefix.size()));
        if (!name) return answerError(res, 400, "BadRequest");
        std::filesystem::path relative;
        // Splits the decoded name at each slash; min turns "not found" into the end of the text,
        // and the step past it ends the loop. "a//./b" gives the parts "a", "", "." and "b", and
        // so "a/b".
        for (size_t start = 0; start <= name->size();) {
            const size_t slash = std::min(name->find('/', start), name->size());
            const std::string part = name->substr(start, slash - start);
            // Tested after decoding, so "%2e%2e" is refused just like "..".
            if (part == "..") return answerError(res, 404, "NotFound");
            if (!part.empty() && part != ".") relative /= part;
            start = slash + 1;
        }
        std::error_code ec;
        // canonical follows links and fails for what does not exist, so a missing file ends in the
        // same 404 as one outside the folder.
        const std::filesystem::path real = std::filesystem::canonical(filesRoot / relative, ec);
        // A link inside the folder serves only what lies inside it too.
        if (ec || relative.empty() || !inside(filesRoot, real) || !std::filesystem::is_regular_file(real, ec))
            return answerError(res, 404, "NotFound");
        // Only the path is set here; the HTTP server reads and sends the file.
        res.file = real;
    }

    void startHttp(const Options& options) {
        if (!options.certificateFile.empty()) {
            // The rooms use this context too: accept wraps their sockets in TLS exactly when it
            // exists. With the older protocols switched off, TLS 1.2 is the lowest left.
            tls = std::make_unique<ssl::context>(ssl::context::tls_server);
            tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                             ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
            beast::error_code ec;
            tls->use_certificate_chain_file(options.certificateFile.string(), ec);
            // The key is read only if the certificate was accepted, so ec names the first failure.
            if (!ec) tls->use_private_key_file(options.keyFile.string(), ssl::context::pem, ec);
            if (ec) throw std::runtime_error("zarrow-server: cannot use the certificate or its key: " + ec.message());
        }
        http = std::make_unique<HttpServer>(options.http, tls.get(), log);
        // Wraps a handler so that its request is counted before it runs, also when it is then
        // refused. The handler is held by value, because the route outlives this function.
        auto counted = [this](auto handler) {
            return [this, handler](const HttpRequest& req, HttpResponse& res) {
                ++owner.m_httpRequests;
                handler(req, res);
            };
        };
        // What the game's connection monitor samples; answered at once, whatever the workers are doing.
        http->route("GET", "/ping", counted([](const HttpRequest&, HttpResponse& res) { res.body = "ok"; }), true);
        http->route("POST", "/register", counted([this](const HttpRequest& req, HttpResponse& res) { logIn(req, res, true); }));
        // Without social users the social routes do not exist at all. The hooks lend the social
        // routes this server's key check, log-in and account links; logIn and linked take
        // storeMutex themselves.
        if (!social.empty()) {
            SocialGraph::Hooks hooks;
            hooks.gameId = owner.m_options.gameId;
            hooks.keyMatches = [this](const std::string& key) { return keyMatches(key); };
            hooks.logIn = [this](const std::string& socialId) { return logInSocial(socialId); };
            hooks.linked = [this](const std::string& socialId) {
                std::lock_guard lock(storeMutex);
                return store.userOfSocialId(socialId).has_value();
            };
            social.attach(*http, std::move(hooks));
        }
        http->route("POST", "/connect", counted([this](const HttpRequest& req, HttpResponse& res) { logIn(req, res, false); }));
        http->route("POST", "/errorlog", counted([this](const HttpRequest& req, HttpResponse& res) {
            // An error-log entry is tied to a user, so only a token opens this route; the codes of
            // /issues.json do not count here.
            const auto user = userOfToken(bearer(req.header("authorization")));
            if (!user) return answerError(res, 401, "InvalidToken");
            ObjectValue body = ObjectValue::parse(req.body, nullptr, false);
            if (!body.is_object()) return answerError(res, 400, "BadRequest");
            std::lock_guard lock(storeMutex);
            store.logError(*user, textOf(body, "source"), textOf(body, "message"), textOf(body, "stackTrace"));
            answerJson(res, 200, ObjectValue::object());
        }));
        http->route("POST", "/issues.json", counted([this](const HttpRequest& req, HttpResponse& res) {
            ObjectValue body = ObjectValue::parse(req.body, nullptr, false);
            if (!body.is_object() || !body.contains("subject") || !body["subject"].is_string() ||
                !body.contains("description") || !body["description"].is_string())
                return answerError(res, 400, "BadRequest");
            const std::string description = body["description"].get<std::string>();
            // A logged-in player's report: by their token, or by the code of the error the server sent them.
            if (!userOfToken(bearer(req.header("authorization"))) && !reportCodes.take(description, steadyMs()))
                return answerError(res, 401, "InvalidToken");
            std::lock_guard lock(storeMutex);
            // Cut only after take has seen the whole text, since the code stands at its end and a
            // cut at 4096 bytes could remove it.
            store.addIssueReport(body["subject"].get<std::string>().substr(0, 256), description.substr(0, 4096));
            answerJson(res, 201, ObjectValue::object());
        }));
        installServiceRoutes(*http, options);
        if (!options.filesDirectory.empty()) {
            std::error_code ec;
            // Resolved once at the start, so a missing folder stops the server with a clear
            // message instead of a 404 for each file.
            filesRoot = std::filesystem::canonical(options.filesDirectory, ec);
            if (ec || !std::filesystem::is_directory(filesRoot, ec))
                throw std::runtime_error("zarrow-server: no file store folder " + options.filesDirectory.string());
            // The game asks for its content under "/<game name>/content/v<version>/...".
            static const std::string prefix = "/files/ZarrowProd/content/";
            // prefix is static, so the handler can still use it after startHttp has returned,
            // without capturing it.
            http->route("GET", prefix, counted([this](const HttpRequest& req, HttpResponse& res) {
                serveFile(req, res, prefix);
            }), true);
        }
        // Comes after all routes are in place, because requests can arrive from here on. The port
        // stored is the one the listener reports, and backendUrl builds its address from it.
        owner.m_httpPort = http->start(options.host, options.httpPort);
    }

    void installServiceRoutes(HttpServer& http, const Options& options) {
        ServiceRoutes::Settings settings{options.analyticsKey, ""};
        if (!options.analyticsSecretFile.empty())
            settings.analyticsSecret = ServiceRoutes::readSecretFile(options.analyticsSecretFile.string());
        // The service routes get the same database and the same mutex, so their writes and those
        // of the accounts exclude each other. The last argument counts their requests like counted
        // does.
        ServiceRoutes::install(
            http, store.database(), storeMutex, [this](const std::string& token) { return userOfToken(token); },
            std::move(settings), [this] { ++owner.m_httpRequests; });
    }

    void startRooms(const Options& options) {
        beast::error_code ec;
        const auto address = net::ip::make_address(options.host, ec);
        if (ec) throw std::runtime_error("zarrow-server: not an address to listen on: " + options.host);
        const tcp::endpoint endpoint(address, static_cast<unsigned short>(options.roomPort));
        acceptor.open(endpoint.protocol(), ec);
        // Each step runs only if the one before succeeded, and one test at the end reports the
        // first failure. reuse_address lets a restarted server bind its port while old connections
        // still linger.
        if (!ec) acceptor.set_option(net::socket_base::reuse_address(true), ec);
        if (!ec) acceptor.bind(endpoint, ec);
        if (!ec) acceptor.listen(net::socket_base::max_listen_connections, ec);
        if (ec) throw std::runtime_error("zarrow-server: cannot bind the room port: " + ec.message());
        // Asks the socket rather than the options: with room port 0 the system picks a free port,
        // known only after the bind.
        owner.m_roomPort = acceptor.local_endpoint().port();
        // Must come before the thread starts: run returns at once when there is nothing to wait
        // for, and the thread would end before the first connection.
        accept();
        roomThread = std::thread([this] {
            // What a session lets escape is its own failure, never the server's.
            for (;;) {
                try {
                    // A normal return means that stop was called, and the thread ends. After an
                    // exception run may simply be called again, so the other rooms go on.
                    io.run();
                    return;
                } catch (const std::exception& e) {
                    log.line("", std::string("rooms: ") + e.what());
                }
            }
        });
    }

    void accept();
};

namespace {

// One room connection, over plain TCP or TLS depending on Stream. The handlers form a chain:
// handshake, upgrade request, accept, then reading and answering in turn. Each pending handler
// holds a shared pointer to the session, which is therefore destroyed once none is left. The
// handlers run on the one room thread, so the fields need no lock.
template <class Stream>
class RoomSession : public std::enable_shared_from_this<RoomSession<Stream>> {
public:
    template <class... Args>
    RoomSession(GameServer::Impl& impl, std::string peer, Args&&... args)
        : m_ws(std::forward<Args>(args)...), m_impl(impl), m_peer(std::move(peer)) {}

    void run() {
        auto self = this->shared_from_this();
        // One deadline for the TLS handshake and the upgrade request together, so a client that
        // connects and stays silent does not hold its socket for long.
        beast::get_lowest_layer(m_ws).expires_after(std::chrono::seconds(20));
        // Decided at compile time, since a plain stream has no async_handshake and the call would
        // not compile for it.
        if constexpr (std::is_same_v<typename Stream::next_layer_type, beast::ssl_stream<beast::tcp_stream>>) {
            m_ws.next_layer().async_handshake(ssl::stream_base::server, [self](beast::error_code ec) {
                if (!ec) self->readUpgrade();
            });
        } else {
            readUpgrade();
        }
    }

private:
    void readUpgrade() {
        auto self = this->shared_from_this();
        http::async_read(m_ws.next_layer(), m_buffer, m_request,
                         [self](beast::error_code ec, size_t) { self->onUpgradeRequest(ec); });
    }

    Fault fault(const std::string& step) { return m_impl.fault(step); }
    void log(const std::string& text) { m_impl.log.line(m_peer, text); }

    void refuseUpgrade(http::status status) {
        // Shared with the handler, because async_write only refers to the response, which must
        // live until the write has ended.
        auto response = std::make_shared<http::response<http::string_body>>(status, m_request.version());
        response->set(http::field::connection, "close");
        response->prepare_payload();
        auto self = this->shared_from_this();
        http::async_write(m_ws.next_layer(), *response, [self, response](beast::error_code, size_t) { self->cut(); });
    }

    void onUpgradeRequest(beast::error_code ec) {
        if (ec) return;
        if (!websocket::is_upgrade(m_request)) return refuseUpgrade(http::status::bad_request);
        if (fault("upgrade") == Fault::Refuse) return refuseUpgrade(http::status::service_unavailable);
        const auto user = m_impl.userOfToken(bearer(std::string(m_request[http::field::authorization])));
        if (!user) return refuseUpgrade(http::status::unauthorized);
        // The token is checked here, once; from now on the requests of this room act for m_userId.
        m_userId = *user;
        // The WebSocket stream brings its own timeouts for idle and closing connections. The
        // 20-second deadline must go first, or it would end a healthy room.
        beast::get_lowest_layer(m_ws).expires_never();
        m_ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        // A longer message fails the read with an error, which ends the room in onRead before
        // anything is decoded.
        m_ws.read_message_max(platform::kMaxFrameBytes);
        m_ws.binary(true);
        auto self = this->shared_from_this();
        m_ws.async_accept(m_request, [self](beast::error_code ec) {
            if (!ec) self->readNext();
        });
    }

    void readNext() {
        auto self = this->shared_from_this();
        m_ws.async_read(m_buffer, [self](beast::error_code ec, size_t) { self->onRead(ec); });
    }

    void onRead(beast::error_code ec) {
        // No new read is started, so the session goes once its last pending write is done.
        if (ec) return;
        const auto data = m_buffer.cdata();
        GameMessage message;
        try {
            message = platform::decodeFrame(
                std::span<const uint8_t>(static_cast<const uint8_t*>(data.data()), data.size()), "client frame");
        } catch (const platform::MessageFormatError& e) {
            log(e.what());
            return cut();
        }
        // async_read appends to the buffer, so without this the next frame would sit behind the
        // old one. It has to wait until decodeFrame has read the bytes.
        m_buffer.consume(m_buffer.size());
        // A request that fails, whatever failed (the store, a full disk), fails alone: its room closes and the
        // game rejoins.
        try {
            if (!m_joined) join(message);
            else handle(message);
        } catch (const std::exception& e) {
            log("a request of the room of " + m_userId + " failed: " + e.what());
            return cut();
        }
        // The next request is read only after this one was handled, so requests of one room are
        // applied in the order they were sent, and a closed room reads no more.
        if (!m_closed && !m_frozen) readNext();
    }

    // The first message of a room must be joinRoom; another type ends the connection. A joinRoom
    // that is refused gets an error message instead, and since m_joined stays false the client may
    // try again on the same connection.
    void join(const GameMessage& message) {
        if (message.type() != "joinRoom") return cut();
        std::string roomId;
        std::string roomType;
        try {
            platform::MessageReader reader(message);
            roomId = reader.readText();
            roomType = reader.readText();
            const size_t n = reader.readCount(2, 16);
            // The pairs are read only to check the layout, and their texts are dropped. A message
            // that ends too early throws and is answered with BadJoin.
            for (size_t k = 0; k < n; ++k) {
                reader.readText();
                reader.readText();
            }
        } catch (const platform::MessageFormatError&) {
            return send(GameMessage("joinRoomError").add("BadJoin"));
        }
        const Fault f = fault("joinRoom");
        if (f == Fault::CutBeforeApply) return cut();
        if (f == Fault::Silent) return;
        if (f == Fault::Refuse) return send(GameMessage("joinRoomError").add("Unavailable"));
        // A player's room is theirs alone.
        if (!m_impl.ownsRoom(m_userId, roomId)) return send(GameMessage("joinRoomError").add("NotYourRoom"));
        // Only the start is compared, so each version passes: "ServiceRoom_v12" as well as
        // "ServiceRoom_v3".
        if (roomType.rfind("ServiceRoom_v", 0) != 0) return send(GameMessage("joinRoomError").add("UnknownRoomType"));
        m_joined = true;
        m_impl.roomJoined();
        send(GameMessage("joinRoomAck"));
    }

    // Answers one request: layout check, planned fault, work on the account under the lock, then
    // the sending. A return inside the locked part gives the client no answer and leaves the
    // request uncounted.
    void handle(const GameMessage& message) {
        const std::string& type = message.type();
        const RequestRow* row = MessageTable::find(type);
        // Requests the server does not know, or not in their layout, get nothing.
        if (!row || !MessageTable::matches(*row, message)) {
            log("a request out of its layout refused");
            return;
        }
        if (row->replyType.empty()) {
            m_impl.count(type);
            return;
        }
        const std::string replyType(row->replyType);
        Fault f = fault(type);
        // A fault can be set for the request or for its reply; the reply's name is asked only when
        // the request's name gave none.
        if (f == Fault::None) f = fault(replyType);
        if (f == Fault::CutBeforeApply) return cut();
        if (f == Fault::Silent) return;
        if (f == Fault::Freeze) {
            m_frozen = true;
            return;
        }

        GameMessage reply;
        std::optional<GameMessage> previous;
        // Copied before the new reply takes its place in the map; the replay faults need the older
        // one.
        if (const auto last = m_lastReplies.find(replyType); last != m_lastReplies.end()) previous = last->second;
        try {
            // Held from loading the account until it is saved, so that no HTTP request or service
            // route can change the store in between. It is released before anything is sent.
            std::lock_guard lock(m_impl.storeMutex);
            ServerAccount account = m_impl.store.account(m_userId);
            if (type == "prepareAccount") {
                reply = protocol::write(protocol::PrepareAccountAck{m_impl.options().serverVersion});
            } else if (type == "getStats") {
                try {
                    const std::string book = protocol::read<protocol::GetStats>(message).text;
                    const auto known = m_impl.options().books.find(book);
                    // A book missing from the server's options gets no answer, and nothing is
                    // saved.
                    if (known == m_impl.options().books.end()) return;
                    reply = account.stats(book, known->second).toMessage();
                    m_impl.store.save(account);
                } catch (const platform::MessageFormatError&) {
                    return;
                }
            } else if (type == "sync") {
                sync::SyncRequest request;
                try {
                    request = sync::SyncRequest::read(message);
                } catch (const platform::MessageFormatError& e) {
                    log(std::string("sync refused: ") + e.what());
                    return;
                }
                // The account's stored answer replaces the room's own, so a replay also works
                // right after a reconnect, when m_lastReplies is still empty. It is read before
                // applySync works on the account.
                if (account.lastAck) previous = account.lastAck->toMessage();
                std::string why;
                auto ack = account.applySync(request, m_impl.options().books, &why);
                if (!ack) {
                    // A sync that does not apply is logged with its reason and not saved, so the
                    // stored account stays as it was.
                    log("sync refused: " + why);
                    return;
                }
                // Applied and its answer kept in one transaction, so a repeat is answered, not applied again.
                m_impl.store.save(account);
                reply = ack->toMessage();
            } else {
                std::optional<GameMessage> answer;
                try {
                    // Everything a request may touch, valid only during this call, since it refers
                    // to locals and members. The social graph is passed as null when no social
                    // users are loaded.
                    ServerRequests::Context context{m_impl.store, m_impl.options().books, m_impl.offers, m_userId,
                                                    [this](const std::string& text) { log(text); }, &m_impl.vault,
                                                    m_impl.social.empty() ? nullptr : &m_impl.social};
                    answer = ServerRequests::answer(context, message);
                } catch (const platform::MessageFormatError& e) {
                    // The position at fault, never the contents.
                    log(type + " refused: " + e.what());
                    return;
                }
                if (!answer) return;
                reply = std::move(*answer);
            }
            ++m_impl.handledCounts[type];
        } catch (const AccountTooLarge& e) {
            // Nothing of the request was stored; the player hears that their data cannot grow so.
            log(type + " refused: " + e.what());
            // Returns before the reply is remembered, so this error is not what a later replay
            // fault sends.
            return send(m_impl.validationError("the server refused " + type + ": " + e.what()));
        }
        // The intact reply is kept, whatever the fault below makes of it.
        m_lastReplies[replyType] = reply;
        // The work is done and stored at this point; the faults below change only what the client
        // receives. Without a fault the default branch sends the reply.
        switch (f) {
        case Fault::CutAfterApply:
            return cut();
        case Fault::CutMidReply: {
            auto bytes = std::make_shared<std::vector<uint8_t>>(platform::encodeFrame(reply));
            // Half of the frame goes out, 50 bytes of 100, and false marks the message as
            // unfinished. The client thus sees the connection drop in the middle of it. The bytes
            // are shared with the handler so that they outlive this block.
            bytes->resize(bytes->size() / 2);
            auto self = this->shared_from_this();
            m_ws.async_write_some(false, net::buffer(*bytes), [self, bytes](beast::error_code, size_t) { self->cut(); });
            m_closed = true;
            return;
        }
        case Fault::Malformed:
            return send(truncated(reply));
        case Fault::Oversized:
            // The text alone is already longer than the largest frame, whatever the encoding adds.
            return send(GameMessage(reply.type()).add(std::string(platform::kMaxFrameBytes + 16, 'x')));
        case Fault::Unasked:
            // The ack with the unknown id goes first, so the client meets it while still waiting
            // for the real one.
            send(withId(reply, "unasked-" + randomToken()));
            return send(reply);
        case Fault::Replayed:
            // The first reply of its type on a room has no predecessor; then only the reply itself
            // is sent.
            if (previous) send(*previous);
            return send(reply);
        case Fault::OutOfOrder:
            send(reply);
            if (previous) send(*previous);
            return;
        case Fault::OtherId:
            return send(withId(reply, "other-" + randomToken()));
        case Fault::ValidationError:
            return send(m_impl.validationError("the server found the data of " + replyType + " invalid"));
        case Fault::Overcount:
            return send(overcounted(reply));
        case Fault::OtherBook: {
            // Only a syncAck is read and altered here; other replies go out unchanged.
            if (reply.type() != "syncAck") return send(reply);
            sync::SyncAck ack = sync::SyncAck::read(reply);
            // The result differs from the true book in each case: "Pavina" becomes "Vellumar", and
            // anything else becomes "Pavina".
            ack.book = ack.book == "Pavina" ? "Vellumar" : "Pavina";
            return send(ack.toMessage());
        }
        default:
            return send(reply);
        }
    }

    static GameMessage withId(const GameMessage& reply, const std::string& id) {
        // Replies of other types come back unchanged, so the unasked fault sends such a reply
        // twice and the other-id fault sends it as it is.
        if (reply.type() != "syncAck") return reply;
        sync::SyncAck ack = sync::SyncAck::read(reply);
        ack.syncId = id;
        return ack.toMessage();
    }

    void send(const GameMessage& message) {
        if (m_closed) return;
        std::vector<uint8_t> frame = platform::encodeFrame(message);
        // A client that sends and never reads would have its answers pile up here.
        if (m_out.size() >= m_impl.options().maxWaitingReplies ||
            m_outBytes + frame.size() > m_impl.options().maxWaitingReplyBytes) {
            log("a room that reads no answers closed: " + std::to_string(m_out.size()) + " answers waiting");
            return cut();
        }
        m_outBytes += frame.size();
        m_out.push_back(std::move(frame));
        // A WebSocket stream allows one write at a time. While one runs the frame just waits in
        // m_out, and the handler of that write picks it up.
        if (!m_writing) writeNext();
    }

    void writeNext() {
        if (m_out.empty() || m_closed) {
            m_writing = false;
            return;
        }
        m_writing = true;
        auto self = this->shared_from_this();
        // The write refers to the front frame, so it stays in the deque until the handler runs.
        // Adding frames at the back in the meantime does not move it.
        m_ws.async_write(net::buffer(m_out.front()), [self](beast::error_code ec, size_t) {
            self->m_outBytes -= self->m_out.front().size();
            self->m_out.pop_front();
            // After a failed write the frames still waiting are not sent.
            if (ec) {
                self->m_writing = false;
                return;
            }
            self->writeNext();
        });
    }

    // Ends the connection at once, as a dropped network does.
    void cut() {
        // Set first, so that send, writeNext and onRead stop even if a handler is still to come.
        // Closing the socket makes pending operations finish with an error, which releases their
        // hold on the session. A second call does no harm, since the errors of a closed socket are
        // ignored.
        m_closed = true;
        beast::error_code ignored;
        beast::get_lowest_layer(m_ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(m_ws).socket().close(ignored);
    }

    Stream m_ws;
    GameServer::Impl& m_impl;
    const std::string m_peer;
    beast::flat_buffer m_buffer;
    // A member because both reading the upgrade and accepting it refer to it after the calling
    // function has returned.
    http::request<http::string_body> m_request;
    std::string m_userId;
    bool m_joined = false;
    bool m_closed = false;
    bool m_frozen = false;
    // The last reply of each type on this room, which a replayed or out-of-order fault sends again.
    std::map<std::string, GameMessage> m_lastReplies;
    std::deque<std::vector<uint8_t>> m_out;
    // The sum of the frame sizes in m_out: send adds to it and the write handler subtracts before
    // it drops the frame.
    size_t m_outBytes = 0;
    bool m_writing = false;
};

} // namespace

void GameServer::Impl::accept() {
    acceptEach(acceptor, acceptPause, log, "rooms", [this](tcp::socket socket, std::string peer) {
        beast::error_code ignored;
        // Small answers leave at once instead of waiting to be joined with later ones.
        socket.set_option(tcp::no_delay(true), ignored);
        if (tls) {
            // The shared pointer made here is temporary. run hands a copy to its first handler,
            // and that keeps the session alive after this statement.
            std::make_shared<RoomSession<websocket::stream<beast::ssl_stream<beast::tcp_stream>>>>(
                *this, std::move(peer), std::move(socket), *tls)
                ->run();
        } else {
            std::make_shared<RoomSession<websocket::stream<beast::tcp_stream>>>(*this, std::move(peer), std::move(socket))
                ->run();
        }
    });
}

GameServer::GameServer(Options options) : m_options(std::move(options)) {}

GameServer::~GameServer() { stop(); }

void GameServer::start() {
    if (m_impl) return;
    // If this throws, m_impl stays null and there is nothing to undo. Failures after it, such as a
    // room port already taken while HTTP runs, go through stop, so that no listener is left over
    // and start can be called again.
    m_impl = std::make_unique<Impl>(*this, m_options);
    try {
        m_impl->keepGeneration();
        m_impl->startHttp(m_options);
        m_impl->startRooms(m_options);
    } catch (...) {
        stop();
        throw;
    }
}

void GameServer::stop() {
    if (!m_impl) return;
    // The order matters: the HTTP handlers and the room thread both use m_impl, so both must have
    // ended before it is freed. The thread is not joinable when the start failed before the rooms
    // were open.
    if (m_impl->http) m_impl->http->stop();
    m_impl->io.stop();
    if (m_impl->roomThread.joinable()) m_impl->roomThread.join();
    m_impl.reset();
}

Fault GameServer::fault(const std::string& step) {
#ifdef ZARROW_SERVER_TEST_SWITCH
    // The only source of faults. In a build without the switch each step gets None, so the fault
    // branches of the log-in and the rooms are not taken.
    return m_switch.take(step);
#else
    (void)step;
    return Fault::None;
#endif
}

std::string GameServer::backendUrl() const {
    return (secure() ? "https://" : "http://") + m_options.host + ":" + std::to_string(m_httpPort.load());
}
std::string GameServer::roomUrl() const {
    return (secure() ? "wss://" : "ws://") + m_options.host + ":" + std::to_string(m_roomPort.load()) + "/room";
}

#ifdef ZARROW_SERVER_TEST_SWITCH
std::pair<std::string, std::string> GameServer::testSession(const std::string& userName) {
    // Makes user and token directly in the store, without a request and without the log-in guard.
    // The server must be started, because m_impl is used unchecked.
    std::lock_guard lock(m_impl->storeMutex);
    std::string userId;
    if (m_impl->store.registerUser(userName, "password-" + userName, userId) != AccountStore::LoginResult::Ok)
        throw std::logic_error("user exists: " + userName);
    return {userId, m_impl->tokens.issue(userId, steadyMs())};
}

void GameServer::testEdit(const std::function<void(AccountStore&)>& edit) {
    std::lock_guard lock(m_impl->storeMutex);
    // One transaction under the server's lock, so requests see all of the edit or nothing. The
    // edit must not call members of GameServer that take the same lock, such as handled.
    m_impl->store.transaction([&] { edit(m_impl->store); });
}
#endif
std::string GameServer::fileStoreUrl() const { return backendUrl() + "/files"; }

size_t GameServer::handled(const std::string& type) const {
    if (!m_impl) return 0;
    // The counters belong to m_impl: they begin at zero with each start and are gone after stop.
    std::lock_guard lock(m_impl->storeMutex);
    auto it = m_impl->handledCounts.find(type);
    return it == m_impl->handledCounts.end() ? 0 : it->second;
}

std::optional<ServerAccount> GameServer::accountOfUser(const std::string& userName) {
    if (!m_impl) return std::nullopt;
    std::lock_guard lock(m_impl->storeMutex);
    const auto userId = m_impl->store.userIdOf(userName);
    if (!userId) return std::nullopt;
    // A user without an account record gets one by this call. The caller receives a copy, and
    // changes to it do not reach the store.
    return m_impl->store.account(*userId);
}

size_t GameServer::issueReports() {
    if (!m_impl) return 0;
    std::lock_guard lock(m_impl->storeMutex);
    return m_impl->store.issueReportCount();
}

std::vector<ServiceRoutes::Payment> GameServer::insightPayments() {
    if (!m_impl) return {};
    std::lock_guard lock(m_impl->storeMutex);
    // Reads the tables of the service routes under the lock their handlers use, so a payment half
    // written is not seen.
    return ServiceRoutes::payments(m_impl->store.database());
}

std::vector<ServiceRoutes::Batch> GameServer::analyticsBatches() {
    if (!m_impl) return {};
    std::lock_guard lock(m_impl->storeMutex);
    return ServiceRoutes::batches(m_impl->store.database());
}

size_t GameServer::errorLogEntries() {
    if (!m_impl) return 0;
    std::lock_guard lock(m_impl->storeMutex);
    return m_impl->store.errorCount();
}

} // namespace zarrow::server
