/*
 * Keeps the book selection in one static slot, next to the callback waiting for it. display fills
 * the slot and starts the load, onAssetsLoaded builds the screen and fires the callback, and
 * disposeContents empties the slot again.
 */
#include "ui/NewBooksScreen.h"

#include "platform/core/ResetRegistry.h"
#include "platform/display/Container.h"
#include "ui/BooksUILayers.h"
#include "ui/EmptyModeScreen.h"
#include "ui/StackScreens.h"

namespace zarrow {

namespace {
struct Slot {
    std::shared_ptr<NewBooksScreen> screen;
    std::function<void()> onDisplayed;
};
Slot& slot() {
    static Slot s;
    return s;
}
const bool registered = platform::ResetRegistry::add("NewBooksScreen", [] { slot() = {}; }, platform::ResetRegistry::GAME);
} // namespace

void NewBooksScreen::display(const platform::ObjectValue& unlockedBooks, std::function<void()> onDisplayed) {
    slot().onDisplayed = std::move(onDisplayed);
    if (slot().screen) return;
    slot().screen = std::make_shared<NewBooksScreen>(unlockedBooks);
    slot().screen->loadAndDisplay(false, false);
}

void NewBooksScreen::disposeCallback() { slot().onDisplayed = nullptr; }

void NewBooksScreen::disposeContents() {
    // Moving the pointer out empties the slot first, so current() is already null during the
    // teardown.
    auto screen = std::move(slot().screen);
    if (!screen) return;
    screen->removeStackScreen();
    EmptyModeScreen::dispose(screen->m_screen);
}

NewBooksScreen* NewBooksScreen::current() { return slot().screen.get(); }

NewBooksScreen::NewBooksScreen(platform::ObjectValue unlockedBooks) : JITScreen(NAME), m_books(std::move(unlockedBooks)) {}

NewBooksScreen::~NewBooksScreen() { EmptyModeScreen::dispose(m_screen); }

void NewBooksScreen::onAssetsLoaded() {
    BooksUILayers* layers = BooksUILayers::current();
    m_screen = EmptyModeScreen::make(0x2b2140, layers ? layers->books().get() : nullptr);
    StackScreens::i().clearStackScreens();
    // Taken out of the slot before it runs, so it fires once and a display call made inside it can
    // leave a new callback there.
    auto fn = std::move(slot().onDisplayed);
    slot().onDisplayed = nullptr;
    if (fn) fn();
}

} // namespace zarrow
