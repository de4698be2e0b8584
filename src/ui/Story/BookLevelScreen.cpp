/*
 * Carries a screen from its loading to its close. Loading starts directly when the tested picture
 * is cached, else after a connection test; a failed test, load or build leads to the prompt, whose
 * buttons go on to connect or to closeFromPost. Closing passes through closeFromPost, which may
 * wait for a social post, and ends in afterPost. m_closing turns away late loading callbacks and
 * m_closed lets the ending run once. Asynchronous callbacks also carry a lifetime token, because
 * they can arrive after the screen is gone.
 */
#include "ui/Story/BookLevelScreen.h"

#include "DynamicCache/CacheWriter.h"
#include "Zarrow.h"
#include "foundation/SfxMgr.h"
#include "gameplay/core/View/GameView.h"
#include "logic/LogicFacade.h"
#include "platform/core/ResetRegistry.h"
#include "logic/concrete/platform/IOGEvent.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Stage.h"
#include "ui/IntermediateLoading.h"
#include "ui/MessagePopup.h"
#include "ui/PackLayout.h"
#include "util/URLMonitor.h"

#include <cmath>
#include <iostream>
#include <numbers>

namespace zarrow {

namespace {
// Weak, so this record never keeps a screen alive; m_self does that.
std::weak_ptr<BookLevelScreen>& openScreen() {
    static std::weak_ptr<BookLevelScreen> screen;
    return screen;
}
// An open screen holds itself until its close road ends: the reset closes it, or it outlives the run.
const bool registered = platform::ResetRegistry::add("BookLevelScreen", [] { BookLevelScreen::disposeOpen(); },
                                                     platform::ResetRegistry::GAME);
} // namespace

BookLevelScreen* BookLevelScreen::current() {
    auto screen = openScreen().lock();
    return screen && !screen->closed() ? screen.get() : nullptr;
}

void BookLevelScreen::disposeOpen() {
    // This local reference keeps the object valid to the end of the function, though m_self is
    // released on the last line.
    const auto screen = openScreen().lock();
    openScreen().reset();
    if (!screen || screen->m_closed) return;
    // Quietly: no post, no close callback, no map.
    screen->m_closing = true;
    // With this set, a post callback that still arrives finds afterPost returning at once.
    screen->m_closed = true;
    screen->m_onClose = nullptr;
    screen->disposeScreen();
    if (auto layout = std::move(screen->m_layout)) {
        layout->removeFromParent();
        layout->dispose();
    }
    PackLayout::stopFollowing(screen->m_orientation);
    screen->m_self.reset();
}

BookLevelScreen::BookLevelScreen(std::string name, int32_t levelIndex, std::function<void()> onClose,
                                 bool afterWonLevel)
    : JITScreen(std::move(name)), m_afterWonLevel(afterWonLevel), m_levelIndex(levelIndex),
      m_onClose(std::move(onClose)) {}

BookLevelScreen::~BookLevelScreen() {
    // Ended first, so that a callback arriving during the rest of the teardown finds its token
    // dead.
    m_lifetime.reset();
    PackLayout::stopFollowing(m_orientation);
    if (auto popup = m_prompt.lock()) MessagePopup::dismissQuietly(popup);
}

std::shared_ptr<MessagePopup> BookLevelScreen::prompt() const { return MessagePopup::stillOpen(m_prompt); }

void BookLevelScreen::loadAndDisplay(bool showLoading, bool hideLoadingOnComplete) {
    if (m_closing) return;
    // Needs a screen already owned by a shared_ptr; otherwise shared_from_this throws
    // std::bad_weak_ptr.
    m_self = shared_from_this();
    openScreen() = m_self;
    m_showLoading = showLoading;
    m_hideLoading = hideLoadingOnComplete;
    CacheWriter* cache = CacheWriter::i();
    if (cache && cache->isFilePresent(testedPicture())) {
        load();
        return;
    }
    URLMonitor::i().testConnection(
        [this, alive = m_lifetime.token()] {
            if (alive && !m_closing) load();
        },
        [this, alive = m_lifetime.token()] {
            if (alive && !m_closing) showPrompt();
        },
        CONNECTION_TIMEOUT);
}

void BookLevelScreen::load() {
    // A second request during a running load is dropped. Both load outcomes clear the flag, so
    // Connect on the prompt can try again.
    if (m_loading || m_closing) return;
    m_loading = true;
    JITScreen::loadAndDisplay(m_showLoading, m_hideLoading);
    // The level's view goes, its HUD and the end-of-level screens under it with it.
    if (GameView* view = GameView::current()) view->dispose();
}

void BookLevelScreen::onAssetsLoaded() {
    m_loading = false;
    if (m_closing) return;
    if (!build()) {
        std::cerr << "zarrow: " << getName() << ": the pictures of level " << m_levelIndex << " are missing\n";
        IntermediateLoading::hide();
        showPrompt();
    }
}

void BookLevelScreen::onLoadErrorImpl(platform::LoaderQueue&, const std::string& error) {
    // A missing picture is ordinary here (content not yet downloaded): the player may connect or skip.
    std::cerr << "zarrow: " << getName() << ": " << error << "\n";
    m_loading = false;
    disposeQueue();
    IntermediateLoading::hide();
    if (!m_closing) showPrompt();
}

void BookLevelScreen::showPrompt() {
    // Several failures may end here; while one prompt is up, no second one is stacked on it.
    if (m_closing || prompt()) return;
    auto popup = std::make_shared<MessagePopup>();
    auto alive = m_lifetime.token();
    popup->setMessageButtonsAndCallback(
        OFFLINE_TEXT, CONNECT_LABEL, SKIP_LABEL,
        [this, alive] {
            if (!alive) return;
            // Forgotten before connect runs, so that a new failure can raise a fresh prompt
            // instead of being stopped by this one.
            m_prompt.reset();
            connect();
        },
        [this, alive] {
            if (!alive) return;
            m_prompt.reset();
            closeFromPost();
        });
    popup->display();
    m_prompt = popup;
}

// Works in two stages, the connection test and then the data synchronization. Loading starts only
// after both succeed; a failure of either, or a null facade, brings the prompt back.
void BookLevelScreen::connect() {
    URLMonitor::i().testConnection(
        [this, alive = m_lifetime.token()] {
            if (!alive || m_closing) return;
            LogicFacade* facade = Zarrow::i().playerIO();
            if (!facade) {
                showPrompt();
                return;
            }
            facade->synchronizeData(
                [this, alive] {
                    if (alive && !m_closing) load();
                },
                [this, alive] {
                    if (alive && !m_closing) showPrompt();
                });
        },
        [this, alive = m_lifetime.token()] {
            if (alive && !m_closing) showPrompt();
        },
        CONNECTION_TIMEOUT);
}

void BookLevelScreen::destroyScreen(bool fromBackKey) {
    JITScreen::destroyScreen(fromBackKey);
    if (fromBackKey) startClose();
}

void BookLevelScreen::startClose() {
    if (m_closing) return;
    beforePost();
    closeFromPost();
}

void BookLevelScreen::closeFromPost() {
    if (m_closing) return;
    // Set before the popup and the queue are taken down, so a callback they set off can no longer
    // load or prompt.
    m_closing = true;
    if (auto popup = prompt()) MessagePopup::dismissQuietly(popup);
    disposeQueue();
    // Closed before it showed: the loading clock it raised, with its touch blocker, goes with it.
    if (!m_layout) IntermediateLoading::hide();
    m_interstitialAllowed = true;
    if (m_afterWonLevel) {
        LogicFacade* facade = Zarrow::i().playerIO();
        auto social = facade ? PlatformFacade::of(facade) : nullptr;
        if (URLMonitor::i().isConnected() && social && social->ConnectedToSocialPlatform()) {
            if (!social->publishPermissionsObtained()) m_interstitialAllowed = false;
            // Serves as both callbacks of the post, so the close goes on whether it succeeds or
            // fails. Until then m_self holds the screen.
            auto next = [this, alive = m_lifetime.token()] {
                if (alive) afterPost();
            };
            social->openGraph(std::make_shared<OGEventWinLevel>(static_cast<uint32_t>(m_levelIndex)), next, next);
            return;
        }
    }
    afterPost();
}

void BookLevelScreen::afterPost() {
    if (m_closed) return;
    m_closed = true;
    // Moves the self-reference into a local: the screen lives until this function returns, even if
    // the close callback drops other references, and is no longer held by itself afterwards.
    auto self = std::move(m_self);
    if (SfxMgr* sfx = SfxMgr::i()) sfx->stopMusics();
    disposeScreen();
    if (auto layout = std::move(m_layout)) {
        layout->removeFromParent();
        layout->dispose();
    }
    if (auto close = std::move(m_onClose)) close();
    // Calls the base version directly, since the work of closing is already done here.
    JITScreen::destroyScreen(false);
    PackLayout::stopFollowing(m_orientation);
    // Screens not opened after a won level end here and leave the rest of the display standing.
    if (!m_afterWonLevel) return;
    // No advertising service is installed in this build, so no interstitial comes between the level and the map.
    Zarrow& z = Zarrow::i();
    z.dispose();
    z.displayMap();
}

void BookLevelScreen::showLayout(std::shared_ptr<platform::Container> layout) {
    m_layout = std::move(layout);
    if (auto& holder = Zarrow::i().uiHolder()) holder->addChild(m_layout);
    PackLayout::follow(m_orientation, [this, alive = m_lifetime.token()](bool landscape) {
        // The layout is checked too, because closing moves it out before the orientation listener
        // is stopped.
        if (alive && m_layout) applyOrientation(landscape);
    });
}

void BookLevelScreen::applyOrientation(bool landscape) { turnWithDevice(*m_layout, landscape); }

void BookLevelScreen::turnWithDevice(platform::DisplayObject& layout, bool landscape) {
    if (landscape) {
        layout.setRotation(0);
        layout.setPosition(0, 0);
        return;
    }
    // Used when there is no engine or stage to ask.
    double width = 640;
    if (auto* engine = platform::DisplayEngine::current(); engine && engine->stage())
        width = engine->stage()->stageWidth();
    // The turn sends a local point (x, y) to (-y, x), which lies left of the stage, and the shift
    // by the width brings it back. At width 640, local (0, 0) lands at (640, 0) and (100, 50) at
    // (590, 100).
    layout.setRotation(std::numbers::pi / 2);
    layout.setPosition(width, 0);
}

} // namespace zarrow
