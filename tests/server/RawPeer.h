#pragma once

// A peer of the game server made of plain sockets, our own HTTP and WebSocket framing and the game's CBOR frames,
// as a hostile client would write it: it connects from any loopback address (127.0.0.0/8 all reach 127.0.0.1), sends
// what it likes, reads only when asked, and gives up on every wait at a deadline, so a server at fault fails a test
// instead of hanging it.

#include "platform/backend/GameMessage.h"
#include "platform/object/ObjectValue.h"
#include "protocol/SyncMessages.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rawpeer {

using Clock = std::chrono::steady_clock;
using zarrow::platform::GameMessage;

inline int remainingMs(Clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// One TCP connection to 127.0.0.1, non-blocking underneath.
class Socket {
public:
    Socket() = default;
    // Connects from `source` (a loopback address) to the port; not open() when refused or past the deadline.
    // `receiveBuffer` > 0 shrinks the receive buffer first, so that a peer that never reads is felt soon.
    Socket(const std::string& source, int port, int timeoutMs = 3000, int receiveBuffer = 0) {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (m_fd < 0) return;
        if (receiveBuffer > 0) ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        ::inet_pton(AF_INET, source.c_str(), &from.sin_addr);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
            (::connect(m_fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS)) {
            close();
            return;
        }
        pollfd p{m_fd, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        if (::poll(&p, 1, timeoutMs) != 1 || ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            close();
    }
    ~Socket() { close(); }
    Socket(Socket&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)), m_pending(std::move(other.m_pending)) {}
    Socket& operator=(Socket&& other) noexcept {
        if (this != &other) {
            close();
            m_fd = std::exchange(other.m_fd, -1);
            m_pending = std::move(other.m_pending);
        }
        return *this;
    }

    bool open() const { return m_fd >= 0; }
    void close() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

    // Sends all of it; false when the peer closed or the deadline passed first.
    bool send(std::string_view data, int timeoutMs = 3000) {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!data.empty() && m_fd >= 0) {
            const ssize_t n = ::send(m_fd, data.data(), data.size(), MSG_NOSIGNAL);
            if (n > 0) {
                data.remove_prefix(size_t(n));
                continue;
            }
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
            pollfd p{m_fd, POLLOUT, 0};
            if (::poll(&p, 1, remainingMs(end)) != 1) return false;
        }
        return m_fd >= 0;
    }

    // Waits for bytes; what came (maybe nothing) once some came, the peer closed or the deadline passed. `closed`
    // tells an end of the stream (or a reset) apart.
    std::string receiveSome(int timeoutMs, bool* closed = nullptr) {
        if (closed) *closed = false;
        if (!m_pending.empty()) return std::exchange(m_pending, {});
        pollfd p{m_fd, POLLIN, 0};
        if (m_fd < 0 || ::poll(&p, 1, timeoutMs) != 1) return {};
        char buffer[16384];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n > 0) return std::string(buffer, size_t(n));
        if (closed && (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))) *closed = true;
        return {};
    }
    // Everything until the peer closes, or what came by the deadline.
    std::string receiveAll(int timeoutMs, bool* closed = nullptr) {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        std::string all = std::exchange(m_pending, {});
        bool ended = false;
        while (!ended && remainingMs(end) > 0) all += receiveSome(remainingMs(end), &ended);
        if (closed) *closed = ended;
        return all;
    }
    // Bytes read ahead of what a caller asked for, given back first.
    void giveBack(std::string bytes) { m_pending = std::move(bytes) + m_pending; }
    // The peer ends the connection within the deadline (whatever it sends first is skipped).
    bool closedWithin(int timeoutMs) {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (remainingMs(end) > 0) {
            bool closed = false;
            receiveSome(remainingMs(end), &closed);
            if (closed) return true;
        }
        return false;
    }

private:
    int m_fd = -1;
    std::string m_pending;
};

struct HttpAnswer {
    int status = 0; // 0: no answer
    std::string head;
    std::string body;
    bool has(const std::string& headerLine) const { return head.find(headerLine) != std::string::npos; }
};

inline HttpAnswer parseAnswer(const std::string& text) {
    HttpAnswer answer;
    if (text.rfind("HTTP/1.", 0) != 0 || text.size() < 12) return answer;
    answer.status = std::atoi(text.c_str() + 9);
    const size_t end = text.find("\r\n\r\n");
    answer.head = text.substr(0, end);
    if (end != std::string::npos) answer.body = text.substr(end + 4);
    return answer;
}

// One request as written, its answer read to the end of the connection.
inline HttpAnswer exchange(int port, const std::string& request, const std::string& source = "127.0.0.1",
                           int timeoutMs = 5000) {
    Socket s(source, port, timeoutMs);
    if (!s.open() || !s.send(request, timeoutMs)) return {};
    return parseAnswer(s.receiveAll(timeoutMs));
}

inline std::string post(const std::string& path, const std::string& body, const std::string& extraHeaders = "") {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n" + extraHeaders + "Connection: close\r\n\r\n" + body;
}

inline std::string get(const std::string& path) {
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
}

inline std::string loginBody(const std::string& name, const std::string& password) {
    return zarrow::platform::ObjectValue{{"gameId", "any"}, {"userName", name}, {"password", password}}.dump();
}

struct Session {
    std::string userId;
    std::string token;
};

// Registers (or, with `connect`, logs in) and gives the session; none when refused.
inline std::optional<Session> logIn(int port, const std::string& name, const std::string& password,
                                    bool connect = false, const std::string& source = "127.0.0.1",
                                    HttpAnswer* answer = nullptr) {
    const HttpAnswer a = exchange(port, post(connect ? "/connect" : "/register", loginBody(name, password)), source);
    if (answer) *answer = a;
    if (a.status != 200) return std::nullopt;
    const auto body = zarrow::platform::ObjectValue::parse(a.body, nullptr, false);
    if (!body.is_object() || !body.contains("token")) return std::nullopt;
    return Session{body["userId"].get<std::string>(), body["token"].get<std::string>()};
}

// A WebSocket connection to a room, framed by hand: client frames masked, server frames read whole.
class Room {
public:
    Room() = default;
    // Upgrades with the token; open() when the server answered 101.
    Room(int port, const std::string& token, const std::string& source = "127.0.0.1", int receiveBuffer = 0)
        : m_socket(source, port, 3000, receiveBuffer) {
        if (!m_socket.open()) return;
        const std::string upgrade = "GET /room HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
                                    "Authorization: Bearer " +
                                    token + "\r\n\r\n";
        if (!m_socket.send(upgrade)) {
            m_socket.close();
            return;
        }
        std::string head;
        const auto end = Clock::now() + std::chrono::seconds(5);
        while (head.find("\r\n\r\n") == std::string::npos && remainingMs(end) > 0) {
            bool closed = false;
            head += m_socket.receiveSome(remainingMs(end), &closed);
            if (closed) break;
        }
        const size_t headEnd = head.find("\r\n\r\n");
        if (head.rfind("HTTP/1.1 101", 0) != 0 || headEnd == std::string::npos) {
            m_socket.close();
            return;
        }
        m_socket.giveBack(head.substr(headEnd + 4));
    }
    bool open() const { return m_socket.open(); }
    Socket& socket() { return m_socket; }

    // A binary frame of these bytes.
    bool sendBytes(const std::vector<uint8_t>& payload, int timeoutMs = 3000) {
        std::string frame;
        frame += static_cast<char>(0x82);
        const size_t n = payload.size();
        if (n < 126) {
            frame += static_cast<char>(0x80 | n);
        } else if (n < 65536) {
            frame += static_cast<char>(0x80 | 126);
            frame += static_cast<char>(n >> 8);
            frame += static_cast<char>(n & 0xff);
        } else {
            frame += static_cast<char>(0x80 | 127);
            for (int k = 7; k >= 0; --k) frame += static_cast<char>((uint64_t(n) >> (8 * k)) & 0xff);
        }
        const uint8_t mask[4] = {0x12, 0x34, 0x56, 0x78};
        frame.append(reinterpret_cast<const char*>(mask), 4);
        for (size_t k = 0; k < n; ++k) frame += static_cast<char>(payload[k] ^ mask[k % 4]);
        return m_socket.send(frame, timeoutMs);
    }
    bool send(const GameMessage& message, int timeoutMs = 3000) {
        return sendBytes(zarrow::platform::encodeFrame(message), timeoutMs);
    }

    // The next data frame's message (pings are answered, other control frames skipped); none at the deadline, at
    // the end of the connection or for a frame that is no message.
    std::optional<GameMessage> receive(int timeoutMs = 3000) {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            while (!frameReady()) {
                if (remainingMs(end) == 0) return std::nullopt;
                bool closed = false;
                m_in += m_socket.receiveSome(remainingMs(end), &closed);
                if (closed) {
                    m_ended = true;
                    return std::nullopt;
                }
            }
            const bool last = (uint8_t(m_in[0]) & 0x80) != 0;
            const auto [opcode, payload] = takeFrame();
            if (opcode == 0x9) {
                sendControl(0xA, payload);
                continue;
            }
            if (opcode == 0x8) {
                m_ended = true;
                return std::nullopt;
            }
            // A message may come in fragments: a binary frame, then continuations up to the last.
            if (opcode == 0x2) m_message.clear();
            if (opcode != 0x2 && opcode != 0x0) continue;
            m_message += payload;
            if (!last) continue;
            const std::string whole = std::exchange(m_message, {});
            try {
                return zarrow::platform::decodeFrame(
                    std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(whole.data()), whole.size()));
            } catch (const zarrow::platform::MessageFormatError&) {
                return std::nullopt;
            }
        }
    }
    // The next message of that type, skipping others; none at the deadline.
    std::optional<GameMessage> receiveType(const std::string& type, int timeoutMs = 3000) {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (remainingMs(end) > 0) {
            auto m = receive(remainingMs(end));
            if (!m) return std::nullopt;
            if (m->type() == type) return m;
        }
        return std::nullopt;
    }
    bool ended() const { return m_ended; }

    // Joins the room of that id; true on "joinRoomAck".
    bool join(const std::string& roomId) {
        if (!send(GameMessage("joinRoom").add(roomId).add("ServiceRoom_v1_65").add(int32_t(0)))) return false;
        const auto answer = receive();
        return answer && answer->type() == "joinRoomAck";
    }

private:
    bool frameReady() const { return frameSize().has_value(); }
    // The size of the whole first frame in m_in, once its header has come.
    std::optional<size_t> frameSize() const {
        if (m_in.size() < 2) return std::nullopt;
        size_t length = uint8_t(m_in[1]) & 0x7f;
        size_t header = 2;
        if (length == 126) {
            if (m_in.size() < 4) return std::nullopt;
            length = (size_t(uint8_t(m_in[2])) << 8) | uint8_t(m_in[3]);
            header = 4;
        } else if (length == 127) {
            if (m_in.size() < 10) return std::nullopt;
            length = 0;
            for (int k = 0; k < 8; ++k) length = (length << 8) | uint8_t(m_in[size_t(2 + k)]);
            header = 10;
        }
        if (m_in.size() < header + length) return std::nullopt;
        return header + length;
    }
    std::pair<int, std::string> takeFrame() {
        const size_t size = *frameSize();
        const int opcode = uint8_t(m_in[0]) & 0x0f;
        size_t header = 2;
        const size_t length = uint8_t(m_in[1]) & 0x7f;
        if (length == 126) header = 4;
        if (length == 127) header = 10;
        std::string payload = m_in.substr(header, size - header);
        m_in.erase(0, size);
        return {opcode, payload};
    }
    void sendControl(int opcode, const std::string& payload) {
        std::string frame;
        frame += static_cast<char>(0x80 | opcode);
        frame += static_cast<char>(0x80 | payload.size());
        const char mask[4] = {1, 2, 3, 4};
        frame.append(mask, 4);
        for (size_t k = 0; k < payload.size(); ++k) frame += static_cast<char>(payload[k] ^ mask[k % 4]);
        m_socket.send(frame);
    }

    Socket m_socket;
    std::string m_in;
    std::string m_message;
    bool m_ended = false;
};

// A player's sync of an empty first book, with its own id.
inline GameMessage syncOf(const std::string& syncId) {
    zarrow::sync::SyncRequest request;
    request.version = "1.65";
    request.book = "Vellumar";
    request.lives = 5;
    request.syncId = syncId;
    return request.toMessage();
}

} // namespace rawpeer
