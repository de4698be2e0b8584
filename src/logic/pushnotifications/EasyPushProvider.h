#pragma once

#include "logic/pushnotifications/IPNProvider.h"

namespace zarrow {

// The Android provider: the alias goes to the push extension, which tells its provider.
class EasyPushProvider : public IPNProvider {
public:
    void registerDevice(const std::string& deviceId, const std::string& alias, std::function<void()> onComplete = nullptr,
                        std::function<void()> onError = nullptr) override;
};

} // namespace zarrow
