#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {

// The phone platform's remote-notification service, which hands out a device token per subscription. A desktop has
// none: no notification style is supported.
class RemoteNotifications {
public:
    virtual ~RemoteNotifications() = default;

    static RemoteNotifications& i();
    static std::unique_ptr<RemoteNotifications> install(std::unique_ptr<RemoteNotifications> service);

    virtual bool supportsAnyStyle() const { return false; }
    // Subscribes with alert, badge and sound; onToken runs on every token the service issues.
    virtual void subscribe(std::function<void(const std::string& token)> onToken) {}
    virtual void unsubscribe() {}
};

} // namespace zarrow::platform
