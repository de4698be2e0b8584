#include "ui/ShopScreen.h"

#include "Zarrow.h"
#include "logic/LogicFacade.h"
#include "util/URLMonitor.h"

namespace zarrow {

bool ShopScreen::display(const std::string& type, bool) {
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade || !facade->connected() || !URLMonitor::i().isConnected()) return false;
    if (isDisplaying()) return true;
    auto screen = std::make_shared<ShopScreen>(type);
    screen->open();
    return true;
}

} // namespace zarrow
