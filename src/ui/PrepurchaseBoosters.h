#pragma once

#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "ui/CMDScreen.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow::platform {
class Container;
}

namespace zarrow {

class BoosterType;
class DualScreenHelper;
class MessagePopup;

// The pregame's offer of one booster, drawn by the "PregamePopup" part of the pregame's layout: its picture, name,
// description and store price, and a Buy button that hands the purchase back to the pregame. It is shown and
// hidden by alpha and touchability, and stands on the back-key stack only while asked for or shown.
class PrepurchaseBoosters : public CMDScreen {
public:
    static inline const std::string NAME = "PrepurchaseBoosters";
    static constexpr double FADE = 0.5;
    static inline const std::string POPUP = "PregamePopup";
    using BuyCallback = std::function<void(const BoosterType& type, std::shared_ptr<MessagePopup> popup)>;

    // The helper belongs to the pregame, which outlives the popup's use of it.
    PrepurchaseBoosters(DualScreenHelper& helper, BuyCallback buyCallback);
    ~PrepurchaseBoosters() override;

    void purchase(const BoosterType& type);
    void onOrientationChange(bool landscape);
    void disposeContents();
    void destroyScreen(bool fromBackKey) override;
    void pushStackScreen() override;
    void removeStackScreen() override;

    bool active() const { return m_active; }
    const BoosterType* booster() const { return m_type; }
    // The connection warning in view, or null.
    std::shared_ptr<MessagePopup> warning() const;

    // Frame of "powerupsSelection", name key and description key of each booster.
    struct Look {
        int32_t frame;
        const char* nameKey;
        const char* descriptionKey;
    };
    static const Look* lookOf(const BoosterType& type);

private:
    void fetchPrice();
    void onPrice(const std::string& price);
    void showWarning();
    void onBuy();
    void hide();
    void setShown(bool shown, bool fade);

    DualScreenHelper* m_helper;
    BuyCallback m_buy;
    const BoosterType* m_type = nullptr;
    bool m_active = false;
    bool m_onStack = true;
    bool m_disposed = false;
    std::weak_ptr<MessagePopup> m_warning;
    platform::EventListener m_closeListener, m_buyListener;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
