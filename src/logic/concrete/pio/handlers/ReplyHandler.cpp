/*
 * Pairs replies with requests by counting alone: each reply settles one outstanding request, and
 * two serials tell whether the pending callback's request has gone out. The callback must be
 * installed before requestSent runs, or the serials differ and its reply is passed over.
 */
#include "logic/concrete/pio/handlers/ReplyHandler.h"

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
    // With two requests out, the first reply lowers the count to 1 and stops at the next check;
    // the second lowers it to 0 and goes on.
    --m_outstanding;
    // An older request's reply, or the pending callback's request has not gone out yet.
    if (m_outstanding > 0 || m_sentSerial != m_requestSerial) return;
    if (!pending()) {
        unasked(message);
        return;
    }
    try {
        deliver(message);
    } catch (const platform::MessageFormatError& e) {
        // A refused reply throws before the slot is emptied, so it is cleared here.
        clearPending();
        refused(e);
    }
}

} // namespace zarrow
