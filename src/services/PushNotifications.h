#pragma once

#include <memory>
#include <optional>
#include <string>

namespace zarrow {

class IPNProvider;
class IPNService;

// The push-notification service object: a push service that obtains the device's token and a provider that learns
// which player (the social id kept under "pnFBID") the device belongs to. This base pairs the phone platform's
// service and provider, on that platform only; the Android build installs its own.
class PushNotifications {
public:
    static inline const std::string PUSH_USER_KEY = "pnFBID";
    static inline const std::string LAND_MESSAGES = "messages";
    static inline const std::string LAND_MAP = "map";

    virtual ~PushNotifications();

    static PushNotifications& instance();
    static std::unique_ptr<PushNotifications> install(std::unique_ptr<PushNotifications> service);

    virtual void init();
    // Keeps the social id as the push user, under "pnFBID" of the local store "Zarrow".
    virtual void onConnectedToFB(const std::string& socialId);
    // The service's device token, when there is one.
    std::optional<std::string> deviceId() const;

    IPNService* service() const { return m_service.get(); }
    IPNProvider* provider() const { return m_provider.get(); }
    void setProvider(std::shared_ptr<IPNProvider> provider) { m_provider = std::move(provider); }
    int initCalls() const { return m_initCalls; }
    // Whether the notification that opened the game lands on the messages.
    bool shouldShowMailInboxOnMapEnter() const { return m_showInbox; }
    void setShouldShowMailInboxOnMapEnter(bool show) { m_showInbox = show; }

protected:
    void setService(std::shared_ptr<IPNService> service) { m_service = std::move(service); }
    // Starts the service with the readiness step as its answer.
    void startService();
    // Once the service is ready: with a token and a stored push user, the provider learns the alias.
    void onServiceReady();
    void countInit() { ++m_initCalls; }

private:
    std::shared_ptr<IPNService> m_service;
    std::shared_ptr<IPNProvider> m_provider;
    bool m_showInbox = false;
    int m_initCalls = 0;
};

} // namespace zarrow
