#pragma once

#include <functional>
#include <string>

namespace zarrow {

// The mailing list for news of new levels: keeps the address the player typed and subscribes it through the logic
// facade.
class MailManager {
public:
    enum class Result { Subscribed, Refused, Offline, InvalidAddress };

    void setUserMail(std::string address) { m_mail = std::move(address); }
    const std::string& userMail() const { return m_mail; }
    // Subscribes the kept address and tells how it went: the server's answer, or at once when the device is offline
    // or the address is none.
    void tryToRegisterOnLastLevelList(std::function<void(Result)> onDone);
    // The same for callers that only wait for the end.
    void tryToRegisterOnLastLevelList(std::function<void()> onDone);

private:
    std::string m_mail;
    std::string m_firstName = "unknown";
    std::string m_lastName = "unknown";
    std::string m_gender = "unknown";
    std::string m_birthDay = "unknown";
    std::function<void(Result)> m_onSubscribed;
};

} // namespace zarrow
