/*
 * Reads the server's offer records: it turns their items into store items, fetches prices for them
 * and builds the texts of a slot. Fields go through listOf and offerText, which give an empty list
 * or text when a field is missing or of another type, so a malformed record yields blanks instead
 * of an error. Prices pass through a ShopPricesGetter into a cache keyed by item id, which
 * getPrice reads later.
 */
#include "ui/Shop/ShopOffers.h"

#include "foundation/Locale.h"
#include "logic/LogicFacade.h"
#include "logic/PIOPayments.h"
#include "platform/core/ResetRegistry.h"
#include "Zarrow.h"

namespace zarrow {

namespace {
std::map<std::string, std::string>& priceCache() {
    static std::map<std::string, std::string> cache;
    return cache;
}
const bool registered = platform::ResetRegistry::add(
    "ShopPricesGetter", [] { ShopPricesGetter::clearCache(); }, platform::ResetRegistry::GAME);

// The result refers into the record or to the shared empty list, so the record must outlive its
// use.
const platform::ObjectValue& listOf(const platform::ObjectValue& record, const char* field) {
    static const platform::ObjectValue empty = platform::ObjectValue::array();
    if (!record.is_object()) return empty;
    auto it = record.find(field);
    return it != record.end() && it->is_array() ? *it : empty;
}
} // namespace

std::string offerText(const platform::ObjectValue& record, const char* field) {
    if (!record.is_object()) return {};
    auto it = record.find(field);
    // A number is not converted: units given as the number 3 read as empty, units given as the
    // text "3" read as "3".
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<StoreItem> ShopItemsRegistrator::webItem(const platform::ObjectValue& offer, bool last) {
    std::optional<StoreItem> found;
    for (const auto& item : listOf(offer, "items")) {
        if (offerText(item, "platform") != WEB_PLATFORM) continue;
        // emplace replaces an earlier match: with web items a and b, the result is b when last is
        // true and a when it is false.
        found.emplace(offerText(item, "id"), offerText(item, "title"), offerText(item, "description"), WEB_PLATFORM);
        if (!last) break;
    }
    return found;
}

void ShopItemsRegistrator::registerShopItems(const platform::ObjectValue& offers) {
    if (!offers.is_array()) return;
    for (const auto& offer : offers) {
        StoreItem::PlatformItems items;
        for (const auto& item : listOf(offer, "items")) {
            const std::string platformName = offerText(item, "platform");
            // A later item for the same platform replaces the earlier one.
            items.insert_or_assign(platformName, StoreItem(offerText(item, "id"), offerText(item, "title"),
                                                           offerText(item, "description"), platformName));
        }
        StoreItem::pushItems(offerText(offer, "offer"), items);
    }
}

std::vector<StoreItem> ShopItemsRegistrator::getStoreItems(const platform::ObjectValue& offers) {
    std::vector<StoreItem> out;
    if (!offers.is_array()) return out;
    for (const auto& offer : offers) {
        if (auto item = webItem(offer, false)) out.push_back(std::move(*item));
    }
    return out;
}

ShopPricesGetter::ShopPricesGetter(std::vector<StoreItem> items, std::function<void()> onComplete)
    : m_items(std::move(items)), m_onComplete(std::move(onComplete)) {}

void ShopPricesGetter::retrievePrices() { next(); }

void ShopPricesGetter::cancel() {
    m_cancelled = true;
    m_onComplete = nullptr;
}

void ShopPricesGetter::next() {
    if (m_cancelled) return;
    if (m_items.empty()) {
        // The callback runs from a local, because it may end in cancel, which clears the member.
        if (auto done = std::move(m_onComplete)) done();
        return;
    }
    StoreItem item = m_items.back();
    m_items.pop_back();
    LogicFacade* facade = Zarrow::i().playerIO();
    auto payments = facade ? facade->payments() : nullptr;
    // Without payments no answer will come; the shop's wait for prices ends it.
    if (!payments) return;
    // The pending request does not keep the getter alive, and an answer for a dropped one is
    // ignored. The getter must be held by a shared_ptr, or even the first answer would be.
    std::weak_ptr<ShopPricesGetter> weak = weak_from_this();
    payments->getItemPriceStr(item, [weak, id = item.id()](const std::string& price) {
        auto self = weak.lock();
        if (!self || self->m_cancelled) return;
        priceCache()[id] = price;
        self->next();
    });
}

std::optional<std::string> ShopPricesGetter::getPrice(const StoreItem& item) {
    auto it = priceCache().find(item.id());
    if (it == priceCache().end()) return std::nullopt;
    return it->second;
}

void ShopPricesGetter::clearCache() { priceCache().clear(); }

ShopBoosterTexts shopBoosterTexts(const platform::ObjectValue& offer) {
    const Locale& locale = Locale::i();
    ShopBoosterTexts out;
    const std::string descriptionKey = offerText(offer, "description");
    for (const auto& booster : listOf(offer, "boosters")) {
        const std::string units = offerText(booster, "units");
        const std::string key = offerText(booster, "description");
        const std::string line =
            units.empty() || key.empty() ? std::string() : units + " " + locale.getString(key, "Description booster");
        // Units "3" and "2" with the texts Hammers and Keys give "3 Hammers + 2 Keys". A booster
        // without units or text adds nothing here, yet still gets its caption entry below, so that
        // captions keep the boosters' indexes.
        if (!line.empty()) out.joined += (out.joined.empty() ? "" : " + ") + line;
        // Without a description key the lines already show in the description, so the captions
        // stay blank.
        out.captions.push_back(descriptionKey.empty() ? std::string() : line);
    }
    out.description = descriptionKey.empty() ? out.joined : locale.getString(descriptionKey, "Description");
    return out;
}

} // namespace zarrow
