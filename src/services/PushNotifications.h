#pragma once

#include <memory>
#include <optional>
#include <string>

namespace zarrow {

// The push-notification service. A desktop has no push provider: starting it does nothing.
class PushNotifications {
public:
    virtual ~PushNotifications() = default;

    static PushNotifications& instance();
    static std::unique_ptr<PushNotifications> install(std::unique_ptr<PushNotifications> service);

    static inline const std::string PUSH_USER_KEY = "pnFBID";

    virtual void init() { ++m_initCalls; }
    // Keeps the social id as the push user, under "pnFBID" of the local store "Zarrow".
    virtual void onConnectedToFB(const std::string& socialId);
    // The device's push token; the desktop has none.
    virtual std::optional<std::string> deviceId() const { return std::nullopt; }
    int initCalls() const { return m_initCalls; }

private:
    int m_initCalls = 0;
};

} // namespace zarrow
