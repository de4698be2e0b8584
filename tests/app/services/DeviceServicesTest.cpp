#include "support/AppFixture.h"
#include "support/NativeScripted.h"

#include "logic/LogicFacade.h"
#include "platform/device/KeyValueStore.h"
#include "services/AndroidNativeMisc.h"
#include "services/BrowserUtils.h"
#include "services/MailManager.h"
#include "services/MailSupportSender.h"
#include "services/MobileUtils.h"
#include "services/RateBoxController.h"
#include "services/RateBoxPopup.h"
#include "services/ZarrowNativeMisc.h"

namespace zarrow::test {
namespace {

// Runs without the app fixture, so it resets the shared state itself, both before and after, to
// keep its runtime values away from other tests.
TEST(MobileUtils, TheAndroidBuildIsAWideMobileAndroidWhateverTheManufacturerSays) {
    platform::ResetRegistry::resetAll();
    MobileUtils::setRuntime({"Linux", "LNX 1,0", "Linux x86_64", 1136, 640});
    EXPECT_TRUE(MobileUtils::isMobile());
    EXPECT_TRUE(MobileUtils::isPlatformAndroid());
    EXPECT_TRUE(MobileUtils::isWideScreen());
    // isAndroid and isPlatformAndroid differ here: with a Linux runtime the first is false and the
    // second true. They cannot replace each other.
    EXPECT_FALSE(MobileUtils::isAndroid());
    for (bool test : {MobileUtils::isIOS(), MobileUtils::isIpad(), MobileUtils::isIphone(), MobileUtils::isIphone5()})
        EXPECT_FALSE(test);
    EXPECT_EQ(MobileUtils::browserName(), "Android");
    EXPECT_EQ(MobileUtils::browserVersion(), "unknown") << "before the device was read";
    MobileUtils::getAndroidInfo(nullptr);
    EXPECT_NE(MobileUtils::browserVersion(), "unknown");
    // A known model code becomes a readable name; an unknown one such as iPad4,3 comes back
    // unchanged, not empty.
    EXPECT_EQ(MobileUtils::getDeviceName("iPad2,6"), "iPad Mini (1st generation)");
    EXPECT_EQ(MobileUtils::getDeviceName("iPad4,3"), "iPad4,3");
    EXPECT_FALSE(BrowserUtils::isIE());
    platform::ResetRegistry::resetAll();
}

// The two readers look in different formats: the iOS one takes the string that follows a matching
// key, the Android one the value attribute of the meta-data with that name. A missing key gives
// nullopt in both.
TEST(MobileUtils, TheManifestReadersFindTheirKeyAndADamagedDescriptorGivesNone) {
    const std::string good = R"(<application><id>a</id><versionNumber>2.0.13</versionNumber>
        <iPhone><InfoAdditions><![CDATA[<key>UIDeviceFamily</key><array/><key>iTunesAppID</key><string>99</string>]]></InfoAdditions></iPhone>
        <android><manifestAdditions><![CDATA[<manifest android:x="1"><application>
          <meta-data android:name="FacebookAppID" android:value="fb-1"/></application></manifest>]]></manifestAdditions></android>
        </application>)";
    EXPECT_EQ(MobileUtils::iosManifestValue(good, "iTunesAppID"), "99");
    EXPECT_EQ(MobileUtils::iosManifestValue(good, "nothing"), std::nullopt);
    EXPECT_EQ(MobileUtils::androidManifestValue(good, "FacebookAppID"), "fb-1");
    EXPECT_EQ(MobileUtils::androidManifestValue(good, "GooglePlayKey"), std::nullopt);
    testing::internal::CaptureStderr();
    // Three kinds of damage: no text at all, an element left open, and a well-formed outer
    // document whose inner manifest, once its entity is decoded, is the broken text <manifest.
    for (const std::string bad : {"", "<application>", "<application><android><manifestAdditions>&lt;manifest</manifestAdditions></android></application>"}) {
        EXPECT_EQ(MobileUtils::androidManifestValue(bad, "FacebookAppID"), std::nullopt);
        EXPECT_EQ(MobileUtils::iosManifestValue(bad, "iTunesAppID"), std::nullopt);
    }
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("zarrow-app.xml"), std::string::npos) << "the fault names its source";
}

class DeviceServicesTest : public AppFixture {};

TEST_F(DeviceServicesTest, TheBuiltDescriptorGivesTheVersionAndTheManifestOfTheBuild) {
    EXPECT_EQ(MobileUtils::getVersionNumber(), "1.65");
    EXPECT_EQ(MobileUtils::getAppId(), "com.zarrow.game");
    EXPECT_TRUE(MobileUtils::getValueFromManifest("FacebookAppID").has_value());
}

TEST_F(DeviceServicesTest, TheSupportMailIsAnEncodedLinkToACheckedAddress) {
    MailSupportSender& sender = MailSupportSender::instance();
    const std::string body = sender.body();
    // rfind with position 0 matches only at the very start, so this is a starts-with check.
    EXPECT_EQ(body.rfind("Give us your feedback\n\n\n\n\nCS-Device: Android, Manufacturer:", 0), 0u);
    EXPECT_NE(body.find("\nCS-OS: Android\nCS-Language: "), std::string::npos);
    EXPECT_NE(body.find("\nCS-Version: 1.65\nCS-PlayerName: unknown\nCS-PlayerID: unknown\n"), std::string::npos);
    // Subject and body must be percent-encoded, or a plain & would end the subject and begin
    // another field. Here & becomes %26, ? becomes %3F, = becomes %3D and the newline %0A.
    EXPECT_EQ(MailSupportSender::mailtoLink("help@zarrow.test", "A & B?", "x=1\n"),
              "mailto:help@zarrow.test?subject=A%20%26%20B%3F&body=x%3D1%0A");
    // Each of these gives an empty link: no @, no dot in the domain, two @, a space, a query that
    // would add a recipient, a line break that would add a header, and a trailing dot.
    for (const char* bad : {"", "help", "a@b", "a@@b.c", "a b@c.d", "a@b.c?cc=x@y.z", "a@b.c\r\nBcc:x", "a@b.c."})
        EXPECT_EQ(MailSupportSender::mailtoLink(bad, "s", "b"), "") << bad;
    sender.send();
    EXPECT_TRUE(m_links->opened().empty()) << "no support address set: nothing opens";
}

class SubscribingFacade : public LogicFacade {
public:
    bool answer = true;
    std::vector<std::string> sent;
    void init(Callback onReady, ErrorHandler) override {
        if (onReady) onReady();
    }
    void emailSubscribe(const std::string& email, const std::string& first, const std::string& last,
                        const std::string& gender, const std::string& platform, const std::string& birthday,
                        BoolCallback callback) override {
        // Joins the arguments in the order received, so one string comparison also catches two
        // swapped fields.
        sent.push_back(email + " " + first + " " + last + " " + gender + " " + platform + " " + birthday);
        callback(answer);
    }
};

class Monitor : public URLMonitor {
public:
    explicit Monitor(bool online) : m_online(online) {}
    bool isConnected() const override { return m_online; }

private:
    bool m_online;
};

// Four attempts give four different results, but only two reach the server: being offline and
// having an invalid address both end the attempt before anything is sent.
TEST_F(DeviceServicesTest, TheSubscriptionPassesTheServersAnswerOnAndSaysWhyNothingWasSent) {
    auto facade = std::make_shared<SubscribingFacade>();
    Zarrow::i().init(startEngine(), facade, nullptr);
    MailManager mail;
    std::vector<MailManager::Result> results;
    auto record = [&](MailManager::Result r) { results.push_back(r); };
    mail.setUserMail("me@zarrow.test");
    URLMonitor::install(std::make_unique<Monitor>(false));
    mail.tryToRegisterOnLastLevelList(record);
    URLMonitor::install(std::make_unique<Monitor>(true));
    mail.tryToRegisterOnLastLevelList(record);
    facade->answer = false;
    mail.tryToRegisterOnLastLevelList(record);
    // This text is no mail address, so the result is InvalidAddress even though the monitor
    // reports a connection.
    mail.setUserMail("Type your mail");
    mail.tryToRegisterOnLastLevelList(record);
    EXPECT_EQ(results, (std::vector<MailManager::Result>{MailManager::Result::Offline, MailManager::Result::Subscribed,
                                                         MailManager::Result::Refused, MailManager::Result::InvalidAddress}));
    EXPECT_EQ(facade->sent, (std::vector<std::string>(2, "me@zarrow.test unknown unknown Unknown Android unknown")));
}

TEST_F(DeviceServicesTest, TheBaseDialogAsksNothingAndTheAndroidOneReadsThePressedLabel) {
    bool ok = false, cancel = false;
    // The base class shows no dialog, so the scripted one is asked nothing.
    ZarrowNativeMisc().displayNativePopup("q", "", "OK", "CANCEL", [&] { ok = true; }, [&] { cancel = true; });
    EXPECT_TRUE(m_dialog->asked().empty());
    AndroidNativeMisc android;
    android.displayNativePopup("q", "", "OK", "CANCEL", [&] { ok = true; }, [&] { cancel = true; });
    EXPECT_TRUE(m_dialog->asked().empty()) << "not before init";
    android.init();
    // The pressed label is compared with the OK label. With both labels Yes, even the cancel
    // button's answer matches OK, so ok is set and cancel stays false.
    android.displayNativePopup("q", "", "Yes", "Yes", [&] { ok = true; }, [&] { cancel = true; });
    m_dialog->answer(false);
    EXPECT_TRUE(ok) << "an OK label equal to the cancel label always means OK";
    EXPECT_FALSE(cancel);
    // The OK callback may be null here, because the answer is the cancel button and only its
    // callback runs.
    android.displayNativePopup("q", "", "OK", "CANCEL", nullptr, [&] { cancel = true; });
    m_dialog->answer(false);
    EXPECT_TRUE(cancel);
}

TEST_F(DeviceServicesTest, TheKindlePopupComesUntilYesOrNeverForThisVersion) {
    startEngine();
    auto owned = std::make_unique<ScriptedRating>();
    // Ownership moves to the extension below. This pointer only observes and must not be used once
    // another extension is installed.
    ScriptedRating* rating = owned.get();
    platform::RatingExtension::install(nullptr);
    RateBoxController::getInstance().init();
    EXPECT_FALSE(RateBoxController::getInstance().initialized()) << "no extension: a later call tries again";
    // getInstance has already made the one controller, and constructing a second throws.
    EXPECT_THROW(RateBoxController(), std::logic_error);

    platform::RatingExtension::install(std::move(owned));
    // Set before init, which reads the platform to decide on the popup.
    Zarrow::platformVariables()["android.subplatform"] = "kindle";
    RateBoxController& controller = RateBoxController::getInstance();
    controller.init();
    ASSERT_TRUE(controller.initialized());
    EXPECT_EQ(rating->calls, (std::vector<std::string>{"create If you like this app, please rate it 5 stars!", "auto off",
                                                       "launch"}))
        << "a failing launch report is ignored";
    RateBoxPopup* popup = controller.popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->layout(), nullptr);
    popup->press("laterBtn");
    popup->press("yesBtn");
    EXPECT_EQ(rating->calls.back(), "reset") << "Later restarts the conditions; the second press does nothing";
    // Later writes no key, so the popup may come again in a later run.
    EXPECT_TRUE(platform::KeyValueStore::getLocal("Zarrow").get(RateBoxController::displayKey()).is_null());
    // The answer -1 stores false under a key ending in the version, here displayRateBox1.65. A new
    // version has a new key and asks afresh.
    controller.onPopupAnswer(-1);
    EXPECT_EQ(platform::KeyValueStore::getLocal("Zarrow").get("displayRateBox1.65"), "false");

    // The next run of the same version: the mere key keeps the popup away.
    platform::RatingExtension::install(std::make_unique<ScriptedRating>());
    // Plays a restart: the shared objects are reset, so the variable and the extension are set up
    // again, while the stored key carries over and keeps the popup away.
    platform::ResetRegistry::resetAll();
    Zarrow::platformVariables()["android.subplatform"] = "kindle";
    auto again = std::make_unique<ScriptedRating>();
    platform::RatingExtension::install(std::move(again));
    RateBoxController::getInstance().init();
    EXPECT_EQ(RateBoxController::getInstance().popup(), nullptr);
}

} // namespace
} // namespace zarrow::test
