/*
 * Checks the connection, then the facade and the kept address, and only then subscribes the
 * address and reports one Result. The callback waits in m_onSubscribed until the facade answers.
 */
#include "services/MailManager.h"

#include "Zarrow.h"
#include "logic/LogicFacade.h"
#include "services/MailSupportSender.h"
#include "services/ZarrowTracker.h"
#include "util/URLMonitor.h"

#include <cctype>

namespace zarrow {

void MailManager::tryToRegisterOnLastLevelList(std::function<void()> onDone) {
    // Taking a Result makes the lambda fit only the other overload, so this does not call itself.
    tryToRegisterOnLastLevelList([done = std::move(onDone)](Result) {
        if (done) done();
    });
}

void MailManager::tryToRegisterOnLastLevelList(std::function<void(Result)> onDone) {
    if (!URLMonitor::i().isConnected()) {
        if (onDone) onDone(Result::Offline);
        return;
    }
    m_onSubscribed = std::move(onDone);
    m_firstName = m_lastName = m_gender = m_birthDay = "unknown";
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade || !MailSupportSender::isAddress(m_mail)) {
        // A missing facade is reported as InvalidAddress too.
        if (auto done = std::move(m_onSubscribed)) done(Result::InvalidAddress);
        return;
    }
    std::string gender = m_gender;
    // Capitalises the first letter, "unknown" to "Unknown"; the text was set above, so index 0
    // exists.
    gender[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(gender[0])));
    facade->emailSubscribe(m_mail, m_firstName, m_lastName, gender, ZarrowTracker::getTrackingPlatform(), m_birthDay,
                           [this](bool subscribed) {
                               if (auto done = std::move(m_onSubscribed)) done(subscribed ? Result::Subscribed : Result::Refused);
                           });
}

} // namespace zarrow
