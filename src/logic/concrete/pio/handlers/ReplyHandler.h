#pragma once

#include "platform/backend/Backend.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow {

// One reply type's handler: it holds the one pending callback of its request kind. A reply with no pending
// callback is dropped unread; any other is read whole into its record first, and only a sound one reaches the
// callback. A faulty reply calls nobody, ends the pending request and is logged by its type and position, never its
// contents.
class ReplyHandler {
public:
    explicit ReplyHandler(std::string replyType);
    virtual ~ReplyHandler() = default;
    ReplyHandler(const ReplyHandler&) = delete;
    ReplyHandler& operator=(const ReplyHandler&) = delete;

    const std::string& replyType() const { return m_replyType; }
    // What the room calls for every message of the reply type; the same pointer for the handler's whole life.
    const platform::RoomConnection::MessageHandler& entry() const { return m_entry; }
    void handleMessage(const platform::GameMessage& message);

    virtual bool pending() const = 0;
    virtual void clearPending() = 0;

protected:
    // Reads the reply and calls the pending callback with what it read; throws platform::MessageFormatError
    // before calling anything when the reply is not sound.
    virtual void deliver(const platform::GameMessage& message) = 0;

private:
    std::string m_replyType;
    platform::RoomConnection::MessageHandler m_entry;
};

// The pending-callback slot of a reply handler whose callback takes `Args`.
template <class... Args>
class PendingReplyHandler : public ReplyHandler {
public:
    using Callback = std::function<void(Args...)>;
    using ReplyHandler::ReplyHandler;

    // Installs the pending callback, replacing any earlier one.
    void setCurrentHandler(Callback callback) { m_currentHandler = std::move(callback); }
    bool pending() const override { return static_cast<bool>(m_currentHandler); }
    void clearPending() override { m_currentHandler = nullptr; }

protected:
    // Empties the slot before the call, so a callback may send the next request of its kind.
    void answer(Args... args) {
        Callback callback = std::move(m_currentHandler);
        m_currentHandler = nullptr;
        if (callback) callback(std::forward<Args>(args)...);
    }

private:
    Callback m_currentHandler;
};

} // namespace zarrow
