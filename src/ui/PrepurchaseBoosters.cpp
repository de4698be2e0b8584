/*
 * Runs one booster offer at a time inside the pregame's layout. purchase() records the booster and
 * either asks the store for its price or puts up the connection warning; the panel fades in once
 * the price arrives. Buy closes the panel and passes the booster, with a progress popup, to the
 * callback given at construction. disposeContents() must run while the helper still exists,
 * because it takes the listeners off through it.
 */
#include "ui/PrepurchaseBoosters.h"

#include "Zarrow.h"
#include "foundation/Locale.h"
#include "logic/PIOPayments.h"
#include "logic/StoreItem.h"
#include "gameplay/core/util/BoosterType.h"
#include "logic/LogicFacade.h"
#include "platform/display/Container.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Tween.h"
#include "ui/DualScreenHelper.h"
#include "ui/MessagePopup.h"
#include "ui/NoConnectionPopup.h"
#include "uiparser/FrameButton.h"

namespace zarrow {

namespace {
const std::string PRICE = PrepurchaseBoosters::POPUP + ".pregamePopupBoosterAmount_Label.scoreTxt_efct";
const std::string NAME_FIELD = PrepurchaseBoosters::POPUP + ".popupBoosterName_label.pregame_popup_buy_title_efct";
const std::string DESCRIPTION =
    PrepurchaseBoosters::POPUP + ".pregamePopupBoosterDescription_Label.pregame_popup_buy_boosterDescription";

std::shared_ptr<MessagePopup> connectionWarning() { return NoConnectionPopup::showFail(nullptr, nullptr); }
} // namespace

// Matches with equals() and not by address, and returns null for a booster other than these four.
// The Look objects are function statics, so the returned pointer stays valid.
const PrepurchaseBoosters::Look* PrepurchaseBoosters::lookOf(const BoosterType& type) {
    static const Look hammer{1, "pregame_popup_buy_verrant_efct", "pregame_popup_buy_verrantDescription"};
    static const Look machine{2, "pregame_popup_buy_pavina_efct", "pregame_popup_buy_pavinaDescription"};
    static const Look moves{3, "pregame_popup_buy_movesExtension_efct", "pregame_popup_buy_movesExtensionDescription"};
    static const Look time{4, "pregame_popup_buy_timeExtension_efct", "pregame_popup_buy_timeExtensionDescription"};
    if (type.equals(&BoosterType::HAMMER)) return &hammer;
    if (type.equals(&BoosterType::PAVINA_MACHINE)) return &machine;
    if (type.equals(&BoosterType::MOVES_POWERUP)) return &moves;
    if (type.equals(&BoosterType::TIME_POWERUP)) return &time;
    return nullptr;
}

PrepurchaseBoosters::PrepurchaseBoosters(DualScreenHelper& helper, BuyCallback buyCallback)
    : CMDScreen(NAME), m_helper(&helper), m_buy(std::move(buyCallback)) {
    setShown(false, false);
    // Both listeners capture this, so they hold a lifetime token and do nothing once the popup is
    // gone. They are kept in members because disposeContents() needs them again to unregister.
    auto guarded = [alive = m_lifetime.token()](auto fn) {
        return platform::EventListener([alive, fn](platform::Event&) {
            if (alive) fn();
        });
    };
    m_closeListener = guarded([this] { hide(); });
    m_buyListener = guarded([this] { onBuy(); });
    m_helper->visitEventListener(POPUP + ".closeBtn", FrameButton::CLICK, m_closeListener);
    m_helper->visitEventListener(POPUP + ".popupBuyBtn", FrameButton::CLICK, m_buyListener);
    const Locale& locale = Locale::i();
    m_helper->setText(POPUP + ".popupBuyBtn.pregame_popup_buy_label.pregame_popup_buy_efct",
                      locale.getString("pregame_popup_buy_efct", "Buy"));
    m_helper->setText(POPUP + ".pregamePopupAddBooster_Label.pregame_addBooster_efct",
                      locale.getString("pregame_addBooster_efct", "Add Boosters"));
}

PrepurchaseBoosters::~PrepurchaseBoosters() { disposeContents(); }

std::shared_ptr<MessagePopup> PrepurchaseBoosters::warning() const {
    auto popup = m_warning.lock();
    return popup && !popup->isDisposed() ? popup : nullptr;
}

void PrepurchaseBoosters::purchase(const BoosterType& type) {
    if (m_disposed) return;
    m_active = true;
    // The address is kept and read again when the price comes and on Buy, so the booster passed in
    // must outlive the offer, as a static such as BoosterType::HAMMER does.
    m_type = &type;
    if (!m_onStack) pushStackScreen();
    LogicFacade* facade = Zarrow::i().playerIO();
    if (facade && facade->connected()) fetchPrice();
    else showWarning();
}

void PrepurchaseBoosters::fetchPrice() {
    if (m_disposed || !m_type) return;
    LogicFacade* facade = Zarrow::i().playerIO();
    const StoreItem* item = StoreItem::getPowerup(*m_type);
    auto payments = facade ? facade->payments() : nullptr;
    if (!item || !payments) return;
    m_helper->setTouchable(POPUP, true);
    payments->getItemPriceStr(*item, [this, alive = m_lifetime.token()](const std::string& price) {
        if (alive && !m_disposed) onPrice(price);
    });
}

void PrepurchaseBoosters::onPrice(const std::string& price) {
    // An offer closed while its price was on its way stays closed.
    if (!m_active || !m_type) return;
    m_helper->setText(PRICE, price);
    setShown(true, true);
    if (const Look* look = lookOf(*m_type)) {
        m_helper->setFrame(POPUP + ".powerupsSelection", look->frame);
        m_helper->setText(NAME_FIELD, Locale::i().getString(look->nameKey, ""));
        m_helper->setText(DESCRIPTION, Locale::i().getString(look->descriptionKey, ""));
    }
}

void PrepurchaseBoosters::showWarning() {
    if (auto earlier = warning()) earlier->disposeContents();
    auto popup = connectionWarning();
    auto alive = m_lifetime.token();
    // Closing the warning is what starts the reconnection. Success goes on to the price and
    // failure puts the warning up again, so this can repeat until the connection is back or the
    // popup is disposed.
    popup->setCloseCallback([this, alive] {
        if (!alive || m_disposed) return;
        LogicFacade* facade = Zarrow::i().playerIO();
        if (!facade) return;
        facade->performReconnection(
            [this, alive] {
                if (alive && !m_disposed) fetchPrice();
            },
            [this, alive] {
                if (alive && !m_disposed) showWarning();
            });
    });
    m_warning = popup;
}

void PrepurchaseBoosters::onBuy() {
    if (m_disposed || !m_active || !m_type) return;
    LogicFacade* facade = Zarrow::i().playerIO();
    // The connection can drop between the price and the press. The offer then stays open, so Buy
    // can be pressed again.
    if (!facade || !facade->connected()) {
        connectionWarning();
        return;
    }
    auto popup = std::make_shared<MessagePopup>();
    popup->changeText(Locale::i().getString("performing.operation", "Performing operation..."));
    popup->setButtonState(false);
    popup->display();
    // The reference is to the booster itself and not to m_type, so it stays usable after hide().
    // The panel is closed before the callback runs, which therefore finds the offer inactive.
    const BoosterType& type = *m_type;
    hide();
    if (m_buy) m_buy(type, popup);
}

void PrepurchaseBoosters::hide() {
    if (m_disposed) return;
    // Clearing m_active makes onPrice() drop a price that is still being fetched.
    m_active = false;
    setShown(false, true);
    if (m_onStack) removeStackScreen();
}

void PrepurchaseBoosters::setShown(bool shown, bool fade) {
    m_helper->setTouchable(POPUP, shown);
    for (int32_t variant = 1; variant <= 2; ++variant) {
        auto part = m_helper->get(POPUP, variant);
        if (!part) continue;
        // A fade still running would go on changing the alpha: hiding 0.2 s into the 0.5 s fade-in
        // must drop that tween first.
        platform::Scheduler::i().removeTweens(part.get());
        if (fade) platform::Scheduler::i().tween(part, FADE)->fadeTo(shown ? 1 : 0);
        else part->setAlpha(shown ? 1 : 0);
    }
}

void PrepurchaseBoosters::onOrientationChange(bool) {
    if (m_disposed) return;
    // Drops a running fade and sets the end value at once: 1 while m_active holds, 0 otherwise.
    setShown(m_active, false);
}

void PrepurchaseBoosters::destroyScreen(bool fromBackKey) {
    CMDScreen::destroyScreen(fromBackKey);
    // The flag is cleared before hide(), so that hide() skips removeStackScreen() for a screen
    // that is already being destroyed.
    m_onStack = false;
    if (fromBackKey) hide();
}

void PrepurchaseBoosters::pushStackScreen() {
    CMDScreen::pushStackScreen();
    m_onStack = true;
}

void PrepurchaseBoosters::removeStackScreen() {
    CMDScreen::removeStackScreen();
    m_onStack = false;
}

void PrepurchaseBoosters::disposeContents() {
    if (m_disposed) return;
    // Set first, so a callback set off by the steps below finds the popup disposed, and the
    // destructor's call does nothing after an explicit one.
    m_disposed = true;
    if (auto popup = warning()) {
        // The close callback would start a reconnection, so it is taken off before the warning is
        // disposed.
        popup->setCloseCallback(nullptr);
        popup->disposeContents();
    }
    if (m_helper) {
        m_helper->visitRemoveEventListener(POPUP + ".closeBtn", FrameButton::CLICK, m_closeListener);
        m_helper->visitRemoveEventListener(POPUP + ".popupBuyBtn", FrameButton::CLICK, m_buyListener);
    }
    m_helper = nullptr;
    removeStackScreen();
}

} // namespace zarrow
