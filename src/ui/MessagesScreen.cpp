#include "ui/MessagesScreen.h"

#include "Zarrow.h"
#include "logic/LogicFacade.h"
#include "ui/NoConnectionPopup.h"
#include "util/URLMonitor.h"

namespace zarrow {

void MessagesScreen::display() {
    if (isDisplaying()) return;
    LogicFacade* facade = Zarrow::i().playerIO();
    if (facade && facade->connected() && URLMonitor::i().isConnected()) {
        auto screen = std::make_shared<MessagesScreen>();
        screen->open();
        return;
    }
    NoConnectionPopup::show(
        [] {
            if (LogicFacade* io = Zarrow::i().playerIO()) io->performReconnection([] { display(); }, [] {});
        },
        nullptr);
}

} // namespace zarrow
