/*
 * Prepares a support mail with details of the device and player and hands it to the device's mail
 * composer or, failing that, to a mailto link. send() gathers the player's id and, where a social
 * account is connected, waits for the name before compose() runs; otherwise compose() follows at
 * once. body() reads m_meID and m_meName, so it has to come after that step. For a limited time
 * the requested mark keeps a second send() from starting.
 */
#include "services/MailSupportSender.h"

#include "Constants.h"
#include "ContextRestoreHelper.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "logic/FriendVO.h"
#include "logic/LogicFacade.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "platform/core/Clock.h"
#include "platform/device/HttpClient.h"
#include "platform/core/ResetRegistry.h"
#include "platform/device/Settings.h"
#include "platform/device/UrlOpener.h"
#include "platform/native/MailComposer.h"
#include "services/MobileUtils.h"
#include "services/ZarrowTracker.h"
#include "ui/MessagePopup.h"
#include "util/URLMonitor.h"

#include <cctype>
#include <iostream>

namespace zarrow {

namespace {

std::unique_ptr<MailSupportSender>& slot() {
    static std::unique_ptr<MailSupportSender> sender;
    return sender;
}
// A reset destroys the sender and the next instance() makes a new one, so a reference kept from
// before the reset dangles.
const bool registered = platform::ResetRegistry::add("MailSupportSender", [] { slot().reset(); });

std::string encode(const std::string& text) { return platform::percentEncode(text); }

void showOutcome(const std::string& key, const std::string& fallback, MailSupportSender& sender) {
    auto popup = std::make_shared<MessagePopup>();
    popup->changeText(Locale::i().getString(key, fallback));
    popup->setButtonState(true);
    popup->display();
}

} // namespace

MailSupportSender& MailSupportSender::instance() {
    auto& sender = slot();
    if (!sender) sender = std::make_unique<MailSupportSender>();
    return *sender;
}

bool MailSupportSender::requested() const {
    // The mark lapses by itself after GUARD_MS, so a request that never reports its end does not
    // block later ones for good.
    return m_requested && platform::Clock::i().timerMs() - m_requestedAt < GUARD_MS;
}

bool MailSupportSender::isAddress(const std::string& address) {
    if (address.empty() || address.size() > 254) return false;
    // Refuses spaces, control characters and signs that have a meaning in a mailto link, since
    // mailtoLink() inserts the address unencoded. The unsigned type keeps bytes from 0x80 up from
    // turning negative and being refused as control characters.
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7f || c == '<' || c == '>' || c == '"' || c == '?' || c == '&' || c == '#' || c == '%' ||
            c == ',' || c == ';' || c == '\\')
            return false;
    const size_t at = address.find('@');
    if (at == std::string::npos || at == 0 || address.find('@', at + 1) != std::string::npos) return false;
    const std::string domain = address.substr(at + 1);
    const size_t dot = domain.find('.');
    return dot != std::string::npos && dot > 0 && domain.back() != '.';
}

std::string MailSupportSender::mailtoLink(const std::string& address, const std::string& subject,
                                          const std::string& body) {
    if (!isAddress(address)) return {};
    return "mailto:" + address + "?subject=" + encode(subject) + "&body=" + encode(body);
}

std::string MailSupportSender::body() const {
    const MobileUtils::Runtime& runtime = MobileUtils::runtime();
    std::string device = ZarrowTracker::getTrackingPlatform();
    if (MobileUtils::isIOS()) device += ", " + MobileUtils::browserVersion() + ", OS: " + runtime.os;
    else device += ", Manufacturer:" + runtime.manufacturer;
    return Locale::i().getString("mail.message", "Give us your feedback") + "\n\n\n\n\n" + "CS-Device: " + device +
           "\n" + "CS-OS: " + Constants::PLATFORM + "\n" + "CS-Language: " + Locale::i().locale() + "\n" +
           "CS-Version: " + Constants::VERSION + "\n" + "CS-PlayerName: " + m_meName + "\n" + "CS-PlayerID: " + m_meID +
           "\n";
}

void MailSupportSender::send() {
    if (requested()) return;
    m_requested = true;
    m_requestedAt = platform::Clock::i().timerMs();
    LogicFacade* facade = Zarrow::i().playerIO();
    // Without a connection, the id from an earlier send, if any, stays.
    if (facade && facade->connected()) m_meID = facade->getUserID();
    auto social = facade ? PlatformFacade::of(facade) : nullptr;
    if (social && URLMonitor::i().isConnected() && social->ConnectedToSocialPlatform()) {
        // The mail is composed inside this callback, so that the name is in place when body()
        // reads it.
        social->getMe(false, [this](const FriendVO& me) {
            m_meName = me.name;
            if (Zarrow::i().isKindeVersion()) ContextRestoreHelper::contextRestoreHelper().preventRestore(ContextRestoreHelper::NO_LOGO);
            compose();
        });
        return;
    }
    compose();
}

void MailSupportSender::compose() {
    const std::string address = platform::Settings::i().get(SUPPORT_ADDRESS_SETTING);
    const std::string subject = Locale::i().getString("mail.title", "Zarrow Game Feedback");
    platform::MailComposer& composer = platform::MailComposer::i();
    if (composer.isAvailable() && isAddress(address)) {
        composer.compose(subject, address, body(), [this](platform::MailComposer::Outcome outcome) {
            // Cleared on every outcome, so the player can write again without waiting for the
            // guard time. An outcome other than Sent or Failed shows no message.
            clearRequested();
            if (Zarrow::i().isKindeVersion()) ContextRestoreHelper::contextRestoreHelper().restoreIfNeccessary();
            if (outcome == platform::MailComposer::Outcome::Sent)
                showOutcome("mail.confirmation", "Thanks for your feedback!", *this);
            else if (outcome == platform::MailComposer::Outcome::Failed)
                showOutcome("mail.failed", "Please. Try it again later.", *this);
        });
        return;
    }
    // A link reports no outcome, so the mark is not cleared here and runs out with the guard time.
    const std::string link = mailtoLink(address, subject, body());
    if (link.empty()) {
        std::cerr << "zarrow: no support mail: the setting " << SUPPORT_ADDRESS_SETTING << " holds no mail address\n";
        return;
    }
    if (!platform::UrlOpener::i().open(link)) std::cerr << "zarrow: the support mail could not be opened\n";
}

} // namespace zarrow
