#pragma once

#include "platform/backend/Backend.h"
#include "protocol/Messages.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zarrow {

// One reply type's handler: it holds the one pending callback of its request kind and counts the requests of that
// kind sent on the current room. A reply answers the oldest request outstanding, so only the reply to the newest one
// sent, while its callback is still the pending one, reaches that callback; the replies to older requests go to
// nobody. A reply with no pending callback, or one that nothing asked for, is dropped unread. Any other is read
// whole into its record first, and only a sound one reaches the callback; a faulty reply calls nobody, ends the
// pending request and is logged by its type and position, never its contents.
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

// A reply handler whose reply is the record `R`: the reply is read whole into the record, every field checked
// by the record's table, before `received` turns it into the callback's values.
template <class R, class... Args>
class RecordReplyHandler : public PendingReplyHandler<Args...> {
public:
    using Reply = R;
    RecordReplyHandler() : PendingReplyHandler<Args...>(std::string(R::TYPE)) {}

protected:
    void deliver(const platform::GameMessage& message) final { received(protocol::readBody<R>(message)); }
    virtual void received(R reply) = 0;
};

// A reply without fields whose callback takes no arguments.
template <class R>
class EmptyReplyHandler : public RecordReplyHandler<R> {
protected:
    void received(R) override { this->answer(); }
};

// A reply of one Boolean.
template <class R>
class BoolReplyHandler : public RecordReplyHandler<R, bool> {
protected:
    void received(R reply) override { this->answer(reply.value); }
};

// A reply of one text.
template <class R>
class TextReplyHandler : public RecordReplyHandler<R, const std::string&> {
protected:
    void received(R reply) override { this->answer(reply.text); }
};

// A reply of a counted list of texts, kept in reply order.
template <class R>
class TextsReplyHandler : public RecordReplyHandler<R, const std::vector<std::string>&> {
protected:
    void received(R reply) override { this->answer(reply.texts); }
};

} // namespace zarrow
