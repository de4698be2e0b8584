/*
 * Looks up what the store sells and books one purchase onto an account. Each of the three public
 * functions tries the fixed table first and the shops' offers after it, so a built-in id hides an
 * offer item with the same id. Nothing is kept between calls: offers, account and book come from
 * the caller, and only grant writes to them, to the account and the book.
 */
#include "StorePurchases.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

namespace zarrow::server {

namespace {

struct BuiltIn {
    const char* id;
    int32_t cents;
    // The booster a purchase brings; null for none.
    const char* booster;
};

constexpr BuiltIn BUILT_IN[] = {
    {"lives", 99, nullptr},
    {"gatekeys", 199, nullptr},
    {"gatekeys_small", 99, nullptr},
    {"powerupPavina", 199, "pavinaMachine"},
    {"powerupHammer", 99, "hammer"},
    {"powerupMoves", 99, "movesPowerup"},
    {"powerupTime", 99, "timePowerup"},
    {"keepPlayingMoves", 99, nullptr},
    {"keepPlayingTime", 99, nullptr},
};

const BuiltIn* builtIn(const std::string& id) {
    for (const BuiltIn& item : BUILT_IN)
        if (id == item.id) return &item;
    return nullptr;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold for bytes above 127.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The offer whose web item has the id.
const ServerOffers::Offer* offerOf(const std::string& itemId, const ServerOffers& offers) {
    // The first match in shop order wins. The result points into `offers`, so it must not be kept
    // past a change to them.
    for (const auto& [type, shop] : offers.shops)
        for (const ServerOffers::Offer& offer : shop.offers)
            for (const ServerOffers::Item& item : offer.items)
                if (item.platform == "Facebook" && item.id == itemId) return &offer;
    return nullptr;
}

// The whole text must be a positive decimal number that fits int32_t, otherwise the result is 0:
// "3" gives 3, while "3x", "", "-2" and "99999999999" give 0, so an unreadable count adds no
// boosters.
int32_t unitsOf(const std::string& text) {
    int32_t units = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), units);
    return error == std::errc() && end == text.data() + text.size() && units > 0 ? units : 0;
}

void addBoosters(ServerAccount& account, const std::string& key, int32_t units) {
    // A null stock means the account keeps none under this key; the units are then dropped and the
    // purchase still counts as granted.
    if (int32_t* stock = account.stock(key)) *stock = std::min(*stock + units, ServerAccount::MAX_STOCK);
}

} // namespace

std::optional<int32_t> StorePurchases::priceOf(const std::string& itemId, const ServerOffers& offers) {
    if (const BuiltIn* item = builtIn(itemId)) return item->cents;
    if (const ServerOffers::Offer* offer = offerOf(itemId, offers)) return offer->price;
    return std::nullopt;
}

std::optional<std::string> StorePurchases::webItemOf(const std::string& productId, const ServerOffers& offers) {
    for (const BuiltIn& item : BUILT_IN) {
        const std::string id = item.id;
        // The short form is lower-cased and the long one keeps the table's case:
        // "itempoweruphammer" matches powerupHammer, "itempowerupHammer" does not.
        if (productId == "item" + lower(id) || productId == "com.orvane.zarrow.item" + id) return id;
    }
    for (const auto& [type, shop] : offers.shops)
        for (const ServerOffers::Offer& offer : shop.offers) {
            const auto device = std::find_if(offer.items.begin(), offer.items.end(), [&](const ServerOffers::Item& i) {
                return (i.platform == "Android" || i.platform == "IOS") && i.id == productId;
            });
            // An offer that has the product but no Facebook item does not end the search either;
            // the loop goes on to the next offer.
            if (device == offer.items.end()) continue;
            for (const ServerOffers::Item& i : offer.items)
                if (i.platform == "Facebook") return i.id;
        }
    return std::nullopt;
}

bool StorePurchases::grant(ServerAccount& account, BookState* book, const std::string& itemId,
                           const ServerOffers& offers) {
    if (const BuiltIn* item = builtIn(itemId)) {
        if (item->booster) addBoosters(account, item->booster, BOOSTER_UNITS);
        // Assigned rather than added, so a second purchase leaves the same value.
        if (itemId == "lives") account.grantedLives = ServerAccount::MAX_LIVES;
        if ((itemId == "gatekeys" || itemId == "gatekeys_small") && book) {
            if (const sync::Gate* gate = account.currentGate(*book)) {
                std::array<std::string, 3>& holes = book->gateKeys[gate->id];
                // `holes` and the gate's keyholes share the index. Hidden holes stay empty and a
                // hole already filled keeps its entry, so buying again for the same gate changes
                // nothing.
                for (size_t k = 0; k < holes.size(); ++k)
                    if (gate->keyholes[k].visible && holes[k].empty()) holes[k] = "store";
            }
        }
        // A built-in item counts as sold even when nothing was booked, such as gate keys without a
        // book or a current gate.
        return true;
    }
    const ServerOffers::Offer* offer = offerOf(itemId, offers);
    if (!offer) return false;
    for (const ServerOffers::Booster& b : offer->boosters) addBoosters(account, b.image, unitsOf(b.units));
    return true;
}

} // namespace zarrow::server
