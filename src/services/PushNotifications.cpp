#include "services/PushNotifications.h"

#include "platform/core/ServiceSlot.h"
#include "platform/device/KeyValueStore.h"

#include <iostream>

namespace zarrow {

PushNotifications& PushNotifications::instance() { return platform::ServiceSlot<PushNotifications>::get(); }

std::unique_ptr<PushNotifications> PushNotifications::install(std::unique_ptr<PushNotifications> service) {
    return platform::ServiceSlot<PushNotifications>::install(std::move(service));
}

void PushNotifications::onConnectedToFB(const std::string& socialId) {
    try {
        auto& store = platform::KeyValueStore::getLocal("Zarrow");
        store.set(PUSH_USER_KEY, socialId);
        store.flush();
    } catch (const std::exception& e) {
        std::cerr << "zarrow: the push user was not stored: " << e.what() << "\n";
    }
}

} // namespace zarrow
