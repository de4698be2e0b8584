#include "services/MailManager.h"

#include "Zarrow.h"
#include "logic/LogicFacade.h"
#include "util/URLMonitor.h"

namespace zarrow {

void MailManager::tryToRegisterOnLastLevelList(std::function<void()> onDone) {
    if (!URLMonitor::i().isConnected()) {
        if (onDone) onDone();
        return;
    }
    LogicFacade* facade = Zarrow::i().playerIO();
    if (m_address.empty() || !facade) return;
    facade->emailSubscribe(m_address, "unknown", "unknown", "Unknown", "Android", "unknown",
                           [done = std::move(onDone)](bool) {
                               if (done) done();
                           });
}

} // namespace zarrow
