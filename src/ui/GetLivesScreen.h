#pragma once

#include "display/RotationManager.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "ui/JITScreen.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

class AtlasPack;
class DualScreenHelper;
class MessagePopup;
class StatsVO;

// The out-of-lives screen, on the map or in a level: a refill of lives at the store's price, or a request to
// friends. It needs the game server: offline it shows the Retry/Cancel notice instead, whose end counts as the
// screen's close. One at a time; it keeps itself alive from its opening until it has closed.
class GetLivesScreen : public JITScreen, public std::enable_shared_from_this<GetLivesScreen> {
public:
    static inline const std::string NAME = "getLives";
    static inline const std::string SYMBOL = "getLives";
    static constexpr double FADE_IN = 0.3;
    static constexpr double FADE_OUT = 0.2;
    using BuyCallback = std::function<void(bool bought)>;

    // Stores the arguments (replacing those of a screen open or opening) and opens the screen unless one is.
    static void display(bool inGame = false, BuyCallback onBuySuccess = nullptr, std::function<void()> onClose = nullptr);
    // A screen is opening (its price on the way) or open.
    static bool isDisplaying();
    static GetLivesScreen* current();
    // Closes the open screen at once without telling its opener: the end of a run, from the reset registry.
    static void disposeOpen();
    // The notice shown when the price could not be asked for, while it is up.
    static std::shared_ptr<MessagePopup> priceConnectionPopup();

    explicit GetLivesScreen(std::string price);
    ~GetLivesScreen() override;

    void loadAndDisplay(bool showLoading = false, bool hideLoadingOnComplete = false) override;
    void destroyScreen(bool fromBackKey) override;
    // The cross's close: a fade, then the close.
    void fadeOut();

    const std::string& price() const { return m_price; }
    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    DualScreenHelper* helper() const { return m_helper.get(); }
    const std::shared_ptr<MessagePopup>& confirmation() const { return m_confirmation; }
    std::shared_ptr<MessagePopup> purchaseConnectionPopup() const;
    bool listeningForStats() const { return static_cast<bool>(m_statsListener); }
    bool buttonsAttached() const { return m_attached; }

protected:
    void onAssetsLoaded() override;

private:
    static void requestPrice();
    static void showPriceConnectionPopup();
    void attachButtons();
    void buy();
    void showPurchaseConnectionPopup();
    void rereadStats();
    void onStats(const StatsVO& stats);
    void onPurchaseFailed();
    void ask();
    void onRecipients(const std::vector<std::string>& recipients);
    void logIn();
    void setConfirmation(const std::string& key, const std::string& fallback, bool buttons);
    void stopListening();
    void closeNow();

    std::string m_price;
    bool m_inGame = false;
    std::shared_ptr<platform::Container> m_layout, m_host;
    std::unique_ptr<DualScreenHelper> m_helper;
    std::shared_ptr<MessagePopup> m_confirmation;
    std::weak_ptr<MessagePopup> m_purchaseConnection;
    RotationManager::Listener m_orientationListener;
    platform::EventListener m_statsListener, m_crossListener, m_buyListener, m_askListener, m_connectListener;
    bool m_connecting = false;
    bool m_attached = false;
    bool m_closing = false;
    bool m_disposed = false;
    std::shared_ptr<GetLivesScreen> m_self;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
