/*
 * Takes the books mode from two independent requests to the book selection. displayBooksUI() asks
 * for the sound settings and the unlocked books; checkReady() runs after either answer and goes on
 * once both are in. It loads the queue, and onQueueLoaded() then picks the start menu, a platform
 * connection or the selection itself, the first two ending in showBooks() as well. The callbacks
 * test m_disposed, since answers may come in after dispose().
 */
#include "ui/BooksUIFacade.h"

#include "Constants.h"
#include "Zarrow.h"
#include "foundation/SfxMgr.h"
#include "loading/Loader.h"
#include "logic/LogicFacade.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/Scheduler.h"
#include "ui/BooksUILayers.h"
#include "ui/MessagePopup.h"
#include "ui/ModeFonts.h"
#include "ui/NewBooks/NewBooksScreen.h"
#include "ui/NoConnectionPopup.h"
#include "ui/PreMapMenuScreen.h"

namespace zarrow {

BooksUIFacade::BooksUIFacade() : m_layers(std::make_shared<BooksUILayers>()) {
    if (auto& holder = Zarrow::i().uiHolder()) holder->addChild(m_layers);
}

BooksUIFacade::~BooksUIFacade() { dispose(); }

void BooksUIFacade::displayBooksUI(Loader& loader, bool showButtons) {
    m_bookDisplayed = true;
    // Kept as a plain pointer, not owned: the loader has to outlive the load and the callback that
    // hides its screen.
    m_loader = &loader;
    m_showButtons = showButtons;
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    facade->getSoundData([this](const std::string& music, const std::string& effects) {
        if (m_disposed) return;
        if (SfxMgr* sfx = SfxMgr::i()) {
            sfx->enableMusic(music == "on");
            sfx->enableSound(effects == "on");
        }
        m_soundReceived = true;
        checkReady();
    });
    facade->getUnlockedBooks([this](const platform::ObjectValue& books) { onUnlockedBooks(books); });
}

void BooksUIFacade::onUnlockedBooks(const platform::ObjectValue& books) {
    if (m_disposed) return;
    // An answer that is not an array counts as an empty list. On mobile an empty list starts a
    // synchronisation; elsewhere it is accepted as it is.
    m_unlockedBooks = books.is_array() ? books : platform::ObjectValue::array();
    if (Constants::IS_MOBILE && m_unlockedBooks.empty()) {
        Zarrow::i().playerIO()->synchronizeData([this] { onSyncSucceeded(); }, [this] { onSyncFailed(); });
        return;
    }
    m_booksReceived = true;
    checkReady();
}

void BooksUIFacade::onSyncSucceeded() {
    if (m_disposed) return;
    if (auto popup = std::move(m_retryPopup)) popup->close();
    // Asks again instead of going on, so a list that is still empty on mobile leads to another
    // synchronisation.
    Zarrow::i().playerIO()->getUnlockedBooks([this](const platform::ObjectValue& books) { onUnlockedBooks(books); });
}

void BooksUIFacade::onSyncFailed() {
    if (m_disposed) return;
    m_retryPopup = NoConnectionPopup::showFail(
        [this] {
            if (m_disposed) return;
            // Let go before reconnecting: a success then finds no popup to close, and a failure
            // puts up a new one.
            m_retryPopup.reset();
            Zarrow::i().playerIO()->performReconnection([this] { onSyncSucceeded(); }, [this] { onSyncFailed(); });
        },
        // Cancel would leave the player on the loading screen with nothing to do: the map of the book is shown.
        [this] {
            if (m_disposed) return;
            m_retryPopup.reset();
            Zarrow::i().displayMap();
        });
}

void BooksUIFacade::checkReady() {
    // m_started lets the load begin once, even if an answer is delivered again.
    if (!m_booksReceived || !m_soundReceived || m_started) return;
    m_started = true;
    m_loader->forceProgress(0.15);
    m_queue = platform::LoaderQueue::make("bookQueue");
    ModeFonts::queue(*m_queue);
    if (Constants::IS_MOBILE) PreMapMenuScreen::QueueInitializationAssets(*m_queue);
    m_loader->partialLoad(0.15, 0.85);
    m_loader->load(m_queue, [this] { onQueueLoaded(); }, false);
}

void BooksUIFacade::onQueueLoaded() {
    if (m_disposed) return;
    m_loader->partialLoad(0, 1);
    // The fonts can be registered only now that the queue holding them has loaded, and before any
    // of the screens below is shown.
    ModeFonts::registerLoaded();
    m_loader->forceProgress(1);
    if (Constants::IS_MOBILE && m_showButtons && !showPreMapMenu) {
        m_preMapMenu = std::make_shared<PreMapMenuScreen>([this] {
            // The menu is calling from inside itself: its contents go, its object stays until the mode ends.
            if (m_preMapMenu) m_preMapMenu->disposeContents();
            showBooks();
        });
        m_preMapMenu->loadAndDisplay(false, false);
        return;
    }
    auto platformFacade = PlatformFacade::of(Zarrow::i().playerIO());
    if (platformFacade->connectAtInitialization()) {
        // Success or failure of the connection makes no difference here: the three callbacks lead
        // to the book selection.
        auto next = [this] { showBooks(); };
        platformFacade->connectToPlatform(next, next, [next](const std::string&) { next(); });
        return;
    }
    showBooks();
}

void BooksUIFacade::showBooks() {
    if (m_disposed) return;
    NewBooksScreen::display(m_unlockedBooks, [this] {
        // The loading screen stays up until the selection reports back, so the player sees no
        // empty display in between.
        if (!m_disposed && m_loader) m_loader->hideScreen();
    });
}

void BooksUIFacade::dispose() {
    if (m_disposed) return;
    // Set before the teardown, so that a callback set off by it returns at once, and the
    // destructor's call after an explicit dispose() does nothing.
    m_disposed = true;
    if (auto queue = std::move(m_queue)) {
        queue->unload();
        queue->dispose();
    }
    if (auto menu = std::move(m_preMapMenu)) menu->disposeContents();
    if (auto popup = std::move(m_retryPopup)) popup->disposeContents();
    if (auto layers = std::move(m_layers)) {
        layers->removeFromParent();
        layers->disposeAllContent();
    }
    NewBooksScreen::disposeCallback();
    NewBooksScreen::disposeContents();
    platform::Scheduler::i().purge();
}

} // namespace zarrow
