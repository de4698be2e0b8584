#pragma once

#include "platform/backend/Backend.h"
#include "platform/core/Lifetime.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zarrow {

// The backend's payment vault as the game reaches it: over the player's service room, whose server checks a store
// receipt, credits it to the player once and answers with its result texts or an error message. One validation
// at a time: a newer one replaces the callbacks of the one before, whose answer then reaches nobody.
class PaymentVaultClient {
public:
    using Result = std::map<std::string, std::string>;
    using Arguments = std::map<std::string, std::string>;

    explicit PaymentVaultClient(std::shared_ptr<platform::RoomConnection> room);
    ~PaymentVaultClient();
    PaymentVaultClient(const PaymentVaultClient&) = delete;
    PaymentVaultClient& operator=(const PaymentVaultClient&) = delete;

    void validate(const std::string& provider, const Arguments& arguments, std::function<void(const Result&)> onResult,
                  std::function<void(const std::string& message)> onError);
    // No answer reaches anyone any more.
    void close();

private:
    void onAnswer(const platform::GameMessage& message);

    std::shared_ptr<platform::RoomConnection> m_room;
    platform::RoomConnection::MessageHandler m_handler;
    std::function<void(const Result&)> m_onResult;
    std::function<void(const std::string&)> m_onError;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
