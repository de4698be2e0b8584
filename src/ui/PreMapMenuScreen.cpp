/*
 * Builds the start menu from a preloaded layout and picture, wires its buttons and hands control
 * on through a single stored callback. Play and Connect both start an attempt and a repeating
 * answer check, and the attempt ends either in continueOn() or in restored buttons. The flags
 * m_playing and m_connecting block repeated presses, while m_answered tells the check that it may
 * stop. Delayed and asynchronous callbacks test a lifetime token before touching the screen,
 * because they can arrive after it is gone.
 */
#include "ui/PreMapMenuScreen.h"

#include "Constants.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "foundation/Time.h"
#include "logic/LogicFacade.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "platform/device/LoaderQueue.h"
#include "platform/display/Container.h"
#include "platform/display/Scheduler.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "services/MobileUtils.h"
#include "services/ZarrowAdsManager.h"
#include "ui/MessagePopup.h"
#include "ui/NoConnectionPopup.h"
#include "ui/StackScreens.h"
#include "uiparser/ClipParser.h"
#include "uiparser/FrameButton.h"
#include "uiparser/LayoutDescriptor.h"
#include "util/PlatformUtils.h"
#include "util/URLMonitor.h"

#include <iostream>

namespace zarrow {

namespace {
std::shared_ptr<PlatformFacade> platformFacade() { return PlatformFacade::of(Zarrow::i().playerIO()); }
} // namespace

PreMapMenuScreen::PreMapMenuScreen(std::function<void()> onContinue)
    : JITScreen(NAME), m_onContinue(std::move(onContinue)) {}

PreMapMenuScreen::~PreMapMenuScreen() { disposeContents(); }

// The two names given here are the keys under which onAssetsLoaded() looks the items up, so both
// places must use the same constants.
void PreMapMenuScreen::QueueInitializationAssets(platform::LoaderQueue& queue) {
    const std::string dir = "content/v" + Constants::VERSION + "/atlas/[PLATFORM]/";
    queue.append(platform::LoaderKind::Bytes, PlatformUtils::expand(dir + "PreMapMenu.sym"), SYM_NAME);
    queue.append(platform::LoaderKind::Image, PlatformUtils::expand(dir + "PreMapMenu.png"), ATLAS_NAME);
}

void PreMapMenuScreen::onAssetsLoaded() {
    const platform::LoaderItem* sym = platform::LoaderQueue::findLoaded(SYM_NAME);
    const platform::LoaderItem* image = platform::LoaderQueue::findLoaded(ATLAS_NAME);
    try {
        // Missing assets are thrown into the same catch as parse errors, so each failure in
        // building the menu ends in one place.
        if (!sym || !image || !sym->content()->bytes || !image->content()->image)
            throw std::runtime_error("PreMapMenu.sym: the layout or its picture is not loaded");
        m_descriptor = LayoutDescriptor::read(*sym->content()->bytes, sym->url(), LayoutDescriptor::Kind::Symbol);
        m_texture = platform::Texture::fromBitmap(*image->content()->image);
        // The first entry of "atlases" describes the regions of the picture, and "pos" holds the
        // display tree that is built from them.
        m_atlas = std::make_shared<platform::TextureAtlas>(m_texture, m_descriptor["atlases"].at(0).get<std::string>(),
                                                           sym->url());
        auto tree = ClipParser::parseFromObject(m_descriptor["pos"], m_atlas.get());
        if (!tree || !tree->asContainer()) throw std::runtime_error(sym->url() + ": the layout is not a group");
        m_layout = std::static_pointer_cast<platform::Container>(tree);
    } catch (const std::exception& e) {
        // Without its menu the player goes straight on.
        std::cerr << "zarrow: start menu: " << e.what() << "\n";
        continueOn(false);
        return;
    }
    if (auto& holder = Zarrow::i().loadingHolder()) holder->addChild(m_layout);
    auto button = [this](const char* name) {
        return std::dynamic_pointer_cast<FrameButton>(ClipParser::getChildByPath(*m_layout, name));
    };
    m_playBtn = button("playBtn");
    m_connectBtn = button("connectBtn");
    m_moreGamesBtn = button("moreGamesBtn");
    if (auto field = std::dynamic_pointer_cast<platform::TextField>(
            ClipParser::getChildByPath(*m_layout, "loadingConnect_label.text_efct"))) {
        field->setText(Locale::i().getString(CONNECTING_KEY, CONNECTING_TEXT));
    }
    // A button the layout lacks is skipped and its slot stays empty. The slot is kept because
    // disposeContents() needs the same listener to remove it.
    auto listen = [this](const std::shared_ptr<FrameButton>& b, platform::EventListener& slot, void (PreMapMenuScreen::*fn)()) {
        if (!b) return;
        slot = b->addEventListener(FrameButton::CLICK, [this, fn, alive = m_lifetime.token()](platform::Event&) {
            if (alive) (this->*fn)();
        });
    };
    listen(m_playBtn, m_playListener, &PreMapMenuScreen::onPlay);
    listen(m_connectBtn, m_connectListener, &PreMapMenuScreen::onConnect);
    listen(m_moreGamesBtn, m_moreListener, &PreMapMenuScreen::onMoreGames);
    // A player who connected before sees no Connect button or label, since Play then connects by
    // itself.
    const bool connectedBefore = platformFacade()->connectAtInitialization();
    if (m_connectBtn) m_connectBtn->setVisible(!connectedBefore);
    if (auto text = ClipParser::getChildByPath(*m_layout, "loadingConnect_label")) text->setVisible(!connectedBefore);
    if (m_moreGamesBtn) {
        // More Games takes over the height of Connect, which is hidden whenever More Games is
        // shown here.
        if (m_connectBtn) m_moreGamesBtn->setPosition(m_moreGamesBtn->x(), m_connectBtn->y());
        // Never on Android.
        m_moreGamesBtn->setVisible(connectedBefore && !MobileUtils::isPlatformAndroid());
    }
    m_orientationListener = RotationManager::makeListener([this](bool landscape) { place(landscape); });
    if (RotationManager* rotation = Zarrow::i().rotationManager()) {
        rotation->addListener(m_orientationListener);
        rotation->adviceOrientation(*m_orientationListener);
    } else {
        // Without a rotation manager nobody reports an orientation, so the landscape position is
        // used.
        place(true);
    }
    StackScreens::i().clearStackScreens();
}

void PreMapMenuScreen::onPlay() {
    // Stays set until restoreButtons(), so further presses during an attempt do nothing.
    if (m_playing) return;
    m_playing = true;
    if (m_playBtn) m_playBtn->setVisible(false);
    if (m_connectBtn) m_connectBtn->setEnabled(false);
    m_answered = false;
    startAnswerCheck();
    auto facade = platformFacade();
    if (facade->connectAtInitialization()) {
        auto answered = [this, alive = m_lifetime.token()] {
            if (alive) continueOn(true);
        };
        // All three outcomes go on, even an error: the player asked to play, and a failed
        // connection must not hold them at the menu. onConnectTested() treats the error
        // differently and gives the buttons back.
        facade->connectToPlatform(answered, answered, [answered](const std::string&) { answered(); });
        return;
    }
    // Without an earlier connection there is nothing to wait for, and the game goes on after 0.2
    // seconds.
    platform::Scheduler::i().delayCall(
        [this, alive = m_lifetime.token()] {
            if (alive) continueOn(false);
        },
        PLAY_DELAY);
}

void PreMapMenuScreen::onConnect() {
    if (m_connecting) return;
    m_connecting = true;
    // The connection is tested first, and the buttons change only once the test passes. A failed
    // test shows the notice and frees m_connecting so that the player can try again.
    URLMonitor::i().testConnection(
        [this, alive = m_lifetime.token()] {
            if (alive) onConnectTested();
        },
        [this, alive = m_lifetime.token()] {
            if (!alive) return;
            NoConnectionPopup::showFailNotice();
            endAttemptFailed();
        },
        CONNECT_TIMEOUT);
}

void PreMapMenuScreen::onConnectTested() {
    if (m_connectBtn) m_connectBtn->setVisible(false);
    if (m_playBtn) m_playBtn->setEnabled(false);
    // Reset before the check starts, or an answer left from an earlier attempt would restore the
    // buttons while this one is still running.
    m_answered = false;
    startAnswerCheck();
    auto answered = [this, alive = m_lifetime.token()] {
        if (alive) continueOn(true);
    };
    platformFacade()->connectToPlatform(answered, answered, [this, alive = m_lifetime.token()](const std::string&) {
        if (alive) endAttemptFailed();
    });
}

void PreMapMenuScreen::onMoreGames() {
    if (ZarrowAdsManager* ads = Zarrow::i().adsManager()) ads->showMoreAppPage();
}

void PreMapMenuScreen::endAttemptFailed() {
    // Marks the attempt as over, so a check still scheduled finds an answer and does not schedule
    // another.
    m_answered = true;
    restoreButtons();
}

void PreMapMenuScreen::restoreButtons() {
    m_playing = false;
    m_connecting = false;
    if (m_playBtn) {
        m_playBtn->setVisible(true);
        m_playBtn->setEnabled(true);
    }
    if (m_connectBtn) {
        // Asks for the present state rather than the one at startup: once connected, Connect stays
        // hidden and disabled.
        const bool connected = platformFacade()->ConnectedToSocialPlatform();
        m_connectBtn->setVisible(!connected);
        m_connectBtn->setEnabled(!connected);
    }
}

void PreMapMenuScreen::startAnswerCheck() {
    platform::Scheduler::i().delayCall(
        [this, alive = m_lifetime.token()] {
            if (alive) answerCheck();
        },
        ANSWER_CHECK);
}

void PreMapMenuScreen::answerCheck() {
    // A layout that has left the display ends the repetition. While it is shown, the check runs
    // again every 5 seconds until an answer is in: with an answer after 7 seconds, the check at 5
    // schedules another and the one at 10 restores the buttons.
    if (!m_layout || !m_layout->parent()) return;
    if (m_answered) {
        restoreButtons();
        return;
    }
    startAnswerCheck();
}

void PreMapMenuScreen::continueOn(bool answered) {
    if (answered) m_answered = true;
    // The callback is taken out of the member before it runs, so a second answer finds nothing to
    // call. No member is used after the call, which lets the callback dispose of this screen.
    auto fn = std::move(m_onContinue);
    m_onContinue = nullptr;
    if (fn) fn();
}

void PreMapMenuScreen::place(bool landscape) {
    if (!m_layout) return;
    // Every Android device counts as wide screen.
    if (landscape) m_layout->setPosition(0, -100);
    else m_layout->setPosition(-246, 128);
}

// The destructor calls this too, so it can run twice. The layout and the texture are moved out of
// their members first, and a second run skips them.
void PreMapMenuScreen::disposeContents() {
    removeStackScreen();
    if (m_orientationListener) {
        if (RotationManager* rotation = Zarrow::i().rotationManager()) rotation->removeListener(m_orientationListener);
    }
    if (m_playBtn) m_playBtn->removeEventListener(FrameButton::CLICK, m_playListener);
    if (m_connectBtn) m_connectBtn->removeEventListener(FrameButton::CLICK, m_connectListener);
    if (m_moreGamesBtn) m_moreGamesBtn->removeEventListener(FrameButton::CLICK, m_moreListener);
    // The layout goes before the atlas and the texture, because its pictures are built from them.
    if (auto layout = std::move(m_layout)) layout->removeFromParent(true);
    m_atlas.reset();
    if (auto texture = std::move(m_texture)) texture->dispose();
    // An answer that arrives after disposal but before destruction then continues nothing.
    m_onContinue = nullptr;
}

} // namespace zarrow
