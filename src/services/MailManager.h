#pragma once

#include <functional>
#include <string>

namespace zarrow {

// The mailing list for news of new levels: keeps the address the player typed and subscribes it through the logic
// facade.
class MailManager {
public:
    void setUserMail(std::string address) { m_address = std::move(address); }
    const std::string& userMail() const { return m_address; }
    // Offline: onDone at once. Online with an address: sends the subscription and calls onDone with its answer.
    // Without an address nothing is sent and onDone never comes.
    void tryToRegisterOnLastLevelList(std::function<void()> onDone);

private:
    std::string m_address;
};

} // namespace zarrow
