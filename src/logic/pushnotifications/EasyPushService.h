#pragma once

#include "logic/pushnotifications/IPNService.h"

#include <string>

namespace zarrow {

// The Android push service over the device's push extension: the token comes once and is kept under "pnDeviceId";
// a notification that opened the game and lands on the messages sets the map's inbox flag.
class EasyPushService : public IPNService {
public:
    static inline const std::string DEVICE_ID_KEY = "pnDeviceId";

    void init(std::function<void()> onReady) override;
    std::optional<std::string> deviceId() const override;
    void unsubscribe() override {}

    // Whether this run started the extension's provider client.
    static bool providerStarted();
    // The inbox flag a notification payload sets, or none when the payload is no JSON record with android.extras.
    static std::optional<bool> landsOnMessages(const std::string& payload);

private:
    void ready();

    std::function<void()> m_onReady;
    std::optional<std::string> m_token;
};

} // namespace zarrow
