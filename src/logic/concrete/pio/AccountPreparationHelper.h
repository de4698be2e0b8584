#pragma once

#include "platform/backend/Backend.h"

#include <functional>
#include <memory>

namespace zarrow {

// Asks the server to prepare the player's account ("prepareAccount") and, on "prepareAccountAck", keeps the
// server's version in SERVER_VERSION and calls the completion once. No answer, no completion.
class AccountPreparationHelper : public std::enable_shared_from_this<AccountPreparationHelper> {
public:
    static void prepareAccount(const std::shared_ptr<platform::RoomConnection>& room, std::function<void()> completion);

private:
    void onReply(const platform::GameMessage& message);

    std::weak_ptr<platform::RoomConnection> m_room;
    std::function<void()> m_completion;
    // Weak: the room holds the handler, and the handler the helper, so a room that goes unanswered frees both.
    std::weak_ptr<const std::function<void(const platform::GameMessage&)>> m_entry;
};

} // namespace zarrow
