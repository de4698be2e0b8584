/*
 * Turns calls on the message box into room messages and hands each reply to the callback waiting
 * for its kind. The constructor registers one reply handler per reply type with the room; a
 * request then parks its callback in the matching handler, sends its message and marks the request
 * as sent. destroy() takes the registrations back and drops the room, and later calls test that
 * null room.
 */
#include "logic/concrete/pio/messages/PIOMessagesHandler.h"

namespace zarrow {

using platform::GameMessage;

PIOMessagesHandler::PIOMessagesHandler(std::shared_ptr<platform::RoomConnection> room) : m_room(std::move(room)) {
    if (!m_room) return;
    for (ReplyHandler* handler : handlers()) m_room->addMessageHandler(handler->replyType(), handler->entry());
}

PIOMessagesHandler::~PIOMessagesHandler() { destroy(); }

// Registration and removal both walk this list, so a new reply handler must be added here to get
// both. The pointers lead to members of this object.
std::vector<ReplyHandler*> PIOMessagesHandler::handlers() { return {&m_sent, &m_obtained, &m_removed, &m_count}; }

void PIOMessagesHandler::destroy() {
    // Makes a second call harmless, such as the destructor's after an explicit destroy().
    if (!m_room) return;
    for (ReplyHandler* handler : handlers()) {
        m_room->removeMessageHandler(handler->replyType(), handler->entry());
        handler->clearPending();
    }
    m_room = nullptr;
}

template <class Handler, class Cb>
void PIOMessagesHandler::request(Handler& handler, Cb callback, const GameMessage& message) {
    // Without a room the callback is dropped, not called.
    if (!m_room) return;
    // Stored before the send, so that a reply arriving during send() already finds its callback.
    handler.setCurrentHandler(std::move(callback));
    m_room->send(message);
    handler.requestSent();
}

void PIOMessagesHandler::sendMessages(const std::vector<MessageVO>& messages, Callback callback) {
    protocol::SendMessages request;
    for (const MessageVO& message : messages)
        request.messages.push_back({message.to(), message.messageType(), message.messageData()});
    // The local record hides the member template of the same name, hence this->.
    this->request(m_sent, std::move(callback), protocol::write(request));
}

void PIOMessagesHandler::getMessages(bool markAsRead, MessagesCallback callback) {
    request(m_obtained, std::move(callback), protocol::write(protocol::GetMessages{markAsRead}));
}

void PIOMessagesHandler::removeMessages(const std::vector<MessageVO>& messages, Callback callback) {
    protocol::RemoveMessages request;
    // An entry is named by type and id alone, so it must carry the server's id; one never given an
    // id goes out as 0.
    for (const MessageVO& message : messages) request.messages.push_back({message.messageType(), message.id()});
    this->request(m_removed, std::move(callback), protocol::write(request));
}

void PIOMessagesHandler::getMessagesCount(const std::vector<std::string>& kinds, CountCallback callback) {
    request(m_count, std::move(callback), protocol::write(protocol::GetMessagesCount{kinds}));
}

std::vector<MessageVO> PIOMessagesHandler::readMessages(const GameMessage& message) {
    return entriesOf(protocol::readBody<protocol::GetMessagesAck>(message));
}

// Takes the reply by value so that its texts can be moved out. The recipient is not filled in, so
// to() stays empty.
std::vector<MessageVO> PIOMessagesHandler::entriesOf(protocol::GetMessagesAck reply) {
    std::vector<MessageVO> messages;
    messages.reserve(reply.messages.size());
    for (protocol::BoxMessage& entry : reply.messages) {
        MessageVO vo(std::move(entry.messageType), std::move(entry.messageData));
        vo.setId(entry.id);
        vo.setFrom(std::move(entry.from));
        vo.setRead(entry.read);
        messages.push_back(std::move(vo));
    }
    return messages;
}

} // namespace zarrow
