/*
 * Keeps an opened screen alive through a reference to itself, and finds it again by name through a
 * static map of weak references that do not prolong its life. Closing marks it disposed, leaves
 * the stack and gives up that reference.
 */
#include "ui/BareScreen.h"

#include "platform/core/ResetRegistry.h"

#include <map>

namespace zarrow {

namespace {
std::map<std::string, std::weak_ptr<BareScreen>>& openScreens() {
    static std::map<std::string, std::weak_ptr<BareScreen>> screens;
    return screens;
}
const bool registered = platform::ResetRegistry::add("BareScreen", [] { BareScreen::disposeAll(); },
                                                     platform::ResetRegistry::GAME);
} // namespace

BareScreen::~BareScreen() {
    m_onClose = nullptr;
    if (!m_disposed) {
        m_disposed = true;
        removeStackScreen();
    }
}

void BareScreen::open() {
    m_opened = true;
    // shared_from_this needs a shared_ptr that already owns the screen, so open cannot be called
    // from a constructor.
    m_self = shared_from_this();
    openScreens()[getName()] = m_self;
}

BareScreen* BareScreen::displaying(const std::string& name) {
    auto it = openScreens().find(name);
    if (it == openScreens().end()) return nullptr;
    auto screen = it->second.lock();
    return screen && !screen->isDisposed() ? screen.get() : nullptr;
}

void BareScreen::disposeAll() {
    // The map is taken out first, so nothing that happens while a screen closes can change the map
    // being walked.
    auto screens = std::move(openScreens());
    openScreens().clear();
    for (auto& [name, weak] : screens) {
        if (auto screen = weak.lock()) {
            screen->m_onClose = nullptr;
            screen->close();
        }
    }
}

void BareScreen::destroyScreen(bool fromBackKey) {
    CMDScreen::destroyScreen(fromBackKey);
    if (fromBackKey) close();
}

void BareScreen::close() {
    if (m_disposed) return;
    m_disposed = true;
    removeStackScreen();
    // The local reference keeps the screen alive until the callback returns, even when m_self was
    // its last owner.
    auto self = std::move(m_self);
    if (auto fn = std::move(m_onClose)) fn();
}

} // namespace zarrow
