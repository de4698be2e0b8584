#pragma once

#include "display/RotationManager.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"
#include "ui/JITScreen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow::platform {
class Container;
class DelayedCall;
class Image;
class LoaderQueue;
class Texture;
class TextureAtlas;
} // namespace zarrow::platform

namespace zarrow {

class DualScreenHelper;
class ScreenBlocker;
class ShopItem;
class ShopPricesGetter;

// Queues one file of a shop's layout pair under the name the shop finds it by.
class ShopHelper {
public:
    static inline const std::string SYM = "shopSYM";
    static inline const std::string ATLAS = "shopAtlas";
    static ShopHelper& i();
    void queueShops(const std::string& path, platform::LoaderQueue& queue);
};

// The store: the offers the game server lists for one shop type, each with its store price and a buy button. It
// opens only while both the game server and the network are there, and one shop at a time. A shop that gets no
// offers or prices within WAIT seconds, or cannot load its layout or sale picture, closes with the connection notice.
class ShopScreen : public JITScreen, public std::enable_shared_from_this<ShopScreen> {
public:
    static inline const std::string NAME = "ShopScreen";
    static inline const std::string SHOP_THREE_BUNDLES = "shop_tree_bundles";
    static inline const std::string SHOP_STARTER_BUNDLE = "shop_starter_bundle";
    static inline const std::string SHOP_LIMITED_TIME_OFFER = "shop_limited_time_offer";
    static inline const std::string SHOP_WHALE_OFFER = "shop_whale_offer";
    static inline const std::string SHOP_LIMITED_TIME_OFFER2 = "shop_limited_time_offer2";
    static inline const std::string SLOT = "storeItem";
    static inline const std::string SALE_LOADER = "CustomImage";
    static constexpr double FADE_IN = 0.3;
    static constexpr double FADE_OUT = 0.2;
    static constexpr double WAIT = 15;

    // The atlas name of a shop type; empty for an unknown type.
    static std::string atlasName(const std::string& type);
    // False, opening nothing, without a connection; else true, opening the shop of that type unless one is open.
    static bool display(const std::string& type, bool inGame = false);
    static bool isDisplaying();
    static ShopScreen* current();
    // The type of the shop last opened; empty after restoreShops.
    static std::string Type();
    // After a restart of the game's services: no shop is open.
    static void restoreShops();
    // Closes the open shop at once: the end of a run, from the reset registry.
    static void disposeOpen();

    explicit ShopScreen(std::string type);
    ~ShopScreen() override;

    void loadAndDisplay(bool showLoading = true, bool hideLoadingOnComplete = false) override;
    void destroyScreen(bool fromBackKey) override;
    void fadeOut();

    const std::string& type() const { return m_type; }
    const std::shared_ptr<platform::Container>& layout() const { return m_layout; }
    DualScreenHelper* helper() const { return m_helper.get(); }
    const std::vector<std::unique_ptr<ShopItem>>& slots() const { return m_slots; }
    bool shown() const { return m_shown; }

protected:
    void queueScreenAssets(platform::LoaderQueue& queue) override;
    void onAssetsLoaded() override;
    void onLoadErrorImpl(platform::LoaderQueue& queue, const std::string& error) override;

private:
    void askOffers();
    void onOffers(const std::string& imagePath, const platform::ObjectValue& offers);
    void build();
    void loadSalePicture();
    void onSalePicture();
    void start();
    void wait();
    void fail(const std::string& why);
    void closeNow();

    std::string m_type;
    platform::ObjectValue m_descriptor;
    std::shared_ptr<platform::Texture> m_texture;
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    std::shared_ptr<platform::Container> m_layout;
    std::unique_ptr<DualScreenHelper> m_helper;
    std::shared_ptr<ScreenBlocker> m_blocker;
    std::vector<std::unique_ptr<ShopItem>> m_slots;
    platform::ObjectValue m_offers;
    std::string m_imagePath;
    std::shared_ptr<ShopPricesGetter> m_prices;
    std::shared_ptr<platform::LoaderQueue> m_saleQueue;
    std::shared_ptr<platform::Texture> m_saleTexture;
    std::shared_ptr<platform::DelayedCall> m_wait;
    RotationManager::Listener m_orientationListener;
    platform::EventListener m_closeListener, m_secondListener, m_saleComplete, m_saleError;
    bool m_shown = false;
    bool m_closing = false;
    bool m_disposed = false;
    std::shared_ptr<ShopScreen> m_self;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
