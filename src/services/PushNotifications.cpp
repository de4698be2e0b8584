#include "services/PushNotifications.h"

#include "services/ServiceSlot.h"

namespace zarrow {

PushNotifications& PushNotifications::instance() { return ServiceSlot<PushNotifications>::get(); }

std::unique_ptr<PushNotifications> PushNotifications::install(std::unique_ptr<PushNotifications> service) {
    return ServiceSlot<PushNotifications>::install(std::move(service));
}

} // namespace zarrow
