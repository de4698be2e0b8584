#include "logic/concrete/pio/handlers/ReplyHandler.h"

#include "protocol/MessageTable.h"
#include "protocol/SyncMessages.h"

#include <iostream>

namespace zarrow {

ReplyHandler::ReplyHandler(std::string replyType)
    : m_replyType(std::move(replyType)),
      m_entry(std::make_shared<const std::function<void(const platform::GameMessage&)>>(
          [this](const platform::GameMessage& message) { handleMessage(message); })) {}

void ReplyHandler::requestSent() {
    ++m_outstanding;
    m_sentSerial = m_requestSerial;
}

void ReplyHandler::refused(const platform::MessageFormatError& error) {
    std::cerr << "game server: faulty reply dropped: " << error.what() << "\n";
}

void ReplyHandler::handleMessage(const platform::GameMessage& message) {
    if (m_outstanding == 0) {
        unasked(message);
        return;
    }
    --m_outstanding;
    // An older request's reply, or the pending callback's request has not gone out yet.
    if (m_outstanding > 0 || m_sentSerial != m_requestSerial) return;
    if (!pending()) {
        unasked(message);
        return;
    }
    try {
        if (checksLayout()) {
            const ReplyRow* row = MessageTable::findReply(m_replyType);
            const size_t at = row ? MessageTable::mismatchAt(row->fields, message) : std::string_view::npos;
            if (at != std::string_view::npos)
                throw platform::MessageFormatError("\"" + m_replyType + "\" at field " + std::to_string(at) +
                                                   ": not in the reply's layout");
        }
        deliver(message);
    } catch (const platform::MessageFormatError& e) {
        clearPending();
        refused(e);
    }
}

void BoolReplyHandler::deliver(const platform::GameMessage& message) {
    platform::MessageReader reader(message);
    answer(reader.readBool());
}

void TextReplyHandler::deliver(const platform::GameMessage& message) {
    platform::MessageReader reader(message);
    answer(reader.readText());
}

void TextsReplyHandler::deliver(const platform::GameMessage& message) {
    platform::MessageReader reader(message);
    std::vector<std::string> texts(reader.readCount(1, sync::MAX_LIST));
    for (std::string& text : texts) text = reader.readText();
    answer(texts);
}

} // namespace zarrow
