#pragma once

#include "logic/StoreItem.h"
#include "platform/core/EventListener.h"
#include "platform/core/Lifetime.h"
#include "platform/object/ObjectValue.h"

#include <memory>
#include <optional>
#include <string>

namespace zarrow {

class DualScreenHelper;
class MessagePopup;

// One offer slot of a shop layout ("storeItem" and its number): the offer's texts, price and booster pictures,
// and its purchase. A purchase goes through the payments; once they confirm it the stocks are re-read until the
// purchase check sees them change.
class ShopItem {
public:
    static constexpr int32_t PICTURES = 5;

    ShopItem(DualScreenHelper& helper, std::string slot, platform::ObjectValue offer);
    ~ShopItem();
    ShopItem(const ShopItem&) = delete;
    ShopItem& operator=(const ShopItem&) = delete;

    void buy();
    const std::optional<StoreItem>& item() const { return m_item; }
    const std::shared_ptr<MessagePopup>& confirmation() const { return m_confirmation; }

    struct Purchase;

private:
    void fill();
    std::string part(const std::string& path) const { return m_slot + "." + path; }

    DualScreenHelper& m_helper;
    std::string m_slot;
    platform::ObjectValue m_offer;
    std::optional<StoreItem> m_item;
    std::shared_ptr<MessagePopup> m_confirmation;
    std::shared_ptr<Purchase> m_purchase;
    platform::EventListener m_buyListener;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
