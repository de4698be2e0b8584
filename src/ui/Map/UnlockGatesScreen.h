#pragma once

#include "display/RotationManager.h"
#include "logic/CurrentGateVO.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"
#include "ui/JITScreen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow::platform {
class Container;
class DelayedCall;
class DisplayObject;
class Texture;
class TextureAtlas;
} // namespace zarrow::platform

namespace zarrow {

class FacebookImageLoader;
class MessagePopup;
class ScreenBlocker;

// The screen of a closed gate: its three key slots, and the ways to fill them (friends' keys, the store) or, with
// every key there, Unlock Gates. A free gate is not paid for: the companion brings its key. One at a time; it keeps
// itself alive from its opening until it has closed.
class UnlockGatesScreen : public JITScreen, public std::enable_shared_from_this<UnlockGatesScreen> {
public:
    static inline const std::string NAME = "UnlockGatesScreen";
    static inline const std::string LAYOUT_NAME = "UnlockGates";
    static inline const std::string ATLAS_NAME = "UnlockGatesAtlas";
    static constexpr double FADE_IN = 0.3;
    static constexpr double FADE_OUT = 0.3;
    static constexpr double COMPANION_DELAY = 4;
    // A request the server leaves unanswered this long turns the busy popup into a notice.
    static constexpr double ANSWER_TIMEOUT = 15;

    // Opens the screen of that gate unless one is open or its price is on the way.
    static void display(int32_t gateId);
    static bool isDisplaying();
    static void setDisplaying(bool on);
    static UnlockGatesScreen* current();
    // The price step's no-connection notice, while it is up.
    static std::shared_ptr<MessagePopup> noConnectionPopup();
    // What the purchase button's price line reads.
    static std::string priceLine(const std::string& price, int32_t gateType);

    UnlockGatesScreen(int32_t gateId, int32_t gateType, std::string price);
    ~UnlockGatesScreen() override;

    void loadAndDisplay(bool showLoading = true, bool hideLoadingOnComplete = false) override;
    void destroyScreen(bool fromBackKey) override;
    void disposeContents();
    // The close button's and the back key's action.
    void onClose();

    int32_t gateId() const { return m_gateId; }
    bool free() const;
    bool companionStarted() const { return m_companion; }
    const std::optional<CurrentGateVO>& gate() const { return m_gate; }
    const std::shared_ptr<platform::Container>& screen() const { return m_screen; }
    std::shared_ptr<platform::DisplayObject> part(const std::string& path) const;
    const std::shared_ptr<MessagePopup>& confirmation() const { return m_confirmation; }

protected:
    void queueScreenAssets(platform::LoaderQueue& queue) override;
    void onAssetsLoaded() override;

private:
    static void requestPrice(int32_t gateId);
    static void showPriceConnectionPopup(int32_t gateId);
    void onGate(const CurrentGateVO& gate);
    void prepareUI();
    void wireButtons();
    void onFriends(const std::vector<std::string>& ids);
    void onAskFriends();
    void onPicked(const std::vector<std::string>& ids);
    void onConnect();
    void onPurchase();
    void onStatsUpdated();
    void onUnlock();
    void startCompanion();
    void playKeyEffect(double x, double y);
    void busy(const std::string& key, const std::string& fallback);
    void notice(const std::string& key, const std::string& fallback);
    void fadeOut();
    std::shared_ptr<platform::Container> buildClip(const std::string& name);
    void centre();

    int32_t m_gateId;
    int32_t m_gateType;
    std::string m_price;
    platform::ObjectValue m_descriptor;
    std::shared_ptr<platform::Texture> m_texture;
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    std::shared_ptr<platform::Container> m_screen;
    std::shared_ptr<ScreenBlocker> m_blocker;
    std::shared_ptr<platform::Container> m_bubble, m_character, m_key;
    std::optional<CurrentGateVO> m_gate;
    std::shared_ptr<MessagePopup> m_confirmation;
    std::weak_ptr<MessagePopup> m_purchaseConnection;
    std::vector<std::string> m_friendIds;
    std::vector<std::unique_ptr<FacebookImageLoader>> m_photos;
    std::shared_ptr<platform::DelayedCall> m_companionCall, m_timeout;
    RotationManager::Listener m_orientationListener;
    platform::EventListener m_closeListener, m_askListener, m_buyListener, m_unlockListener, m_connectListener,
        m_statsListener;
    bool m_wired = false;
    bool m_companion = false;
    bool m_asking = false;
    bool m_closing = false;
    bool m_disposed = false;
    std::shared_ptr<UnlockGatesScreen> m_self;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
