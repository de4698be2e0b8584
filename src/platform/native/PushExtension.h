#pragma once

#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {

// The device's push extension: its provider client, the device token and the notifications that open the game. A
// desktop has none: this base is not supported and reports nothing.
class PushExtension {
public:
    // What the extension reports; any member may be empty.
    struct Listener {
        std::function<void(const std::string& token)> tokenRegistered;
        std::function<void(const std::string& reason)> registrationFailed;
        std::function<void()> typesDisabled;
        // The notification's raw payload, as the provider sent it.
        std::function<void(const std::string& payload)> resumedFromNotification;
        std::function<void(const std::string& payload)> foregroundNotification;
    };

    virtual ~PushExtension() = default;

    static PushExtension& i();
    static std::unique_ptr<PushExtension> install(std::unique_ptr<PushExtension> extension);

    virtual bool isSupported() const { return false; }
    virtual bool notificationsAvailable() const { return false; }
    // The provider client's start; the three flags are the extension's own.
    virtual void initProvider(const std::string& appKey, const std::string& appSecret, const std::string& senderId,
                              bool flag1, bool flag2, bool flag3) {}
    virtual void setListener(Listener listener) {}
    virtual void enablePush() {}
    // The user the device's notifications belong to.
    virtual void setAlias(const std::string& alias) {}
};

} // namespace zarrow::platform
