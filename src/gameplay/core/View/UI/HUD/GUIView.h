#pragma once

#include "platform/core/Lifetime.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zarrow {

class BoosterType;
class ExitToMapView;
class HudView;
class MessagePopup;
class PurchasePopup;
class RestartView;

// The level screen's GUI: the HUD, and the purchase, restart and exit popups the HUD and the booster bar ask for.
// Offline, a purchase first offers a reconnection.
class GUIView {
public:
    GUIView();
    ~GUIView();

    HudView& hud() { return *m_hud; }
    HudView* hudOrNull() const { return m_hud.get(); }
    void openPurchasePopup(const BoosterType& type, int32_t stock);
    void openRestartPopup();
    void openExitPopup();
    void hideBoostersUsageHelpers();
    void dispose();

    PurchasePopup* purchasePopup() const { return m_purchase.get(); }
    MessagePopup* connectionMessage() const { return m_message.get(); }
    ExitToMapView* exitPopup() const { return m_exit.get(); }
    RestartView* restartPopup() const { return m_restart.empty() ? nullptr : m_restart.back().get(); }

private:
    void openPurchase();
    void showConnectionFailure();

    std::unique_ptr<HudView> m_hud;
    std::unique_ptr<PurchasePopup> m_purchase;
    const BoosterType* m_type = nullptr;
    std::shared_ptr<MessagePopup> m_message;
    std::unique_ptr<ExitToMapView> m_exit;
    std::vector<std::unique_ptr<RestartView>> m_restart;
    bool m_disposed = false;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
