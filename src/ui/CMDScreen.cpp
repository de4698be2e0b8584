#include "ui/CMDScreen.h"

#include "BasicController.h"
#include "ui/CloseScreenEvent.h"
#include "ui/StackScreens.h"

namespace zarrow {

CMDScreen::CMDScreen(std::string name) : m_name(std::move(name)) {
    m_closeListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event& e) {
        if (alive) onCloseScreenEvent(static_cast<CloseScreenEvent&>(e));
    });
    pushStackScreen();
}

CMDScreen::~CMDScreen() {
    // Entries of a screen dropped without closing stay, answered by name like entries pushed without a screen.
    StackScreens::i().forgetOwner(this);
    BasicController::getInstance().removeEventListener(CloseScreenEvent::CLOSE_EVENT, m_closeListener);
}

void CMDScreen::pushStackScreen() {
    StackScreens::i().push(m_name, this);
    // A listener already registered keeps its place.
    BasicController::getInstance().addEventListener(CloseScreenEvent::CLOSE_EVENT, m_closeListener);
}

void CMDScreen::removeStackScreen() {
    StackScreens::i().removeOwnedEntry(this);
    BasicController::getInstance().removeEventListener(CloseScreenEvent::CLOSE_EVENT, m_closeListener);
}

void CMDScreen::onCloseScreenEvent(CloseScreenEvent&) {
    StackScreens& stack = StackScreens::i();
    const auto& names = stack.stackScreens();
    if (names.empty() || names.back() != m_name) return;
    // Of two open screens sharing a name, the one whose entry is on top closes, not the older one.
    const void* owner = stack.topOwner();
    if (owner && owner != this) return;
    stack.popStackScreens(m_name);
    destroyScreen(true);
}

void CMDScreen::destroyScreen(bool) { removeStackScreen(); }

} // namespace zarrow
