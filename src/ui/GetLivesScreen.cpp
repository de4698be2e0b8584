#include "ui/GetLivesScreen.h"

#include "Zarrow.h"
#include "foundation/Locale.h"
#include "logic/LogicFacade.h"
#include "platform/core/ResetRegistry.h"
#include "ui/MessagePopup.h"

namespace zarrow {

namespace {
struct Open {
    std::shared_ptr<MessagePopup> popup;
    GetLivesScreen::AfterBuying after;
};
Open& open() {
    static Open o;
    return o;
}
const bool registered = platform::ResetRegistry::add("GetLivesScreen", [] {
    if (open().popup) open().popup->disposeContents();
    open() = Open{};
});

void finish(bool bought) {
    GetLivesScreen::AfterBuying after = std::move(open().after);
    open() = Open{};
    if (after) after(bought);
}
} // namespace

bool GetLivesScreen::isOpen() { return open().popup != nullptr; }

void GetLivesScreen::display(bool, AfterBuying afterBuying) {
    (void)registered;
    if (isOpen()) return;
    LogicFacade* facade = Zarrow::i().playerIO();
    const bool connected = facade && facade->connected();
    auto popup = std::make_shared<MessagePopup>();
    open() = Open{popup, std::move(afterBuying)};
    if (connected) {
        popup->changeText(Locale::i().getString("getLives.noLives", "No lives left."));
        popup->setCloseCallback([] { finish(false); });
    } else {
        popup->changeText(Locale::i().getString("connectionFail.message", "Connect Fail to Server."));
        popup->isDisconnected();
        // Retry asks again once the game is back online.
        popup->setCloseCallback([] {
            AfterBuying after = std::move(open().after);
            open() = Open{};
            LogicFacade* f = Zarrow::i().playerIO();
            if (!f) {
                if (after) after(false);
                return;
            }
            f->performReconnection([after] { GetLivesScreen::display(true, after); },
                                   [after] { if (after) after(false); });
        });
        popup->setCancelCallback([] { finish(false); });
    }
    popup->display();
}

void GetLivesScreen::close() {
    if (!isOpen()) return;
    open().popup->disposeContents();
    finish(false);
}

} // namespace zarrow
