/*
 * Runs rooms over WebSockets on one shared io_context that advances only inside pollNetwork(). A
 * Session goes through resolve, connect, TLS where needed, upgrade and the join message, then
 * loops over reads; each step's callback starts the next and keeps the session alive. Until the
 * join is acknowledged a failure goes to the error callback, afterwards to the disconnect
 * handlers. The state has no locks, so rooms must be used on the thread that polls.
 */
#include "platform/backend/WebSocketRoom.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace zarrow::platform {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

namespace {

net::io_context& context() {
    static net::io_context s_context;
    return s_context;
}

// Shared by all TLS rooms. Certificates are checked against the default authorities and TLS 1.2 is
// the lowest version accepted; the host name check is added per connection in onConnect().
ssl::context& tlsContext() {
    static ssl::context s_tls = [] {
        ssl::context tls(ssl::context::tls_client);
        tls.set_default_verify_paths();
        tls.set_verify_mode(ssl::verify_peer);
        tls.set_options(ssl::context::no_sslv2 | ssl::context::no_sslv3 | ssl::context::no_tlsv1 |
                        ssl::context::no_tlsv1_1);
        return tls;
    }();
    return s_tls;
}

// Handlers, the open flag and the disconnect notification, common to both kinds of stream.
class RoomBase : public RoomConnection {
public:
    // Handlers are compared as handles, not by what they do, so the same handle is kept once per
    // message type, and removing it takes that same handle.
    void addMessageHandler(const std::string& type, MessageHandler handler) override {
        if (!handler) return;
        auto& list = m_handlers[type];
        if (std::find(list.begin(), list.end(), handler) == list.end()) list.push_back(std::move(handler));
    }
    void removeMessageHandler(const std::string& type, const MessageHandler& handler) override {
        auto it = m_handlers.find(type);
        if (it == m_handlers.end()) return;
        it->second.erase(std::remove(it->second.begin(), it->second.end(), handler), it->second.end());
    }
    void addDisconnectHandler(DisconnectHandler handler) override {
        if (handler && std::find(m_disconnect.begin(), m_disconnect.end(), handler) == m_disconnect.end())
            m_disconnect.push_back(std::move(handler));
    }
    void removeDisconnectHandler(const DisconnectHandler& handler) override {
        m_disconnect.erase(std::remove(m_disconnect.begin(), m_disconnect.end(), handler), m_disconnect.end());
    }
    bool connected() const override { return m_open; }

protected:
    void deliver(const GameMessage& message) {
        auto it = m_handlers.find(message.type());
        if (it == m_handlers.end()) return;
        // A handler may add or remove handlers while this message is delivered.
        const std::vector<MessageHandler> handlers = it->second;
        for (const MessageHandler& handler : handlers) {
            // A handler may have called disconnect(); the remaining ones then no longer get the
            // message.
            if (!m_open) return;
            (*handler)(message);
        }
    }
    // Runs the handlers at most once, since m_open is cleared before they are called and a second
    // call finds it false. A close asked for through disconnect() is not reported.
    void notifyDisconnect() {
        const bool wasOpen = m_open;
        m_open = false;
        if (!wasOpen || m_closing) return;
        // Copied because a handler may add or remove handlers while the list is walked.
        const std::vector<DisconnectHandler> handlers = m_disconnect;
        for (const DisconnectHandler& handler : handlers) (*handler)();
    }

    // True from the join acknowledgement until the room is lost or closed.
    bool m_open = false;
    // Set only by disconnect(); callbacks still under way check it and stop.
    bool m_closing = false;

private:
    std::map<std::string, std::vector<MessageHandler>> m_handlers;
    std::vector<DisconnectHandler> m_disconnect;
};

// One implementation for plain and TLS streams. It must be created with make_shared, because every
// pending operation holds a shared pointer to it; an outstanding read thus keeps the room alive
// even if the caller lets go of it.
template <class Stream>
class Session : public RoomBase, public std::enable_shared_from_this<Session<Stream>> {
public:
    template <class... Args>
    explicit Session(Args&&... args) : m_ws(std::forward<Args>(args)...), m_resolver(context()) {}

    // Separate from the constructor because shared_from_this() works only once a shared pointer
    // owns the object.
    void start(const BackendAddress& address, std::string token, GameMessage join,
               BackendClient::RoomCallback onRoom, BackendClient::ErrorCallback onError,
               WebSocketRoom::Timing timing) {
        m_address = address;
        m_token = std::move(token);
        m_join = std::move(join);
        m_onRoom = std::move(onRoom);
        m_onError = std::move(onError);
        m_timing = timing;
        auto self = this->shared_from_this();
        m_resolver.async_resolve(m_address.host, m_address.port,
                                 [self](beast::error_code ec, tcp::resolver::results_type results) {
                                     self->onResolve(ec, std::move(results));
                                 });
    }

    // A message sent before the join or after the room is closed is dropped silently.
    void send(const GameMessage& message) override {
        if (m_open) queue(encodeFrame(message));
    }

    // Ends the room without calling any handler. Repeated calls do nothing more, as m_closeSent
    // lets only the first start a close.
    void disconnect() override {
        m_closing = true;
        m_open = false;
        m_onRoom = nullptr;
        m_onError = nullptr;
        if (m_closeSent) return;
        m_closeSent = true;
        beast::error_code ignored;
        // A closing handshake is possible only after the upgrade; before that, the lookup is
        // cancelled and the socket closed.
        if (m_ws.is_open()) {
            auto self = this->shared_from_this();
            m_ws.async_close(websocket::close_code::normal, [self](beast::error_code) {});
        } else {
            m_resolver.cancel();
            beast::get_lowest_layer(m_ws).close();
        }
    }

private:
    // Clears both callbacks before calling the error one, so neither can run again.
    void failBeforeJoin(BackendError::Kind kind, const std::string& what) {
        auto onError = std::move(m_onError);
        m_onRoom = nullptr;
        m_onError = nullptr;
        // If a closing frame is already on its way, the socket must stay open to carry it.
        if (!m_closeSent) {
            m_closeSent = true;
            beast::error_code ignored;
            beast::get_lowest_layer(m_ws).socket().close(ignored);
        }
        if (onError) onError(BackendError{kind, "room " + m_address.host + ": " + what});
    }

    void lost() {
        if (m_joined) notifyDisconnect();
        else if (!m_closing) failBeforeJoin(BackendError::Kind::Network, "connection lost");
    }

    void onResolve(beast::error_code ec, tcp::resolver::results_type results) {
        // A cancelled operation still calls its handler, so each step looks at m_closing before it
        // goes on.
        if (m_closing) return;
        if (ec) return failBeforeJoin(BackendError::Kind::Network, "cannot resolve: " + ec.message());
        // One deadline covers both the connect and the TLS handshake: with 20 s, a connect that
        // takes 5 s leaves 15 s for TLS. upgrade() lifts it.
        beast::get_lowest_layer(m_ws).expires_after(m_timing.handshakeTimeout);
        auto self = this->shared_from_this();
        beast::get_lowest_layer(m_ws).async_connect(
            results, [self](beast::error_code ec, const tcp::endpoint&) { self->onConnect(ec); });
    }

    void onConnect(beast::error_code ec) {
        if (m_closing) return;
        if (ec) return failBeforeJoin(BackendError::Kind::Network, "cannot connect: " + ec.message());
        // Small messages go at once instead of waiting for the last one's acknowledgement.
        beast::error_code ignored;
        beast::get_lowest_layer(m_ws).socket().set_option(tcp::no_delay(true), ignored);
        // Decided at compile time, since a plain stream has no TLS layer to set up.
        if constexpr (std::is_same_v<typename Stream::next_layer_type, beast::ssl_stream<beast::tcp_stream>>) {
            auto& tls = m_ws.next_layer();
            // Sends the host name in the handshake so that a server with several names can choose
            // the right certificate; it has to be set before the handshake.
            if (!SSL_set_tlsext_host_name(tls.native_handle(), m_address.host.c_str()))
                return failBeforeJoin(BackendError::Kind::Security, "cannot name the host for TLS");
            // Peer verification alone accepts a valid certificate for any host; this ties it to
            // the host asked for.
            tls.set_verify_callback(ssl::host_name_verification(m_address.host));
            auto self = this->shared_from_this();
            tls.async_handshake(ssl::stream_base::client, [self](beast::error_code ec) {
                if (self->m_closing) return;
                // Every handshake failure is reported as Security, even a timeout.
                if (ec) return self->failBeforeJoin(BackendError::Kind::Security, "TLS refused: " + ec.message());
                self->upgrade();
            });
        } else {
            upgrade();
        }
    }

    void upgrade() {
        // The WebSocket stream has its own timeouts from here on; the lower layer's timer must be
        // off or the two would interfere.
        beast::get_lowest_layer(m_ws).expires_never();
        websocket::stream_base::timeout timeout;
        timeout.handshake_timeout = m_timing.handshakeTimeout;
        timeout.idle_timeout = m_timing.idleTimeout;
        // Pings go out when half the idle time passes in silence, so with 20 s after about 10 s; a
        // live but quiet room therefore stays open.
        timeout.keep_alive_pings = true;
        m_ws.set_option(timeout);
        m_ws.set_option(websocket::stream_base::decorator([token = m_token](websocket::request_type& request) {
            request.set(http::field::authorization, "Bearer " + token);
        }));
        // A larger incoming message makes the read fail with message_too_big, which onRead()
        // handles.
        m_ws.read_message_max(kMaxFrameBytes);
        m_ws.binary(true);
        const std::string host = m_address.host + ":" + m_address.port;
        auto self = this->shared_from_this();
        m_ws.async_handshake(host, m_address.target, [self](beast::error_code ec) {
            if (self->m_closing) return;
            if (ec) return self->failBeforeJoin(BackendError::Kind::Refused, "upgrade refused: " + ec.message());
            // Goes through queue() directly, because send() drops everything until the room is
            // open.
            self->queue(encodeFrame(self->m_join));
            self->readNext();
        });
    }

    // Only one read may be outstanding; onRead() starts the next after it has handled the current
    // message.
    void readNext() {
        auto self = this->shared_from_this();
        m_ws.async_read(m_buffer, [self](beast::error_code ec, size_t) { self->onRead(ec); });
    }

    void onRead(beast::error_code ec) {
        if (ec) {
            if (ec == websocket::error::message_too_big && !m_closeSent) {
                m_closeSent = true;
                auto self = this->shared_from_this();
                m_ws.async_close(websocket::close_code::too_big, [self](beast::error_code) {});
            }
            // The read loop ends here, as no further read is started after an error.
            return lost();
        }
        const auto data = m_buffer.cdata();
        std::span<const uint8_t> bytes(static_cast<const uint8_t*>(data.data()), data.size());
        GameMessage message;
        try {
            message = decodeFrame(bytes, "room " + m_address.host);
        } catch (const MessageFormatError&) {
            m_buffer.consume(m_buffer.size());
            return closeForFault("undecodable frame");
        }
        // Consumed only after decoding, because `bytes` points into the buffer; left in place, the
        // next message would be appended to this one.
        m_buffer.consume(m_buffer.size());
        if (m_closing) return;
        if (!m_joined) {
            if (message.type() == "joinRoomAck") {
                m_joined = true;
                m_open = true;
                // Both flags are already set, so the callback may send at once. It is moved to a
                // local so that a disconnect() from inside it does not destroy the running
                // function.
                auto onRoom = std::move(m_onRoom);
                m_onRoom = nullptr;
                m_onError = nullptr;
                if (onRoom) onRoom(this->shared_from_this());
            } else if (message.type() == "joinRoomError") {
                return closeForFault("join refused", BackendError::Kind::Refused);
            } else {
                return closeForFault("no join answer");
            }
        } else {
            deliver(message);
        }
        if (!m_closing && (m_open || !m_joined)) readNext();
    }

    // Tells the peer with a closing frame, then reports at once without waiting for its reply.
    // m_closeSent is set first so that failBeforeJoin() leaves the socket open.
    void closeForFault(const std::string& what, BackendError::Kind kind = BackendError::Kind::Protocol) {
        if (!m_closeSent) {
            m_closeSent = true;
            auto self = this->shared_from_this();
            m_ws.async_close(websocket::close_code::policy_error, [self](beast::error_code) {});
        }
        if (m_joined) notifyDisconnect();
        else failBeforeJoin(kind, what);
    }

    // The stream allows one write at a time. Of three messages sent in a row, the first starts
    // writing and the other two wait in m_out, going out in order.
    void queue(std::vector<uint8_t> frame) {
        m_out.push_back(std::move(frame));
        if (!m_writing) writeNext();
    }

    void writeNext() {
        // No data frame may follow a closing frame, so what is still queued is not sent.
        if (m_out.empty() || m_closeSent) {
            m_writing = false;
            return;
        }
        m_writing = true;
        auto self = this->shared_from_this();
        // The write reads straight from the front element, so it is popped only on completion;
        // push_back() on a deque leaves references to it valid.
        m_ws.async_write(net::buffer(m_out.front()), [self](beast::error_code ec, size_t) {
            self->m_out.pop_front();
            // A failed write shows up as a failed read too; the room is then lost once.
            if (ec) {
                self->m_out.clear();
                self->m_writing = false;
                return;
            }
            self->writeNext();
        });
    }

    Stream m_ws;
    tcp::resolver m_resolver;
    BackendAddress m_address;
    std::string m_token;
    GameMessage m_join;
    BackendClient::RoomCallback m_onRoom;
    BackendClient::ErrorCallback m_onError;
    WebSocketRoom::Timing m_timing;
    beast::flat_buffer m_buffer;
    std::deque<std::vector<uint8_t>> m_out;
    bool m_writing = false;
    // Stays true after the room is lost, so that later failures go to the disconnect handlers.
    bool m_joined = false;
    // Set once a close has begun in any way; it keeps a second one from starting.
    bool m_closeSent = false;
};

using PlainStream = websocket::stream<beast::tcp_stream>;
using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

} // namespace

// The session is held only by its own pending callbacks until onRoom receives it.
void WebSocketRoom::open(const BackendAddress& address, const std::string& token, const std::string& roomId,
                         const std::string& roomType, const std::map<std::string, std::string>& joinData,
                         BackendClient::RoomCallback onRoom, BackendClient::ErrorCallback onError, Timing timing) {
    GameMessage join("joinRoom");
    // The count precedes the pairs so the reader knows how many follow: one datum "a" = "1" gives
    // room id, room type, 1, "a", "1".
    join.add(roomId).add(roomType).add(static_cast<int32_t>(joinData.size()));
    for (const auto& [key, value] : joinData) join.add(key).add(value);
    if (address.secure) {
        auto session = std::make_shared<Session<TlsStream>>(context(), tlsContext());
        session->start(address, token, std::move(join), std::move(onRoom), std::move(onError), timing);
    } else {
        auto session = std::make_shared<Session<PlainStream>>(context());
        session->start(address, token, std::move(join), std::move(onRoom), std::move(onError), timing);
    }
}

void pollNetwork() {
    net::io_context& io = context();
    // The context stops when it runs out of work, and a stopped one runs nothing until it is
    // restarted.
    if (io.stopped()) io.restart();
    io.poll();
}

void postToNetwork(std::function<void()> work) {
    net::post(context(), std::move(work));
}

} // namespace zarrow::platform
