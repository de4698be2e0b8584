/*
 * Counts and restarts the service on every init, but builds the provider and service pair only
 * while no service is set.
 */
#include "logic/pushnotifications/AndroidPushNotifications.h"

#include "logic/pushnotifications/EasyPushProvider.h"
#include "logic/pushnotifications/EasyPushService.h"

namespace zarrow {

void AndroidPushNotifications::init() {
    countInit();
    if (!service()) {
        setProvider(std::make_shared<EasyPushProvider>());
        setService(std::make_shared<EasyPushService>());
    }
    startService();
}

} // namespace zarrow
