#include "logic/concrete/pio/messages/PIOMessagesHandler.h"

#include "logic/concrete/pio/messages/MessageTable.h"

namespace zarrow {

using platform::GameMessage;
using platform::MessageReader;

PIOMessagesHandler::PIOMessagesHandler(std::shared_ptr<platform::RoomConnection> room) : m_room(std::move(room)) {
    if (!m_room) return;
    for (ReplyHandler* handler : handlers()) m_room->addMessageHandler(handler->replyType(), handler->entry());
}

PIOMessagesHandler::~PIOMessagesHandler() { destroy(); }

std::vector<ReplyHandler*> PIOMessagesHandler::handlers() { return {&m_sent, &m_obtained, &m_removed, &m_count}; }

void PIOMessagesHandler::destroy() {
    if (!m_room) return;
    for (ReplyHandler* handler : handlers()) {
        m_room->removeMessageHandler(handler->replyType(), handler->entry());
        handler->clearPending();
    }
    m_room = nullptr;
}

template <class Handler, class Cb>
void PIOMessagesHandler::request(Handler& handler, Cb callback, const GameMessage& message) {
    if (!m_room) return;
    handler.setCurrentHandler(std::move(callback));
    m_room->send(message);
    handler.requestSent();
}

void PIOMessagesHandler::sendMessages(const std::vector<MessageVO>& messages, Callback callback) {
    GameMessage m("sendMessages");
    m.add(static_cast<int32_t>(messages.size()));
    for (const MessageVO& message : messages) m.add(message.to()).add(message.messageType()).add(message.messageData());
    request(m_sent, std::move(callback), m);
}

void PIOMessagesHandler::getMessages(bool markAsRead, MessagesCallback callback) {
    request(m_obtained, std::move(callback), GameMessage("getMessages").add(markAsRead));
}

void PIOMessagesHandler::removeMessages(const std::vector<MessageVO>& messages, Callback callback) {
    GameMessage m("removeMessages");
    m.add(static_cast<int32_t>(messages.size()));
    for (const MessageVO& message : messages) m.add(message.messageType()).add(message.id());
    request(m_removed, std::move(callback), m);
}

void PIOMessagesHandler::getMessagesCount(const std::vector<std::string>& kinds, CountCallback callback) {
    GameMessage m("getMessagesCount");
    m.add(static_cast<int32_t>(kinds.size()));
    for (const std::string& kind : kinds) m.add(kind);
    request(m_count, std::move(callback), m);
}

std::vector<MessageVO> PIOMessagesHandler::readMessages(const GameMessage& message) {
    MessageReader r(message);
    const size_t n = r.readCount(5, MAX_MESSAGES);
    std::vector<MessageVO> messages;
    messages.reserve(n);
    for (size_t k = 0; k < n; ++k) {
        const int32_t id = r.readInt();
        std::string from = r.readText();
        std::string data = r.readText();
        const bool read = r.readBool();
        MessageVO entry(r.readText(), std::move(data));
        entry.setId(id);
        entry.setFrom(std::move(from));
        entry.setRead(read);
        messages.push_back(std::move(entry));
    }
    if (!r.atEnd()) r.fail("fields after the last entry");
    return messages;
}

void PIOMessagesHandler::Count::deliver(const GameMessage& message) {
    MessageReader r(message);
    answer(r.readNonNegative());
}

} // namespace zarrow
