#pragma once

#include "logic/StoreItem.h"
#include "platform/object/ObjectValue.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

// The server's shop offers as store items: each offer's per-platform items go into the store-item registry under
// the offer's key, so the payments find the device's product; the web item of an offer keys its price and purchase.
class ShopItemsRegistrator {
public:
    static inline const std::string WEB_PLATFORM = "Facebook";

    static void registerShopItems(const platform::ObjectValue& offers);
    // One web item per offer, in the offers' order; an offer without one adds nothing.
    static std::vector<StoreItem> getStoreItems(const platform::ObjectValue& offers);
    // The offer's web item: the last of its items on the web platform, none without one.
    static std::optional<StoreItem> webItem(const platform::ObjectValue& offer, bool last);
};

// Fetches the store prices of a list of items one after the other, last item first, into a price cache kept for
// the whole run; then calls onComplete once. The payments hold one pending price callback, so one request at a time.
class ShopPricesGetter : public std::enable_shared_from_this<ShopPricesGetter> {
public:
    ShopPricesGetter(std::vector<StoreItem> items, std::function<void()> onComplete);
    void retrievePrices();
    // Stops: an answer that comes later stores nothing and calls nothing.
    void cancel();

    static std::optional<std::string> getPrice(const StoreItem& item);
    static void clearCache();

private:
    void next();

    std::vector<StoreItem> m_items;
    std::function<void()> m_onComplete;
    bool m_cancelled = false;
};

// The texts an offer slot shows for its boosters: the caption under each picture and the description, which lists
// the booster lines joined by " + " when the offer has no description key of its own.
struct ShopBoosterTexts {
    std::vector<std::string> captions;
    std::string description;
    std::string joined;
};
ShopBoosterTexts shopBoosterTexts(const platform::ObjectValue& offer);

// A text field of the offer record; empty when it is absent or no text.
std::string offerText(const platform::ObjectValue& record, const char* field);

} // namespace zarrow
