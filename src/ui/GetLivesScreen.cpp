/*
 * Opens, runs and closes the out-of-lives screen. The static display stores the opener's callbacks
 * in the shared state and asks the store for a price; the answer creates the screen,
 * onAssetsLoaded builds its layout, and the main buttons work once the fade-in has ended. A
 * purchase counts only when a stats event differs from the snapshot taken before it, while a
 * request to friends ends with the server's answer. An open screen is torn down in closeNow,
 * usually after fadeOut, and the shared callbacks still in place are answered there. Callbacks
 * that can outlive the screen hold a weak pointer or a lifetime token.
 */
#include "ui/GetLivesScreen.h"

#include "AccoladesHandler.h"
#include "BasicController.h"
#include "Constants.h"
#include "Zarrow.h"
#include "foundation/Locale.h"
#include "logic/PIOPayments.h"
#include "logic/StoreItem.h"
#include "gameplay/core/View/Board/Layers.h"
#include "loading/AtlasPack.h"
#include "logic/LogicFacade.h"
#include "logic/StatsVO.h"
#include "logic/concrete/platform/PlatformFacade.h"
#include "platform/core/ResetRegistry.h"
#include "platform/display/Container.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Tween.h"
#include "services/MobileUtils.h"
#include "services/ZarrowTracker.h"
#include "ui/DualScreenHelper.h"
#include "ui/Map/MapScreenEvent.h"
#include "ui/MessagePopup.h"
#include "ui/NoConnectionPopup.h"
#include "ui/PackLayout.h"
#include "ui/Map/MapScreen.h"
#include "ui/UIFacade.h"
#include "ui/UILayers.h"
#include "uiparser/FrameButton.h"
#include "util/URLMonitor.h"

#include <iostream>

namespace zarrow {

namespace {
// One out-of-lives screen at a time: what its last opener asked for, and whether one is opening or open.
struct Shared {
    // Copied into the screen only when its assets have loaded, so a second display before then can
    // still change the pack and the host.
    bool inGame = false;
    // Gets true after a confirmed purchase and false when the visit ends without one; disposeOpen
    // drops it unanswered.
    GetLivesScreen::BuyCallback onBuy;
    std::function<void()> onClose;
    std::weak_ptr<MessagePopup> priceConnection;
    // Goes up before the price is asked for, well before current is set, and is down while the
    // price notice waits for the player.
    bool displaying = false;
    // Not an owner: the screen holds itself through m_self, and closeNow or the destructor clears
    // this pointer if it still names that screen.
    GetLivesScreen* current = nullptr;
};
Shared& shared() {
    static Shared state;
    return state;
}
// An open screen holds itself until it closes: the reset closes it, or it outlives the run.
const bool registered = platform::ResetRegistry::add(
    "GetLivesScreen",
    [] {
        // The screen is closed while the state still names it. With the state cleared first,
        // current would be null and the screen would go on holding itself.
        GetLivesScreen::disposeOpen();
        shared() = Shared();
    },
    platform::ResetRegistry::GAME);

} // namespace

bool GetLivesScreen::isDisplaying() { return shared().displaying; }
GetLivesScreen* GetLivesScreen::current() { return shared().current; }

void GetLivesScreen::disposeOpen() {
    Shared& s = shared();
    // Dropped before the close, because closeNow calls whatever callbacks it finds.
    s.onBuy = nullptr;
    s.onClose = nullptr;
    if (s.current) s.current->closeNow();
}
std::shared_ptr<MessagePopup> GetLivesScreen::priceConnectionPopup() { return MessagePopup::stillOpen(shared().priceConnection); }

// During a visit a second call only replaces the arguments, and the earlier opener's callbacks go
// unanswered. While the price notice is up the flag is down, so a call then starts a new opening.
void GetLivesScreen::display(bool inGame, BuyCallback onBuySuccess, std::function<void()> onClose) {
    Shared& s = shared();
    s.inGame = inGame;
    s.onBuy = std::move(onBuySuccess);
    s.onClose = std::move(onClose);
    if (s.displaying) return;
    s.displaying = true;
    LogicFacade* facade = Zarrow::i().playerIO();
    if (facade && facade->connected()) requestPrice();
    else showPriceConnectionPopup();
}

// Reached from display and from a successful reconnection. A facade without payments ends in the
// same notice as a missing connection.
void GetLivesScreen::requestPrice() {
    LogicFacade* facade = Zarrow::i().playerIO();
    auto payments = facade ? facade->payments() : nullptr;
    if (!payments) {
        showPriceConnectionPopup();
        return;
    }
    shared().displaying = true;
    payments->getItemPriceStr(StoreItem::LIVES, [](const std::string& price) {
        // A price for an opening that ended meanwhile opens nothing.
        if (!shared().displaying || shared().current) return;
        // This pointer goes at the end of the callback; the copy that loadAndDisplay puts in
        // m_self keeps the screen alive.
        auto screen = std::make_shared<GetLivesScreen>(price);
        screen->loadAndDisplay(false, false);
    });
}

void GetLivesScreen::showPriceConnectionPopup() {
    Shared& s = shared();
    MessagePopup::dismissQuietly(MessagePopup::stillOpen(s.priceConnection));
    // No screen opens: the flag says so, and the notice's end counts as the visit's close for its opener.
    s.displaying = false;
    // Captures nothing and reads the shared state when it runs, so it answers the callbacks of the
    // latest display. The close is told before the purchase result, the reverse of closeNow's
    // order.
    auto endVisit = [] {
        if (auto closed = std::move(shared().onClose)) closed();
        if (auto bought = std::move(shared().onBuy)) bought(false);
    };
    s.priceConnection = NoConnectionPopup::showFail(
        [endVisit] {
            LogicFacade* io = Zarrow::i().playerIO();
            if (!io) {
                endVisit();
                return;
            }
            // Retry resumes the visit: with the flag up again, a display made during the
            // reconnection only replaces the arguments. Success goes on to the price, failure to a
            // new notice.
            shared().displaying = true;
            io->performReconnection([] { requestPrice(); }, [] { showPriceConnectionPopup(); });
        },
        endVisit);
}

GetLivesScreen::GetLivesScreen(std::string price) : JITScreen(NAME), m_price(std::move(price)) {}

// Another screen may be current by now, so only a pointer to this one is cleared.
GetLivesScreen::~GetLivesScreen() {
    if (shared().current == this) shared().current = nullptr;
}

std::shared_ptr<MessagePopup> GetLivesScreen::purchaseConnectionPopup() const { return MessagePopup::stillOpen(m_purchaseConnection); }

// Works once per screen: one that is closed or already holds itself ignores the call. The screen
// must already belong to a shared_ptr, or shared_from_this throws. The hold and the current
// pointer are set before loading starts, so that closeNow finds them if the layout cannot be
// built.
void GetLivesScreen::loadAndDisplay(bool showLoading, bool hideLoadingOnComplete) {
    if (m_disposed || m_self) return;
    m_self = shared_from_this();
    shared().current = this;
    JITScreen::loadAndDisplay(showLoading, hideLoadingOnComplete);
}

void GetLivesScreen::onAssetsLoaded() {
    // A screen closed while its assets were loading builds nothing.
    if (m_disposed) return;
    m_inGame = shared().inGame;
    Layers* level = m_inGame ? Layers::current() : nullptr;
    // m_inGame picks the atlas pack and the layout file together, even when no current level is
    // found for the host.
    AtlasPack& pack = m_inGame ? static_cast<AtlasPack&>(GameAtlasPack::i()) : MapAtlasPack::i();
    try {
        m_layout = PackLayout::build(pack, SYMBOL, m_inGame ? "ZRWui.swfpck" : "ZRWmap.swfpck");
    } catch (const std::exception& e) {
        std::cerr << "zarrow: out-of-lives screen: " << e.what() << "\n";
        // Closing here answers both callbacks and lowers the flag, so a failed layout does not
        // block the next opening.
        closeNow();
        return;
    }
    m_layout->setAlpha(0);
    m_helper = std::make_unique<DualScreenHelper>(m_layout, true);
    // The level's own layer comes first, then the lives layer of the current UILayers, and the
    // general UI holder when neither exists.
    platform::Container* host = nullptr;
    if (level) host = &level->ingameUI();
    else if (UILayers* layers = UILayers::current()) host = layers->addLives().get();
    else host = Zarrow::i().uiHolder().get();
    if (host) {
        // A bought refill may replay the level, which drops its layers while this screen still fades out: the
        // host is kept until the layout has left it.
        m_host = std::static_pointer_cast<platform::Container>(host->shared_from_this());
        m_host->addChild(m_layout);
    }

    const Locale& locale = Locale::i();
    m_helper->setText("livesPrice_efct.buyAmountText_efct", m_price);
    m_helper->setText("buyCharge_efct.BuychargeText_efct", locale.getString("BuychargeText_efct", ""));
    m_helper->setText("askBtn.askfriends_efct.askFriends_text_efct",
                      locale.getString("askFriends_text_efct", "Ask your friends"));
    if (MobileUtils::isMobile()) {
        // The login prompt shows only while no social platform is connected. Its button is wired
        // at once, whereas the cross, buy and ask wait for the end of the fade-in.
        m_helper->setVisible("facebookPopup", !PlatformFacade::of(Zarrow::i().playerIO())->ConnectedToSocialPlatform());
        m_connectListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event&) {
            if (alive) logIn();
        });
        m_helper->visitEventListener("facebookPopup.connectBtn", FrameButton::CLICK, m_connectListener);
    }
    auto tween = platform::Scheduler::i().tween(m_layout, FADE_IN);
    // The buttons come with the end of the fade-in, so a click on a half-visible screen does
    // nothing; a close begun meanwhile leaves them unattached.
    tween->fadeTo(1).onComplete([this, alive = m_lifetime.token()] {
        if (alive && !m_closing && !m_disposed) attachButtons();
    });
    PackLayout::follow(m_orientationListener, [this](bool landscape) {
        if (m_helper) m_helper->setOrientation(landscape);
    });
}

// A second call does nothing, which keeps each button at one listener.
void GetLivesScreen::attachButtons() {
    if (m_attached || !m_helper) return;
    m_attached = true;
    // Wraps an action without arguments in a listener. The actions capture a raw this, so the
    // token is tested before each run.
    auto guarded = [alive = m_lifetime.token()](auto fn) {
        return platform::EventListener([alive, fn](platform::Event&) {
            if (alive) fn();
        });
    };
    m_crossListener = guarded([this] { fadeOut(); });
    m_buyListener = guarded([this] { buy(); });
    m_askListener = guarded([this] { ask(); });
    m_helper->visitEventListener("xBtn", FrameButton::CLICK, m_crossListener);
    m_helper->visitEventListener("BuyMoreLivesBtn", FrameButton::CLICK, m_buyListener);
    m_helper->visitEventListener("askBtn", FrameButton::CLICK, m_askListener);
}

// One popup carries the successive messages: "Making Request..." without buttons becomes
// "Operation Complete!" with them in the same window. A new popup is made only when there is none
// or the last one has been disposed. Buttons are off while an answer is awaited and on for a final
// message.
void GetLivesScreen::setConfirmation(const std::string& key, const std::string& fallback, bool buttons) {
    if (!m_confirmation || m_confirmation->isDisposed()) {
        m_confirmation = std::make_shared<MessagePopup>();
        m_confirmation->changeText(Locale::i().getString(key, fallback));
        m_confirmation->display();
    } else {
        m_confirmation->changeText(Locale::i().getString(key, fallback));
    }
    m_confirmation->setButtonState(buttons);
    m_confirmation->setButtonVisibility(buttons);
}

// Comes from the buy button and again from a successful reconnection, so each check is made anew
// on every try.
void GetLivesScreen::buy() {
    if (m_disposed || m_closing) return;
    LogicFacade* facade = Zarrow::i().playerIO();
    auto payments = facade ? facade->payments() : nullptr;
    if (!facade || !facade->connected() || !payments) {
        showPurchaseConnectionPopup();
        return;
    }
    setConfirmation("making_request", "Making Request...", false);
    // Taken before the order goes out: onStats compares later stats with this state, and a
    // snapshot taken afterwards could already contain the bought lives.
    AccoladesHandler::getInstance().initSnapshot(StoreItem::LIVES.id());
    // Listening first: a store that fails at once stops it again, and no stats read after that counts as a
    // purchase.
    if (!m_statsListener && !m_disposed) {
        // A second press while one purchase is awaited keeps the listener already there. The
        // pointer form of any_cast gives null for another type instead of throwing, so an event
        // without stats is passed over.
        m_statsListener = platform::EventListener([this, alive = m_lifetime.token()](platform::Event& e) {
            if (!alive) return;
            auto* event = dynamic_cast<MapScreenEvent*>(&e);
            if (event && !event->params().empty()) {
                if (const auto* stats = std::any_cast<StatsVO>(&event->params()[0])) onStats(*stats);
            }
        });
        BasicController::getInstance().addEventListener(MapScreenEvent::STATS_UPDATED, m_statsListener);
    }
    // The store may answer after the close; a strong pointer in its callbacks would keep the
    // closed screen alive until then.
    auto weak = std::weak_ptr<GetLivesScreen>(shared_from_this());
    payments->buyItem(
        StoreItem::LIVES,
        [weak] {
            // The store's success is not yet counted as a purchase: it only fetches the stats, and
            // the opener hears true once onStats sees a change.
            if (auto self = weak.lock()) self->rereadStats();
        },
        [weak] {
            if (auto self = weak.lock()) self->onPurchaseFailed();
        });
}

// Retry reconnects and starts buy from the beginning; a failed reconnection shows a fresh notice.
// The second action is null because cancelling leaves the player on the open screen.
void GetLivesScreen::showPurchaseConnectionPopup() {
    MessagePopup::dismissQuietly(purchaseConnectionPopup());
    // The screen stays open behind the notice, and so does its flag.
    auto weak = std::weak_ptr<GetLivesScreen>(shared_from_this());
    m_purchaseConnection = NoConnectionPopup::showFail(
        [weak] {
            LogicFacade* io = Zarrow::i().playerIO();
            if (!io || !weak.lock()) return;
            io->performReconnection(
                [weak] {
                    if (auto self = weak.lock(); self && !self->m_disposed) self->buy();
                },
                [weak] {
                    if (auto self = weak.lock(); self && !self->m_disposed) self->showPurchaseConnectionPopup();
                });
        },
        nullptr);
}

void GetLivesScreen::rereadStats() {
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade || m_disposed) return;
    // The answer only sets the life total and captures nothing of the screen, so it may arrive
    // after the close. Judging the purchase is left to onStats.
    facade->getStats(Zarrow::i().book(), [](const StatsVO& stats) { Zarrow::i().setTotalLifes(stats.hearts()); });
}

void GetLivesScreen::onStats(const StatsVO& stats) {
    // With no listener the purchase has already been settled as complete, failed or pending, and
    // later stats must not settle it again.
    if (m_disposed || !m_statsListener) return;
    Zarrow::i().setTotalLifes(stats.hearts());
    auto weak = std::weak_ptr<GetLivesScreen>(shared_from_this());
    // The first callback asks the server for stats again; the second ends the wait with the
    // pending message and leaves the screen open. A false result means no change yet, so the
    // listener stays for the next event.
    const bool changed = AccoladesHandler::getInstance().compareSnapshot(
        [weak] {
            if (auto self = weak.lock()) self->rereadStats();
        },
        m_confirmation,
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            self->stopListening();
            self->setConfirmation("purchase.pending", "Your purchase is on its way: it will show in your stock shortly.", true);
        });
    if (!changed) return;
    // Stopped before the opener is told, so a further stats event cannot report the same purchase
    // twice.
    stopListening();
    setConfirmation("operation.complete", "Operation Complete!", true);
    if (UIFacade* ui = Zarrow::i().uiFacade(); ui && ui->mapScreen()) ui->mapScreen()->refreshHearts(true);
    // Taken out of the shared state before the call: closeNow, at the end of the fade, answers
    // false to a callback still found there.
    if (auto bought = std::move(shared().onBuy)) bought(true);
    fadeOut();
}

// The screen stays open and the opener is not told yet; the false answer waits for closeNow, since
// another try may still succeed.
void GetLivesScreen::onPurchaseFailed() {
    if (m_disposed) return;
    // A failed purchase is over: its check no longer polls the server. Buy may be pressed again.
    AccoladesHandler::getInstance().cancel();
    stopListening();
    setConfirmation("operation.cancelled", "Operation Cancelled!", true);
}

void GetLivesScreen::ask() {
    if (m_disposed || m_closing) return;
    const Locale& locale = Locale::i();
    auto weak = std::weak_ptr<GetLivesScreen>(shared_from_this());
    PlatformFacade::of(Zarrow::i().playerIO())
        ->performRequest(locale.getString("getLivesRequestTitle", "Get Lifes"),
                         locale.getString("getLivesRequestCaption", "Get Lifes"), Constants::GAME_URL(),
                         locale.getString("getLivesRequestMessage", "Request a life from a friend"), std::nullopt,
                         std::nullopt, std::nullopt,
                         [weak](const std::optional<std::vector<std::string>>& recipients) {
                             auto self = weak.lock();
                             // A missing recipient list is treated as an empty one, which closes
                             // the screen.
                             if (self && !self->m_disposed) self->onRecipients(recipients.value_or(std::vector<std::string>{}));
                         },
                         nullptr);
}

void GetLivesScreen::onRecipients(const std::vector<std::string>& recipients) {
    if (recipients.empty()) {
        fadeOut();
        return;
    }
    setConfirmation("making_request", "Making Request...", false);
    auto platformFacade = PlatformFacade::of(Zarrow::i().playerIO());
    if (platformFacade->ConnectedToSocialPlatform()) {
        // Sent alongside the request with empty callbacks: neither outcome changes what the player
        // sees.
        platformFacade->openGraph(std::make_shared<OGEventAskFriend>(OGEventAskFriend::SEND_ME_LIVES), [] {}, [] {});
    }
    ZarrowTracker::instance().onLifeRequested(static_cast<int32_t>(recipients.size()));
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    auto weak = std::weak_ptr<GetLivesScreen>(shared_from_this());
    facade->requestLives(recipients, [weak] {
        auto self = weak.lock();
        if (!self || self->m_disposed) return;
        self->setConfirmation("request_made", "Your request has been sent.", true);
        // A request is not a purchase, so the close that follows answers false to the buy
        // callback.
        self->fadeOut();
    });
}

void GetLivesScreen::logIn() {
    if (m_disposed || m_closing) return;
    if (!URLMonitor::i().isConnected()) {
        NoConnectionPopup::showFailNotice();
        return;
    }
    // One login at a time: a second press is ignored until one of the three outcomes below clears
    // the flag.
    if (m_connecting) return;
    m_connecting = true;
    auto alive = m_lifetime.token();
    auto done = [this, alive] {
        if (alive) m_connecting = false;
    };
    PlatformFacade::of(Zarrow::i().playerIO())
        ->connectToPlatform(
            [this, alive] {
                if (!alive) return;
                m_connecting = false;
                if (m_helper) m_helper->setVisible("facebookPopup", false);
            },
            done,
            [done](const std::string& error) {
                done();
                // Reported even if the screen has gone; only the flag needs it alive.
                Zarrow::i().onError(error);
            });
}

// Emptying the member matters as much as the removal: it lets the next buy register again and
// makes onStats ignore late calls.
void GetLivesScreen::stopListening() {
    if (!m_statsListener) return;
    BasicController::getInstance().removeEventListener(MapScreenEvent::STATS_UPDATED, m_statsListener);
    m_statsListener = platform::EventListener();
}

// From here m_closing turns away buy, ask, login and a second fade. A screen whose layout is not
// built yet, as when the back key comes during loading, has nothing to fade and closes at once.
void GetLivesScreen::fadeOut() {
    if (m_disposed || m_closing) return;
    m_closing = true;
    if (!m_layout) {
        closeNow();
        return;
    }
    // A fade-in still running would pull the alpha the other way.
    platform::Scheduler::i().removeTweens(m_layout.get());
    auto tween = platform::Scheduler::i().tween(m_layout, FADE_OUT);
    tween->fadeTo(0).onComplete([this, alive = m_lifetime.token()] {
        if (alive) closeNow();
    });
}

// The back key gets the same fade as the cross. With false only the base's part runs; closeNow
// calls the base directly.
void GetLivesScreen::destroyScreen(bool fromBackKey) {
    JITScreen::destroyScreen(fromBackKey);
    if (fromBackKey) fadeOut();
}

// Reached from the end of the fade, a failed layout and disposeOpen. The flag is set first, so a
// callback below that leads back here finds the work taken.
void GetLivesScreen::closeNow() {
    if (m_disposed) return;
    m_disposed = true;
    m_closing = true;
    // m_self may be the last owner, and releasing it directly would destroy the screen in the
    // middle of this method.
    auto keep = std::move(m_self);
    Shared& s = shared();
    if (s.current == this) s.current = nullptr;
    if (auto bought = std::move(s.onBuy)) bought(false);
    MessagePopup::dismissQuietly(std::move(m_confirmation));
    MessagePopup::dismissQuietly(purchaseConnectionPopup());
    MessagePopup::dismissQuietly(MessagePopup::stillOpen(s.priceConnection));
    PackLayout::stopFollowing(m_orientationListener);
    // Moved out first, so layout() is already null during the teardown; the tweens go before the
    // dispose so that none runs on a disposed layout.
    if (auto layout = std::move(m_layout)) {
        platform::Scheduler::i().removeTweens(layout.get());
        layout->removeFromParent();
        layout->dispose();
    }
    m_host.reset();
    if (auto helper = std::move(m_helper)) helper->dispose();
    if (auto closed = std::move(s.onClose)) closed();
    // Lowered after both callbacks, so isDisplaying is still true while the opener is being told.
    s.displaying = false;
    JITScreen::destroyScreen(false);
    stopListening();
}

} // namespace zarrow
