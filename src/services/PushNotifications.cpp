#include "services/PushNotifications.h"

#include "platform/core/ServiceSlot.h"

namespace zarrow {

PushNotifications& PushNotifications::instance() { return platform::ServiceSlot<PushNotifications>::get(); }

std::unique_ptr<PushNotifications> PushNotifications::install(std::unique_ptr<PushNotifications> service) {
    return platform::ServiceSlot<PushNotifications>::install(std::move(service));
}

} // namespace zarrow
