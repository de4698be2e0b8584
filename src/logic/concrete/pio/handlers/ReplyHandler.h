#pragma once

#include "platform/backend/Backend.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zarrow {

// One reply type's handler: it holds the one pending callback of its request kind and counts the requests of that
// kind sent on the current room. A reply answers the oldest request outstanding, so only the reply to the newest one
// sent, while its callback is still the pending one, reaches that callback; the replies to older requests go to
// nobody. A reply with no pending callback, or one that nothing asked for, is dropped unread. Any other is checked
// against the reply's layout and read whole into its record first, and only a sound one reaches the callback; a
// faulty reply calls nobody, ends the pending request and is logged by its type and position, never its contents.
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

    // The request of the pending callback went out on the current room.
    void requestSent();
    // A new room: no reply comes for what was sent on the old one.
    void roomChanged() { m_outstanding = 0; }
    int32_t outstanding() const { return m_outstanding; }

protected:
    // A new pending callback: its request is not sent yet.
    void newRequest() { ++m_requestSerial; }
    // Reads the reply and calls the pending callback with what it read; throws platform::MessageFormatError
    // before calling anything when the reply is not sound.
    virtual void deliver(const platform::GameMessage& message) = 0;
    // A reply nothing outstanding asked for; dropped unless the handler acts on such replies.
    virtual void unasked(const platform::GameMessage& message) {}
    // Whether the reply must first fit the table's layout of its type.
    virtual bool checksLayout() const { return true; }
    // Logs a reply that was refused, by type and position only.
    static void refused(const platform::MessageFormatError& error);

private:
    std::string m_replyType;
    platform::RoomConnection::MessageHandler m_entry;
    int32_t m_outstanding = 0;
    uint64_t m_requestSerial = 0;
    uint64_t m_sentSerial = 0;
};

// The pending-callback slot of a reply handler whose callback takes `Args`.
template <class... Args>
class PendingReplyHandler : public ReplyHandler {
public:
    using Callback = std::function<void(Args...)>;
    using ReplyHandler::ReplyHandler;

    // Installs the pending callback, replacing any earlier one.
    void setCurrentHandler(Callback callback) {
        m_currentHandler = std::move(callback);
        newRequest();
    }
    bool pending() const override { return static_cast<bool>(m_currentHandler); }
    void clearPending() override { m_currentHandler = nullptr; }

protected:
    // Empties the slot before the call, so a callback may send the next request of its kind.
    template <class... Values>
    void answer(Values&&... values) {
        Callback callback = std::move(m_currentHandler);
        m_currentHandler = nullptr;
        if (callback) callback(std::forward<Values>(values)...);
    }
    // Calls the pending callback and leaves it pending.
    template <class... Values>
    void answerEarly(Values&&... values) {
        if (m_currentHandler) m_currentHandler(std::forward<Values>(values)...);
    }

private:
    Callback m_currentHandler;
};

// A reply without fields whose callback takes no arguments.
class EmptyReplyHandler : public PendingReplyHandler<> {
public:
    using PendingReplyHandler::PendingReplyHandler;

protected:
    void deliver(const platform::GameMessage&) override { answer(); }
};

// A reply of one Boolean.
class BoolReplyHandler : public PendingReplyHandler<bool> {
public:
    using PendingReplyHandler::PendingReplyHandler;

protected:
    void deliver(const platform::GameMessage& message) override;
};

// A reply of one text.
class TextReplyHandler : public PendingReplyHandler<const std::string&> {
public:
    using PendingReplyHandler::PendingReplyHandler;

protected:
    void deliver(const platform::GameMessage& message) override;
};

// A reply of a counted list of texts, kept in reply order.
class TextsReplyHandler : public PendingReplyHandler<const std::vector<std::string>&> {
public:
    using PendingReplyHandler::PendingReplyHandler;

protected:
    void deliver(const platform::GameMessage& message) override;
};

} // namespace zarrow
