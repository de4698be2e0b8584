#include "ui/GetLivesScreen.h"

#include "Zarrow.h"
#include "logic/LogicFacade.h"
#include "platform/core/ResetRegistry.h"
#include "ui/NoConnectionPopup.h"

namespace zarrow {

namespace {
bool& displayingFlag() {
    static bool displaying = false;
    return displaying;
}
const bool registered = platform::ResetRegistry::add("GetLivesScreen", [] { displayingFlag() = false; },
                                                     platform::ResetRegistry::GAME);
} // namespace

GetLivesScreen::GetLivesScreen() : BareScreen(NAME) {}

bool GetLivesScreen::isDisplaying() { return displayingFlag(); }

void GetLivesScreen::display(bool inGame, std::function<void()> onBuySuccess, std::function<void()> onClose) {
    if (displayingFlag()) return;
    displayingFlag() = true;
    open(inGame, std::move(onBuySuccess), std::move(onClose));
}

void GetLivesScreen::open(bool inGame, std::function<void()> onBuySuccess, std::function<void()> onClose) {
    LogicFacade* facade = Zarrow::i().playerIO();
    if (facade && facade->connected()) {
        auto screen = std::make_shared<GetLivesScreen>();
        screen->setCloseCallback([onClose] {
            displayingFlag() = false;
            if (onClose) onClose();
        });
        screen->BareScreen::open();
        return;
    }
    displayingFlag() = false;
    // The notice ends the visit as a close would, so that what the opener suspended comes back.
    NoConnectionPopup::show(
        [inGame, onBuySuccess, onClose] {
            LogicFacade* io = Zarrow::i().playerIO();
            auto again = [inGame, onBuySuccess, onClose] { display(inGame, onBuySuccess, onClose); };
            auto fail = [onClose] {
                if (onClose) onClose();
            };
            if (io) io->performReconnection(again, fail);
            else fail();
        },
        [onClose] {
            if (onClose) onClose();
        });
}

} // namespace zarrow
