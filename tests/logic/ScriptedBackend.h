/*
 * Stands in for the network side of the logic tests, with no thread or timer of its own. The
 * client's log-ins and joins are queued with their callbacks, and the test settles them oldest
 * first with the accept and refuse calls. An accepted join yields a room that the client and the
 * test share: the client's messages collect in `sent`, and `deliver` and `drop` play the server.
 * Callbacks run inside the test's own call, so their effects can be checked on the next line.
 */
#pragma once

#include "platform/backend/Backend.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A room the test drives: it records what the client sends and delivers what the test pushes.
class ScriptedRoom : public zarrow::platform::RoomConnection {
public:
    std::vector<zarrow::platform::GameMessage> sent;
    bool open = true;
    bool disconnectCalled = false;

    void send(const zarrow::platform::GameMessage& message) override {
        // Messages sent after the room closed are dropped silently, so `sent` shows just what went
        // out while it was open.
        if (open) sent.push_back(message);
    }
    void addMessageHandler(const std::string& type, MessageHandler handler) override {
        auto& list = handlers[type];
        // A handler registered twice for a type is kept once, so one message calls it once.
        // Disconnect handlers have no such check.
        if (std::find(list.begin(), list.end(), handler) == list.end()) list.push_back(std::move(handler));
    }
    void removeMessageHandler(const std::string& type, const MessageHandler& handler) override {
        auto& list = handlers[type];
        list.erase(std::remove(list.begin(), list.end(), handler), list.end());
    }
    void addDisconnectHandler(DisconnectHandler handler) override { disconnectHandlers.push_back(std::move(handler)); }
    void removeDisconnectHandler(const DisconnectHandler& handler) override {
        disconnectHandlers.erase(std::remove(disconnectHandlers.begin(), disconnectHandlers.end(), handler),
                                 disconnectHandlers.end());
    }
    void disconnect() override {
        // Closing from the client's side does not run the disconnect handlers; `drop` does that.
        disconnectCalled = true;
        open = false;
    }
    bool connected() const override { return open; }

    // The server's message, delivered to the handlers of its type.
    void deliver(const zarrow::platform::GameMessage& message) {
        // Works on a copy, so a handler may add or remove handlers while it runs. One removed
        // during a delivery is still called in that round.
        const auto list = handlers[message.type()];
        for (const auto& handler : list) (*handler)(message);
    }
    // The far side drops the room.
    void drop() {
        // Closed before the handlers run, so they already see `connected()` as false and anything
        // they send is dropped.
        open = false;
        const auto list = disconnectHandlers;
        for (const auto& handler : list) (*handler)();
    }
    // Looking up an unknown type creates an empty entry and gives 0, which is why this method is
    // not const.
    size_t handlerCount(const std::string& type) { return handlers[type].size(); }
    bool sentType(const std::string& type) const {
        return std::any_of(sent.begin(), sent.end(), [&](const auto& m) { return m.type() == type; });
    }

    std::map<std::string, std::vector<MessageHandler>> handlers;
    std::vector<DisconnectHandler> disconnectHandlers;
};

// A backend the test answers: log-ins and room joins wait in queues until the test settles them.
class ScriptedBackend : public zarrow::platform::Backend {
public:
    struct LogIn {
        std::string path; // "register" or "connect"
        Login login;
        ClientCallback onOk;
        ErrorCallback onError;
    };
    struct Join {
        std::string roomId;
        std::string roomType;
        std::map<std::string, std::string> joinData;
        zarrow::platform::BackendClient::RoomCallback onRoom;
        zarrow::platform::BackendClient::ErrorCallback onError;
    };

    class Client : public zarrow::platform::BackendClient {
    public:
        Client(ScriptedBackend& backend, std::string userId) : m_backend(backend), m_userId(std::move(userId)) {}
        std::string userId() const override { return m_userId; }
        void createJoinRoom(const std::string& roomId, const std::string& roomType,
                            const std::map<std::string, std::string>& joinData, RoomCallback onRoom,
                            ErrorCallback onError) override {
            m_backend.joins.push_back({roomId, roomType, joinData, std::move(onRoom), std::move(onError)});
        }
        void writeError(const std::string& source, const std::string& message, const std::string&) override {
            m_backend.errorLog.push_back(source + ": " + message);
        }
        std::string fileStoreUrl(const std::string& path) const override { return "https://files.test" + path; }

    private:
        // A plain reference: the backend must outlive the clients it hands out.
        ScriptedBackend& m_backend;
        std::string m_userId;
    };

    std::deque<LogIn> logIns;
    std::deque<Join> joins;
    std::vector<std::string> errorLog;

    void registerUser(const Login& login, ClientCallback onOk, ErrorCallback onError) override {
        logIns.push_back({"register", login, std::move(onOk), std::move(onError)});
    }
    void connect(const Login& login, ClientCallback onOk, ErrorCallback onError) override {
        logIns.push_back({"connect", login, std::move(onOk), std::move(onError)});
    }
    void poll() override {}

    // Settles the oldest log-in.
    LogIn acceptLogIn(const std::string& userId = "user-1") {
        // The entry leaves the queue before its callback runs, so the callback may start another
        // log-in. It is returned so that the test can look at its path and login data.
        LogIn next = takeLogIn();
        next.onOk(std::make_shared<Client>(*this, userId));
        return next;
    }
    LogIn refuseLogIn(zarrow::platform::BackendError::Kind kind) {
        LogIn next = takeLogIn();
        next.onError({kind, "refused"});
        return next;
    }
    // Settles the oldest join with a new room.
    std::shared_ptr<ScriptedRoom> acceptJoin() {
        Join next = takeJoin();
        auto room = std::make_shared<ScriptedRoom>();
        // The client gets the room first, so handlers it adds in this callback are in place when
        // the test receives the room.
        next.onRoom(room);
        return room;
    }
    void refuseJoin() {
        Join next = takeJoin();
        next.onError({zarrow::platform::BackendError::Kind::Network, "down"});
    }

private:
    LogIn takeLogIn() {
        // Settling a log-in nobody asked for throws, since reading the front of an empty queue
        // would be undefined.
        if (logIns.empty()) throw std::logic_error("no log-in waits");
        LogIn next = std::move(logIns.front());
        logIns.pop_front();
        return next;
    }
    Join takeJoin() {
        if (joins.empty()) throw std::logic_error("no join waits");
        Join next = std::move(joins.front());
        joins.pop_front();
        return next;
    }
};
