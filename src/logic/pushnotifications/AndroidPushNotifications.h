#pragma once

#include "services/PushNotifications.h"

namespace zarrow {

// The Android build's push service: the device's push extension as service and provider, made by the first init
// and started again by every later one.
class AndroidPushNotifications : public PushNotifications {
public:
    void init() override;
};

} // namespace zarrow
