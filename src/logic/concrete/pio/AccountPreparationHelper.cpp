#include "logic/concrete/pio/AccountPreparationHelper.h"

#include "Constants.h"
#include "platform/core/ResetRegistry.h"
#include "protocol/Messages.h"

#include <iostream>

namespace zarrow {

namespace {
// The server's version is known only once an account was prepared.
const bool registered = platform::ResetRegistry::add("SERVER_VERSION", [] { Constants::SERVER_VERSION.clear(); });
} // namespace

void AccountPreparationHelper::prepareAccount(const std::shared_ptr<platform::RoomConnection>& room,
                                              std::function<void()> completion) {
    if (!room) return;
    auto helper = std::shared_ptr<AccountPreparationHelper>(new AccountPreparationHelper());
    helper->m_room = room;
    helper->m_completion = std::move(completion);
    // The room holds the helper through its handler until the reply comes.
    auto entry = std::make_shared<const std::function<void(const platform::GameMessage&)>>(
        [helper](const platform::GameMessage& message) { helper->onReply(message); });
    helper->m_entry = entry;
    room->addMessageHandler(std::string(protocol::PrepareAccountAck::TYPE), entry);
    room->send(protocol::write(protocol::PrepareAccount{}));
}

void AccountPreparationHelper::onReply(const platform::GameMessage& message) {
    auto self = shared_from_this();
    auto entry = m_entry.lock();
    if (auto room = m_room.lock(); room && entry)
        room->removeMessageHandler(std::string(protocol::PrepareAccountAck::TYPE), entry);
    try {
        Constants::SERVER_VERSION = protocol::readBody<protocol::PrepareAccountAck>(message).serverVersion;
    } catch (const platform::MessageFormatError& e) {
        // The version is only shown; a reply without one still prepares the account.
        std::cerr << "game server: " << e.what() << "\n";
    }
    auto completion = std::move(m_completion);
    m_completion = nullptr;
    if (completion) completion();
}

} // namespace zarrow
