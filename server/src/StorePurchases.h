#pragma once

#include "ServerAccount.h"
#include "ServerOffers.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zarrow::server {

// What the store sells as the server sees it: the price of a web item, the web item of a device store's product,
// and what one purchase of an item puts on the player's account. The built-in items are the game's nine; the
// bundles are the offers of the shops.
class StorePurchases {
public:
    // Boosters one booster purchase brings.
    static constexpr int32_t BOOSTER_UNITS = 3;

    // In cents; none for an item the store does not sell.
    static std::optional<int32_t> priceOf(const std::string& itemId, const ServerOffers& offers);
    // The web item id of an iOS or Android product id; none for a product the store does not know.
    static std::optional<std::string> webItemOf(const std::string& productId, const ServerOffers& offers);
    // One purchase of the item onto the account: boosters, full lives at the next synchronisation, the keys of the
    // gate before the player in `book` (none: no gate gets them). A keep-playing extension is spent in the level
    // and puts nothing on the account. False for an item the store does not sell.
    static bool grant(ServerAccount& account, BookState* book, const std::string& itemId, const ServerOffers& offers);
};

} // namespace zarrow::server
