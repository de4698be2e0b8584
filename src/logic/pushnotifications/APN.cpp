/*
 * Keeps the newest token from the platform's remote notifications, and reports readiness at once
 * where no notification style is supported.
 */
#include "logic/pushnotifications/APN.h"

#include "platform/native/RemoteNotifications.h"

namespace zarrow {

void APN::init(std::function<void()> onReady) {
    platform::RemoteNotifications& service = platform::RemoteNotifications::i();
    if (!service.supportsAnyStyle()) {
        if (onReady) onReady();
        return;
    }
    m_onReady = std::move(onReady);
    service.subscribe([this](const std::string& token) {
        // Stored before the callback runs, since that may read deviceId().
        m_token = token;
        if (m_onReady) m_onReady();
    });
}

void APN::unsubscribe() { platform::RemoteNotifications::i().unsubscribe(); }

} // namespace zarrow
