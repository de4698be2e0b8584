#pragma once

#include "platform/object/ObjectValue.h"

#include <memory>

namespace zarrow::platform {
class LoaderQueue;
}

namespace zarrow {

class BooksUILayers;
class Loader;
class MessagePopup;
class PreMapMenuScreen;

// The books mode's root: reads the sound settings and the unlocked books (synchronising, with a retry popup, while
// the list is empty), loads the fonts and the start menu under the loading screen, shows the start menu when asked
// and then the book selection, whose appearance hides the loading screen.
class BooksUIFacade {
public:
    BooksUIFacade();
    ~BooksUIFacade();
    void displayBooksUI(Loader& loader, bool showButtons = true);
    void dispose();

    const std::shared_ptr<BooksUILayers>& uiLayers() const { return m_layers; }
    bool bookDisplayed() const { return m_bookDisplayed; }
    PreMapMenuScreen* preMapMenu() const { return m_preMapMenu.get(); }
    MessagePopup* retryPopup() const { return m_retryPopup.get(); }

    // This facade never sets it: the show-buttons argument decides.
    static constexpr bool showPreMapMenu = false;

private:
    void onUnlockedBooks(const platform::ObjectValue& books);
    void onSyncSucceeded();
    void onSyncFailed();
    void checkReady();
    void onQueueLoaded();
    void showBooks();

    std::shared_ptr<BooksUILayers> m_layers;
    Loader* m_loader = nullptr;
    bool m_showButtons = true;
    bool m_bookDisplayed = false;
    bool m_booksReceived = false;
    bool m_soundReceived = false;
    bool m_started = false;
    platform::ObjectValue m_unlockedBooks = platform::ObjectValue::array();
    std::shared_ptr<platform::LoaderQueue> m_queue;
    std::shared_ptr<PreMapMenuScreen> m_preMapMenu;
    std::shared_ptr<MessagePopup> m_retryPopup;
    bool m_disposed = false;
};

} // namespace zarrow
