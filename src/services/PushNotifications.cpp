/*
 * Links the device's push token with the player's stored social id. onConnectedToFB stores the id,
 * init starts the service on iOS, and the service's answer leads to onServiceReady, which needs
 * both. Storing an id does not itself register the device; that happens when a service answers.
 */
#include "services/PushNotifications.h"

#include "Zarrow.h"
#include "logic/pushnotifications/APN.h"
#include "logic/pushnotifications/IPNProvider.h"
#include "logic/pushnotifications/IPNService.h"
#include "logic/pushnotifications/UrbanAirShip.h"
#include "platform/core/ServiceSlot.h"
#include "platform/device/KeyValueStore.h"
#include "services/MobileUtils.h"
#include "services/ZarrowTracker.h"

#include <iostream>

namespace zarrow {

PushNotifications::~PushNotifications() = default;

PushNotifications& PushNotifications::instance() { return platform::ServiceSlot<PushNotifications>::get(); }

std::unique_ptr<PushNotifications> PushNotifications::install(std::unique_ptr<PushNotifications> service) {
    return platform::ServiceSlot<PushNotifications>::install(std::move(service));
}

void PushNotifications::init() {
    countInit();
    // The call has been counted by now, on other platforms too.
    if (!MobileUtils::isIOS()) return;
    m_provider = std::make_shared<UrbanAirShip>();
    m_service = std::make_shared<APN>();
    startService();
}

void PushNotifications::startService() {
    if (!m_service) return;
    // The callback holds the service weakly, so it does not keep it alive. Once the service is
    // gone, the answer is dropped before this object is touched.
    std::weak_ptr<IPNService> alive = m_service;
    m_service->init([this, alive] {
        if (!alive.expired()) onServiceReady();
    });
}

void PushNotifications::onServiceReady() {
    // Service and provider come from the installed instance, which need not be the object that
    // started the service.
    PushNotifications& installed = instance();
    IPNService* service = installed.service();
    const auto deviceId = service ? service->deviceId() : std::nullopt;
    if (!deviceId) return;
    std::string socialId;
    try {
        const auto& stored = platform::KeyValueStore::getLocal("Zarrow").get(PUSH_USER_KEY);
        // A missing or non-string value leaves the id empty, and nothing is registered.
        if (stored.is_string()) socialId = stored.get<std::string>();
    } catch (const std::exception&) {
        return;
    }
    if (socialId.empty()) return;
    if (IPNProvider* provider = installed.provider()) provider->registerDevice(*deviceId, socialId);
    // Tracked even when there is no provider to register with.
    ZarrowTracker::instance().onPushNotification(socialId, "registerDevice", "pushNotification",
                                                 Zarrow::i().countryResidence());
}

std::optional<std::string> PushNotifications::deviceId() const {
    return m_service ? m_service->deviceId() : std::nullopt;
}

void PushNotifications::onConnectedToFB(const std::string& socialId) {
    try {
        auto& store = platform::KeyValueStore::getLocal("Zarrow");
        store.set(PUSH_USER_KEY, socialId);
        store.flush();
    } catch (const std::exception& e) {
        // A failed store is reported here and does not reach the caller.
        std::cerr << "zarrow: the push user was not stored: " << e.what() << "\n";
    }
}

} // namespace zarrow
