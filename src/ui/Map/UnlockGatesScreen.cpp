#include "ui/Map/UnlockGatesScreen.h"

#include "Zarrow.h"
#include "logic/LogicFacade.h"
#include "platform/core/ResetRegistry.h"
#include "ui/MessagePopup.h"
#include "ui/NoConnectionPopup.h"
#include "util/URLMonitor.h"

namespace zarrow {

namespace {
std::weak_ptr<MessagePopup>& popupSlot() {
    static std::weak_ptr<MessagePopup> popup;
    return popup;
}
const bool registered = platform::ResetRegistry::add("UnlockGatesScreen", [] { popupSlot().reset(); },
                                                     platform::ResetRegistry::GAME);
} // namespace

std::shared_ptr<MessagePopup> UnlockGatesScreen::noConnectionPopup() {
    auto popup = popupSlot().lock();
    return popup && !popup->isDisposed() ? popup : nullptr;
}

void UnlockGatesScreen::display(int32_t gateId) {
    if (isDisplaying()) return;
    LogicFacade* facade = Zarrow::i().playerIO();
    if (facade && facade->connected() && URLMonitor::i().isConnected()) {
        auto screen = std::make_shared<UnlockGatesScreen>(gateId);
        screen->open();
        return;
    }
    popupSlot() = NoConnectionPopup::show(
        [gateId] {
            if (LogicFacade* io = Zarrow::i().playerIO()) {
                io->performReconnection([gateId] { display(gateId); }, [] {});
            }
        },
        nullptr);
}

} // namespace zarrow
