#pragma once

#include "logic/pushnotifications/IPNProvider.h"

#include <memory>

namespace zarrow {

namespace platform {
class HttpCall;
}

// The phone platform's provider over its REST interface: a PUT of the device token with the alias, signed with the
// provider's Basic credentials (a setting, never logged). Only an answer of 2xx counts as registered.
class UrbanAirShip : public IPNProvider {
public:
    void registerDevice(const std::string& deviceId, const std::string& alias, std::function<void()> onComplete = nullptr,
                        std::function<void()> onError = nullptr) override;

private:
    std::shared_ptr<platform::HttpCall> m_call;
};

} // namespace zarrow
