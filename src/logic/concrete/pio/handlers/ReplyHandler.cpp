#include "logic/concrete/pio/handlers/ReplyHandler.h"

#include <iostream>

namespace zarrow {

ReplyHandler::ReplyHandler(std::string replyType)
    : m_replyType(std::move(replyType)),
      m_entry(std::make_shared<const std::function<void(const platform::GameMessage&)>>(
          [this](const platform::GameMessage& message) { handleMessage(message); })) {}

void ReplyHandler::handleMessage(const platform::GameMessage& message) {
    if (!pending()) return;
    try {
        deliver(message);
    } catch (const platform::MessageFormatError& e) {
        clearPending();
        std::cerr << "game server: faulty reply dropped: " << e.what() << "\n";
    }
}

} // namespace zarrow
