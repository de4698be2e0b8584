/*
 * Runs the push logic against a scripted extension that records the calls it gets and lets a test
 * fire the listener's callbacks by hand. The device token and the social id meet in the local
 * "Zarrow" store: a test writes them there as an earlier run would have, or delivers them through
 * the listener and onConnectedToFB(). The alias is registered once both are known. Settings and
 * stored values have to be in place before init().
 */
#include "support/AnalyticsProbe.h"
#include "support/AppFixture.h"
#include "support/NativeScripted.h"

#include "logic/pushnotifications/AndroidPushNotifications.h"
#include "logic/pushnotifications/EasyPushService.h"
#include "logic/pushnotifications/PushSettings.h"
#include "platform/device/KeyValueStore.h"

namespace zarrow::test {
namespace {

class PushNotificationsTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        startAnalytics();
        auto& settings = platform::Settings::i();
        settings.set(PushSettings::APP_KEY, "k");
        settings.set(PushSettings::APP_SECRET, "s");
        settings.set(PushSettings::SENDER_ID, "123456789012");
        auto extension = std::make_unique<ScriptedPush>();
        m_push = extension.get();
        // Ownership moves to the platform here, so m_push is a borrowed pointer for reading calls
        // and firing callbacks.
        platform::PushExtension::install(std::move(extension));
        PushNotifications::install(std::make_unique<AndroidPushNotifications>());
    }
    void storeValue(const std::string& key, const std::string& value) {
        auto& store = platform::KeyValueStore::getLocal("Zarrow");
        store.set(key, value);
        store.flush();
    }
    PushNotifications& push() { return PushNotifications::instance(); }
    ScriptedPush* m_push = nullptr;
};

TEST_F(PushNotificationsTest, AStoredTokenAndUserRegisterTheAliasAtOnceAndReportItOnce) {
    storeValue("pnDeviceId", "tok-1");
    storeValue("pnFBID", "fb42");
    push().init();
    // With both values stored, the alias follows enablePush without waiting for tokenRegistered.
    EXPECT_EQ(m_push->calls, (std::vector<std::string>{"initProvider 010", "enablePush", "alias fb42"}));
    EXPECT_EQ(analyticsEventNames(), std::vector<std::string>{"UIInteraction"});
    EXPECT_EQ(lastAnalyticsEvent("UIInteraction")["eventParams"]["UIAction"], "registerDevice");
    EXPECT_EQ(push().deviceId(), "tok-1");
}

TEST_F(PushNotificationsTest, WithoutAUserTheTokenIsKeptAndTheSocialLinkRegistersItWithTheSameObjects) {
    push().init();
    ASSERT_TRUE(m_push->listener.tokenRegistered);
    m_push->listener.tokenRegistered("tok-2");
    EXPECT_EQ(platform::KeyValueStore::getLocal("Zarrow").get("pnDeviceId"), "tok-2");
    EXPECT_EQ(m_push->calls.back(), "enablePush") << "no alias without a social id";
    IPNService* service = push().service();
    IPNProvider* provider = push().provider();
    push().onConnectedToFB("fb7");
    // A second init() in the same run must reuse the service and the provider; setting them up
    // again would show as a second initProvider call.
    push().init();
    EXPECT_EQ(push().service(), service);
    EXPECT_EQ(push().provider(), provider);
    EXPECT_EQ(m_push->calls.back(), "alias fb7");
    EXPECT_EQ(std::count(m_push->calls.begin(), m_push->calls.end(), "initProvider 010"), 1) << "once per run";
}

TEST_F(PushNotificationsTest, ANotificationLandingOnTheMessagesSetsTheInboxFlagAndBadPayloadsChangeNothing) {
    push().init();
    ASSERT_TRUE(m_push->listener.resumedFromNotification);
    struct Case {
        const char* payload;
        bool before, after;
    };
    // Only an extras object decides the flag: "messages" sets it, another landing or none clears
    // it, so an empty extras turns true into false. Without such an object the flag keeps its
    // value, and those rows start from true as well as false to show both a wrong clearing and a
    // wrong setting.
    const Case cases[] = {
        {R"({"android":{"extras":{"landing2":"messages"}}})", false, true},
        {R"({"android":{"extras":{"landing2":"map"}}})", true, false},
        {R"({"android":{"extras":{}}})", true, false},
        {R"({"android":{}})", true, true},
        {R"({"android":{"extras":[1]}})", false, false},
        {"not json", true, true},
        {"", false, false},
        {R"([{"android":1}])", true, true},
    };
    for (const Case& c : cases) {
        push().setShouldShowMailInboxOnMapEnter(c.before);
        m_push->listener.resumedFromNotification(c.payload);
        EXPECT_EQ(push().shouldShowMailInboxOnMapEnter(), c.after) << c.payload;
    }
}

TEST_F(PushNotificationsTest, WithoutTheProvidersSettingsOrTheExtensionNothingReachesTheProvider) {
    storeValue("pnDeviceId", "tok-1");
    storeValue("pnFBID", "fb42");
    // The token and user stored above would be enough for an alias, so the empty secret alone
    // keeps the calls away.
    platform::Settings::i().set(PushSettings::APP_SECRET, "");
    push().init();
    EXPECT_TRUE(m_push->calls.empty());
    EXPECT_EQ(push().deviceId(), "tok-1") << "the room join still carries an earlier run's token";
}

} // namespace
} // namespace zarrow::test
