#include "GameServer.h"
#include "ServerRequests.h"
#include "SocialGraph.h"

#include "protocol/MessageTable.h"
#include "protocol/Messages.h"
#include "platform/backend/GameMessage.h"
#include "platform/object/ObjectValue.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <httplib.h>
#include <sodium.h>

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

constexpr size_t kMaxBody = 64 * 1024;

std::string randomToken() {
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    static const char* digits = "0123456789abcdef";
    std::string token;
    for (unsigned char b : bytes) {
        token += digits[b >> 4];
        token += digits[b & 15];
    }
    return token;
}

void answerJson(httplib::Response& res, int status, const ObjectValue& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

void answerError(httplib::Response& res, int status, const char* error) {
    answerJson(res, status, {{"error", error}});
}

std::string bearer(const std::string& header) {
    static const std::string prefix = "Bearer ";
    return header.rfind(prefix, 0) == 0 ? header.substr(prefix.size()) : std::string();
}

// Drops the last fields, so the answer no longer holds what its counts announce.
GameMessage truncated(const GameMessage& message) {
    GameMessage cut(message.type());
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

} // namespace

struct GameServer::Impl {
    GameServer& owner;
    AccountStore store;
    ServerOffers offers;
    SocialGraph social;
    std::mutex storeMutex;
    std::map<std::string, std::string> tokens; // token -> user id
    std::map<std::string, size_t> handledCounts;
    std::unique_ptr<httplib::Server> httpServer;
    std::unique_ptr<ssl::context> tls;
    std::thread httpThread;
    net::io_context io;
    tcp::acceptor acceptor{io};
    std::thread roomThread;
    bool running = false;

    Impl(GameServer& server, const Options& options)
        : owner(server), store(options.dataDirectory),
          offers(options.offersFile.empty() ? ServerOffers::builtIn() : ServerOffers::load(options.offersFile)),
          social(options.socialUsersFile.empty() ? SocialGraph() : SocialGraph::load(options.socialUsersFile)) {}

    // The social log-in's holder: the account their social id is linked to, or a new one linked to it.
    std::pair<std::string, std::string> logInSocial(const std::string& socialId) {
        std::lock_guard lock(storeMutex);
        std::string userId = store.userOfSocialId(socialId).value_or("");
        if (userId.empty()) {
            store.registerUser("social-" + randomToken().substr(0, 16), randomToken(), userId);
            store.bindSocialId(socialId, userId);
        }
        const std::string token = randomToken();
        tokens[token] = userId;
        return {userId, token};
    }

    Fault fault(const std::string& step) { return owner.fault(step); }
    const Options& options() const { return owner.m_options; }
    void roomJoined() { ++owner.m_roomConnections; }

    std::optional<std::string> userOfToken(const std::string& token) {
        std::lock_guard lock(storeMutex);
        auto it = tokens.find(token);
        if (it == tokens.end()) return std::nullopt;
        return it->second;
    }

    // The room of a player who merged a social account is "fb" and that social id; it is theirs only while the
    // id is bound to their account.
    bool ownsRoom(const std::string& userId, const std::string& roomId) {
        if (roomId == userId) return true;
        if (roomId.rfind("fb", 0) != 0) return false;
        const std::string socialId = roomId.substr(2);
        if (!ServerRequests::validSocialId(socialId)) return false;
        std::lock_guard lock(storeMutex);
        return store.userOfSocialId(socialId) == userId;
    }

    void count(const std::string& type) {
        std::lock_guard lock(storeMutex);
        ++handledCounts[type];
    }

    bool keyMatches(const std::string& given) const {
        const std::string& key = owner.m_options.loginKey;
        if (key.empty()) return true;
        return given.size() == key.size() && sodium_memcmp(given.data(), key.data(), key.size()) == 0;
    }

    void logIn(const httplib::Request& req, httplib::Response& res, bool registering) {
        ++owner.m_httpRequests;
        const Fault fault = owner.fault(registering ? "register" : "connect");
        if (fault == Fault::Refuse) return answerError(res, 503, "Unavailable");
        if (req.body.size() > kMaxBody) return answerError(res, 413, "BadRequest");
        if (!keyMatches(bearer(req.get_header_value("Authorization")))) return answerError(res, 401, "InvalidToken");
        ObjectValue body = ObjectValue::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("userName") || !body.contains("password") ||
            !body["userName"].is_string() || !body["password"].is_string())
            return answerError(res, 400, "BadRequest");
        const std::string gameId = body.value("gameId", std::string());
        if (!owner.m_options.gameId.empty() && gameId != owner.m_options.gameId)
            return answerError(res, 403, "WrongGame");
        const std::string name = body["userName"].get<std::string>();
        const std::string password = body["password"].get<std::string>();
        if (name.empty() || name.size() > 128 || password.size() < 8 || password.size() > 256)
            return answerError(res, 400, "BadRequest");
        std::string userId;
        std::lock_guard lock(storeMutex);
        const auto result = registering ? store.registerUser(name, password, userId) : store.checkUser(name, password, userId);
        switch (result) {
        case AccountStore::LoginResult::Exists:
            return answerError(res, 409, "UserExists");
        case AccountStore::LoginResult::UnknownUser:
            return answerError(res, 404, "UnknownUser");
        case AccountStore::LoginResult::InvalidPassword:
            return answerError(res, 401, "InvalidPassword");
        case AccountStore::LoginResult::Ok:
            break;
        }
        if (fault == Fault::CutAfterApply) {
            // The server took the log-in; the answer is lost on the way.
            res.status = 500;
            return;
        }
        const std::string token = randomToken();
        tokens[token] = userId;
        answerJson(res, 200, {{"userId", userId}, {"token", token}});
    }

    void startHttp(const Options& options) {
        if (!options.certificateFile.empty()) {
            auto secure = std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.keyFile.c_str());
            if (!secure->is_valid()) throw std::runtime_error("zarrow-server: cannot use the certificate or its key");
            httpServer = std::move(secure);
            tls = std::make_unique<ssl::context>(ssl::context::tls_server);
            tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                             ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
            tls->use_certificate_chain_file(options.certificateFile.string());
            tls->use_private_key_file(options.keyFile.string(), ssl::context::pem);
        } else {
            httpServer = std::make_unique<httplib::Server>();
        }
        httplib::Server& http = *httpServer;
        http.set_payload_max_length(kMaxBody);
        // A connection waits at most a second for its request, so stopping the server never waits long for it.
        http.set_keep_alive_timeout(1);
        // One request a connection: the library waits for a further request by waking every 10 ms, which a game
        // at rest, pinging its own server every second, would do all the time.
        http.set_keep_alive_max_count(1);
        // What the game's connection monitor samples.
        http.Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
        http.Post("/register", [this](const httplib::Request& req, httplib::Response& res) { logIn(req, res, true); });
        if (!social.empty()) {
            SocialGraph::Hooks hooks;
            hooks.gameId = owner.m_options.gameId;
            hooks.keyMatches = [this](const std::string& key) { return keyMatches(key); };
            hooks.logIn = [this](const std::string& socialId) { return logInSocial(socialId); };
            hooks.linked = [this](const std::string& socialId) {
                std::lock_guard lock(storeMutex);
                return store.userOfSocialId(socialId).has_value();
            };
            social.attach(http, std::move(hooks));
        }
        http.Post("/connect", [this](const httplib::Request& req, httplib::Response& res) { logIn(req, res, false); });
        http.Post("/errorlog", [this](const httplib::Request& req, httplib::Response& res) {
            ++owner.m_httpRequests;
            const auto user = userOfToken(bearer(req.get_header_value("Authorization")));
            if (!user) return answerError(res, 401, "InvalidToken");
            ObjectValue body = ObjectValue::parse(req.body, nullptr, false);
            if (!body.is_object()) return answerError(res, 400, "BadRequest");
            std::lock_guard lock(storeMutex);
            store.logError(*user, body.value("source", std::string()), body.value("message", std::string()),
                           body.value("stackTrace", std::string()));
            answerJson(res, 200, ObjectValue::object());
        });
        http.Post("/issues.json", [this](const httplib::Request& req, httplib::Response& res) {
            ++owner.m_httpRequests;
            ObjectValue body = ObjectValue::parse(req.body, nullptr, false);
            if (!body.is_object() || !body.contains("subject") || !body["subject"].is_string() ||
                !body.contains("description") || !body["description"].is_string())
                return answerError(res, 400, "BadRequest");
            std::lock_guard lock(storeMutex);
            store.addIssueReport(body["subject"].get<std::string>().substr(0, 256),
                                 body["description"].get<std::string>().substr(0, 4096));
            answerJson(res, 201, ObjectValue::object());
        });
        if (!options.filesDirectory.empty()) {
            // The game asks for its content under "/<game name>/content/v<version>/...".
            if (!http.set_mount_point("/files/ZarrowProd/content", options.filesDirectory.string()))
                throw std::runtime_error("zarrow-server: no file store folder " + options.filesDirectory.string());
        }
        http.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
            if (req.method == "GET") ++owner.m_httpRequests;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        const int port = options.httpPort > 0 ? (http.bind_to_port(options.host, options.httpPort) ? options.httpPort : -1)
                                              : http.bind_to_any_port(options.host);
        if (port <= 0) throw std::runtime_error("zarrow-server: cannot bind the HTTP port on " + options.host);
        owner.m_httpPort = port;
        httpThread = std::thread([this] { httpServer->listen_after_bind(); });
        // A stop that came before the thread listens would be missed, and the join would wait for ever.
        for (int k = 0; k < 5000 && !httpServer->is_running(); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void startRooms(const Options& options) {
        const tcp::endpoint endpoint(net::ip::make_address(options.host), static_cast<unsigned short>(options.roomPort));
        beast::error_code ec;
        acceptor.open(endpoint.protocol(), ec);
        if (!ec) acceptor.set_option(net::socket_base::reuse_address(true), ec);
        if (!ec) acceptor.bind(endpoint, ec);
        if (!ec) acceptor.listen(net::socket_base::max_listen_connections, ec);
        if (ec) throw std::runtime_error("zarrow-server: cannot bind the room port: " + ec.message());
        owner.m_roomPort = acceptor.local_endpoint().port();
        accept();
        roomThread = std::thread([this] { io.run(); });
    }

    void accept();
};

namespace {

template <class Stream>
class RoomSession : public std::enable_shared_from_this<RoomSession<Stream>> {
public:
    template <class... Args>
    RoomSession(GameServer::Impl& impl, Args&&... args) : m_ws(std::forward<Args>(args)...), m_impl(impl) {}

    void run() {
        auto self = this->shared_from_this();
        beast::get_lowest_layer(m_ws).expires_after(std::chrono::seconds(20));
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

public:

private:
    Fault fault(const std::string& step) { return m_impl.fault(step); }

    void refuseUpgrade(http::status status) {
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
        m_userId = *user;
        beast::get_lowest_layer(m_ws).expires_never();
        m_ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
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
        if (ec) return;
        const auto data = m_buffer.cdata();
        GameMessage message;
        try {
            message = platform::decodeFrame(
                std::span<const uint8_t>(static_cast<const uint8_t*>(data.data()), data.size()), "client frame");
        } catch (const platform::MessageFormatError& e) {
            std::cerr << "zarrow-server: " << e.what() << "\n";
            return cut();
        }
        m_buffer.consume(m_buffer.size());
        if (!m_joined) join(message);
        else handle(message);
        if (!m_closed && !m_frozen) readNext();
    }

    void join(const GameMessage& message) {
        if (message.type() != "joinRoom") return cut();
        std::string roomId;
        std::string roomType;
        try {
            platform::MessageReader reader(message);
            roomId = reader.readText();
            roomType = reader.readText();
            const size_t n = reader.readCount(2, 16);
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
        if (roomType.rfind("ServiceRoom_v", 0) != 0) return send(GameMessage("joinRoomError").add("UnknownRoomType"));
        m_joined = true;
        m_impl.roomJoined();
        send(GameMessage("joinRoomAck"));
    }

    void handle(const GameMessage& message) {
        const std::string& type = message.type();
        const RequestRow* row = MessageTable::find(type);
        // Requests the server does not know, or not in their layout, get nothing.
        if (!row || !MessageTable::matches(*row, message)) {
            std::cerr << "zarrow-server: a request out of its layout refused\n";
            return;
        }
        if (row->replyType.empty()) {
            m_impl.count(type);
            return;
        }
        const std::string replyType(row->replyType);
        Fault f = fault(type);
        if (f == Fault::None) f = fault(replyType);
        if (f == Fault::CutBeforeApply) return cut();
        if (f == Fault::Silent) return;
        if (f == Fault::Freeze) {
            m_frozen = true;
            return;
        }

        GameMessage reply;
        std::optional<GameMessage> previous;
        if (const auto last = m_lastReplies.find(replyType); last != m_lastReplies.end()) previous = last->second;
        {
            std::lock_guard lock(m_impl.storeMutex);
            ServerAccount account = m_impl.store.account(m_userId);
            if (type == "prepareAccount") {
                reply = protocol::write(protocol::PrepareAccountAck{m_impl.options().serverVersion});
            } else if (type == "getStats") {
                try {
                    const std::string book = protocol::read<protocol::GetStats>(message).text;
                    const auto known = m_impl.options().books.find(book);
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
                    std::cerr << "zarrow-server: sync refused: " << e.what() << "\n";
                    return;
                }
                if (account.lastAck) previous = account.lastAck->toMessage();
                std::string why;
                auto ack = account.applySync(request, m_impl.options().books, &why);
                if (!ack) {
                    std::cerr << "zarrow-server: sync refused: " << why << "\n";
                    return;
                }
                // Applied and its answer kept in one transaction, so a repeat is answered, not applied again.
                m_impl.store.save(account);
                reply = ack->toMessage();
            } else {
                std::optional<GameMessage> answer;
                try {
                    ServerRequests::Context context{m_impl.store, m_impl.options().books, m_impl.offers, m_userId,
                                                    m_impl.social.empty() ? nullptr : &m_impl.social};
                    answer = ServerRequests::answer(context, message);
                } catch (const platform::MessageFormatError& e) {
                    // The position at fault, never the contents.
                    std::cerr << "zarrow-server: " << type << " refused: " << e.what() << "\n";
                    return;
                }
                if (!answer) return;
                reply = std::move(*answer);
            }
            ++m_impl.handledCounts[type];
        }
        m_lastReplies[replyType] = reply;
        switch (f) {
        case Fault::CutAfterApply:
            return cut();
        case Fault::CutMidReply: {
            auto bytes = std::make_shared<std::vector<uint8_t>>(platform::encodeFrame(reply));
            bytes->resize(bytes->size() / 2);
            auto self = this->shared_from_this();
            m_ws.async_write_some(false, net::buffer(*bytes), [self, bytes](beast::error_code, size_t) { self->cut(); });
            m_closed = true;
            return;
        }
        case Fault::Malformed:
            return send(truncated(reply));
        case Fault::Oversized:
            return send(GameMessage(reply.type()).add(std::string(platform::kMaxFrameBytes + 16, 'x')));
        case Fault::Unasked:
            send(withId(reply, "unasked-" + randomToken()));
            return send(reply);
        case Fault::Replayed:
            if (previous) send(*previous);
            return send(reply);
        case Fault::OutOfOrder:
            send(reply);
            if (previous) send(*previous);
            return;
        case Fault::OtherId:
            return send(withId(reply, "other-" + randomToken()));
        case Fault::ValidationError:
            return send(protocol::write(protocol::ValidationError{"the server found the data of " + replyType + " invalid"}));
        case Fault::Overcount:
            return send(overcounted(reply));
        case Fault::OtherBook: {
            if (reply.type() != "syncAck") return send(reply);
            sync::SyncAck ack = sync::SyncAck::read(reply);
            ack.book = ack.book == "Pavina" ? "Vellumar" : "Pavina";
            return send(ack.toMessage());
        }
        default:
            return send(reply);
        }
    }

    static GameMessage withId(const GameMessage& reply, const std::string& id) {
        if (reply.type() != "syncAck") return reply;
        sync::SyncAck ack = sync::SyncAck::read(reply);
        ack.syncId = id;
        return ack.toMessage();
    }

    void send(const GameMessage& message) {
        if (m_closed) return;
        m_out.push_back(platform::encodeFrame(message));
        if (!m_writing) writeNext();
    }

    void writeNext() {
        if (m_out.empty() || m_closed) {
            m_writing = false;
            return;
        }
        m_writing = true;
        auto self = this->shared_from_this();
        m_ws.async_write(net::buffer(m_out.front()), [self](beast::error_code ec, size_t) {
            self->m_out.pop_front();
            if (ec) {
                self->m_writing = false;
                return;
            }
            self->writeNext();
        });
    }

    // Ends the connection at once, as a dropped network does.
    void cut() {
        m_closed = true;
        beast::error_code ignored;
        beast::get_lowest_layer(m_ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(m_ws).socket().close(ignored);
    }

    Stream m_ws;
    GameServer::Impl& m_impl;
    beast::flat_buffer m_buffer;
    http::request<http::string_body> m_request;
    std::string m_userId;
    bool m_joined = false;
    bool m_closed = false;
    bool m_frozen = false;
    // The last reply of each type on this room, which a replayed or out-of-order fault sends again.
    std::map<std::string, GameMessage> m_lastReplies;
    std::deque<std::vector<uint8_t>> m_out;
    bool m_writing = false;
};

} // namespace

void GameServer::Impl::accept() {
    acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
        if (ec) return;
        beast::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        if (tls) {
            std::make_shared<RoomSession<websocket::stream<beast::ssl_stream<beast::tcp_stream>>>>(*this, std::move(socket), *tls)
                ->run();
        } else {
            std::make_shared<RoomSession<websocket::stream<beast::tcp_stream>>>(*this, std::move(socket))->run();
        }
        accept();
    });
}

GameServer::GameServer(Options options) : m_options(std::move(options)) {}

GameServer::~GameServer() { stop(); }

void GameServer::start() {
    if (m_impl) return;
    m_impl = std::make_unique<Impl>(*this, m_options);
    m_impl->startHttp(m_options);
    m_impl->startRooms(m_options);
    m_impl->running = true;
}

void GameServer::stop() {
    if (!m_impl) return;
    m_impl->httpServer->stop();
    if (m_impl->httpThread.joinable()) m_impl->httpThread.join();
    m_impl->io.stop();
    if (m_impl->roomThread.joinable()) m_impl->roomThread.join();
    m_impl.reset();
}

Fault GameServer::fault(const std::string& step) {
#ifdef ZARROW_SERVER_TEST_SWITCH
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
    std::lock_guard lock(m_impl->storeMutex);
    std::string userId;
    if (m_impl->store.registerUser(userName, "password-" + userName, userId) != AccountStore::LoginResult::Ok)
        throw std::logic_error("user exists: " + userName);
    const std::string token = randomToken();
    m_impl->tokens[token] = userId;
    return {userId, token};
}

void GameServer::testEdit(const std::function<void(AccountStore&)>& edit) {
    std::lock_guard lock(m_impl->storeMutex);
    m_impl->store.transaction([&] { edit(m_impl->store); });
}
#endif
std::string GameServer::fileStoreUrl() const { return backendUrl() + "/files"; }

size_t GameServer::handled(const std::string& type) const {
    if (!m_impl) return 0;
    std::lock_guard lock(m_impl->storeMutex);
    auto it = m_impl->handledCounts.find(type);
    return it == m_impl->handledCounts.end() ? 0 : it->second;
}

std::optional<ServerAccount> GameServer::accountOfUser(const std::string& userName) {
    if (!m_impl) return std::nullopt;
    std::lock_guard lock(m_impl->storeMutex);
    const auto userId = m_impl->store.userIdOf(userName);
    if (!userId) return std::nullopt;
    return m_impl->store.account(*userId);
}

size_t GameServer::issueReports() {
    if (!m_impl) return 0;
    std::lock_guard lock(m_impl->storeMutex);
    return m_impl->store.issueReportCount();
}

size_t GameServer::errorLogEntries() {
    if (!m_impl) return 0;
    std::lock_guard lock(m_impl->storeMutex);
    return m_impl->store.errorCount();
}

} // namespace zarrow::server
