/*
 * Owns the HUD and creates the popups asked for over it. A purchase request is remembered in
 * m_type, then either opens at once or waits behind a connection message whose retry leads to
 * openPurchase or back to the message. The reconnection callbacks are tied to m_lifetime.
 */
#include "gameplay/core/View/UI/HUD/GUIView.h"

#include "Zarrow.h"
#include "gameplay/core/View/UI/HUD/ExitToMapView.h"
#include "gameplay/core/View/UI/HUD/HudView.h"
#include "gameplay/core/View/UI/HUD/PurchasePopup.h"
#include "gameplay/core/View/UI/HUD/RestartView.h"
#include "logic/LogicFacade.h"
#include "ui/MessagePopup.h"
#include "ui/NoConnectionPopup.h"

namespace zarrow {

GUIView::GUIView() : m_hud(std::make_unique<HudView>()) {}

GUIView::~GUIView() {
    dispose();
    // Ended before the message goes, so a pending reconnection can no longer reach this object.
    m_lifetime.reset();
    if (m_message) m_message->disposeContents();
}

void GUIView::openPurchasePopup(const BoosterType& type, int32_t) {
    // Kept by address, since the purchase may open later, after a reconnection; the type must
    // outlive that wait.
    m_type = &type;
    if (m_purchase) {
        m_purchase->disposeContents();
        m_purchase.reset();
    }
    LogicFacade* facade = Zarrow::i().playerIO();
    if (facade && facade->connected()) openPurchase();
    else showConnectionFailure();
}

void GUIView::openPurchase() {
    // A reconnection can succeed after dispose, which leaves m_lifetime running, so m_disposed is
    // tested here.
    if (!m_type || m_disposed) return;
    m_purchase = std::make_unique<PurchasePopup>(*m_type);
    m_purchase->loadAndDisplay(false, false);
}

void GUIView::showConnectionFailure() {
    if (m_message) m_message->disposeContents();
    m_message = NoConnectionPopup::showFail(
        [this, alive = m_lifetime.token()] {
            if (!alive) return;
            LogicFacade* facade = Zarrow::i().playerIO();
            if (!facade) return;
            // A failed attempt runs showConnectionFailure again, which replaces the old message,
            // so the player can keep retrying.
            facade->performReconnection(m_lifetime.guard(std::function<void()>([this] { openPurchase(); })),
                                        m_lifetime.guard(std::function<void()>([this] { showConnectionFailure(); })));
        },
        nullptr);
}

void GUIView::openRestartPopup() {
    // Popups that have closed are forgotten; each request makes a new one.
    std::erase_if(m_restart, [](const std::unique_ptr<RestartView>& r) { return r->closed(); });
    m_restart.push_back(std::make_unique<RestartView>());
    m_restart.back()->loadAndDisplay(false, false);
}

void GUIView::openExitPopup() {
    // The old popup is taken down before the new one is built; the assignment alone would destroy
    // it afterwards.
    if (m_exit) m_exit->disposeContents();
    m_exit = std::make_unique<ExitToMapView>();
    m_exit->loadAndDisplay(false, false);
}

void GUIView::hideBoostersUsageHelpers() {
    if (m_hud) m_hud->hideBoostersUsageHelpers();
}

void GUIView::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    if (m_purchase) {
        m_purchase->disposeContents();
        m_purchase.reset();
    }
    if (m_hud) m_hud->dispose();
}

} // namespace zarrow
