/*
 * Starts the push extension's provider client, listens for the device token and turns the payload
 * of an opened notification into the map's inbox flag. With usable settings, init ends in one of
 * two ways: a token already in local storage makes it ready at once, while a first registration
 * waits for the token callback, which stores the token and then reports. The started flag is
 * shared by the whole process, so EasyPushProvider can ask about it without holding a service.
 */
#include "logic/pushnotifications/EasyPushService.h"

#include "logic/pushnotifications/PushSettings.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/Settings.h"
#include "platform/native/PushExtension.h"
#include "platform/object/ObjectValue.h"
#include "services/PushNotifications.h"

#include <iostream>

namespace zarrow {

namespace {
// One flag for all instances, cleared through the reset registry so that the next init after a
// reset starts the client again.
bool& started() {
    static bool flag = false;
    return flag;
}
const bool registered = platform::ResetRegistry::add("EasyPushService", [] { started() = false; });

// A value that is empty or not a string, or a store that throws, counts as no token, so init
// registers the device anew.
std::optional<std::string> storedDeviceId() {
    try {
        const platform::ObjectValue& value = platform::KeyValueStore::getLocal("Zarrow").get(EasyPushService::DEVICE_ID_KEY);
        if (value.is_string() && !value.get<std::string>().empty()) return value.get<std::string>();
    } catch (const std::exception&) {
    }
    return std::nullopt;
}
} // namespace

bool EasyPushService::providerStarted() { return started(); }

std::optional<bool> EasyPushService::landsOnMessages(const std::string& payload) {
    const platform::ObjectValue parsed = platform::ObjectValue::parse(payload, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    const auto android = parsed.find("android");
    if (android == parsed.end() || !android->is_object()) return std::nullopt;
    const auto extras = android->find("extras");
    if (extras == android->end() || !extras->is_object()) return std::nullopt;
    const auto landing = extras->find("landing2");
    // Extras without landing2 give false, not none, so such a notification clears the inbox flag
    // instead of leaving it as it was.
    return landing != extras->end() && landing->is_string() && *landing == PushNotifications::LAND_MESSAGES;
}

void EasyPushService::ready() {
    // The callback is moved out first and the member then emptied, so a later token finds nothing
    // left to run.
    if (auto onReady = std::move(m_onReady)) onReady();
    m_onReady = nullptr;
}

void EasyPushService::init(std::function<void()> onReady) {
    m_onReady = std::move(onReady);
    platform::PushExtension& extension = platform::PushExtension::i();
    const platform::Settings& settings = platform::Settings::i();
    const std::string key = settings.get(PushSettings::APP_KEY), secret = settings.get(PushSettings::APP_SECRET),
                      sender = settings.get(PushSettings::SENDER_ID);
    // Without the extension, or without the provider's settings, nothing reaches the provider.
    if (!extension.isSupported() || !extension.notificationsAvailable() || key.empty() || secret.empty() ||
        sender.empty()) {
        ready();
        return;
    }
    // A repeated init must not start the client twice, yet it still installs a fresh listener
    // below.
    if (!started()) {
        started() = true;
        extension.initProvider(key, secret, sender, false, true, false);
    }
    platform::PushExtension::Listener listener;
    listener.resumedFromNotification = [](const std::string& payload) {
        if (auto show = landsOnMessages(payload)) PushNotifications::instance().setShouldShowMailInboxOnMapEnter(*show);
    };
    const bool known = storedDeviceId().has_value();
    if (!known) {
        listener.tokenRegistered = [this](const std::string& token) {
            m_token = token;
            try {
                auto& store = platform::KeyValueStore::getLocal("Zarrow");
                store.set(DEVICE_ID_KEY, token);
                store.flush();
            } catch (const std::exception& e) {
                std::cerr << "zarrow: the push token was not stored: " << e.what() << "\n";
            }
            ready();
        };
        listener.registrationFailed = [](const std::string&) {};
        listener.typesDisabled = [] {};
    }
    listener.foregroundNotification = [](const std::string&) {};
    // The listener goes in before push is enabled, so a token that arrives at once is not missed.
    extension.setListener(std::move(listener));
    extension.enablePush();
    if (known) ready();
}

std::optional<std::string> EasyPushService::deviceId() const {
    // The token in memory wins, so this run still has its id when storing it failed.
    if (m_token) return m_token;
    return storedDeviceId();
}

} // namespace zarrow
