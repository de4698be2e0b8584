#pragma once

#include "ui/BareScreen.h"

#include <string>

namespace zarrow {

// The store. It opens only while both the game server and the network are there.
class ShopScreen : public BareScreen {
public:
    static inline const std::string NAME = "ShopScreen";
    static inline const std::string SHOP_THREE_BUNDLES = "shop_tree_bundles";
    static inline const std::string SHOP_LIMITED_TIME_OFFER = "shop_limited_time_offer";
    static inline const std::string SHOP_LIMITED_TIME_OFFER2 = "shop_limited_time_offer2";
    static inline const std::string SHOP_WHALE_OFFER = "shop_whale_offer";

    // False, opening nothing, without a connection; else opens the shop of that type unless one is open.
    static bool display(const std::string& type, bool inGame = false);
    static bool isDisplaying() { return displaying(NAME) != nullptr; }
    static ShopScreen* current() { return static_cast<ShopScreen*>(displaying(NAME)); }

    explicit ShopScreen(std::string type) : BareScreen(NAME), m_type(std::move(type)) {}
    const std::string& type() const { return m_type; }

private:
    std::string m_type;
};

} // namespace zarrow
