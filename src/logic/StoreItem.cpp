/*
 * Keeps the store items: a fixed table with a row per product and a column per platform, and a
 * registry of offers added at run time. The iOS and Android items are derived from the web ones,
 * so the web constants must be built first. getPowerup and getTypeItem translate between boosters
 * and fixed items, while pushItems fills the registry that the two find methods search. Lookups
 * return null when nothing fits; a pointer into the registry holds until the registry is reset.
 */
#include "logic/StoreItem.h"

#include "foundation/Locale.h"
#include "gameplay/core/util/BoosterType.h"
#include "platform/core/ResetRegistry.h"

#include <algorithm>

namespace zarrow {

namespace {

// The platform names as literals: the constants below are made before any other file's statics.
constexpr const char* WEB = "Facebook";
constexpr const char* IOS = "IOS";
constexpr const char* ANDROID = "Android";

// The unsigned char parameter matters: std::tolower is undefined for a negative char.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The three platforms of a row share their texts: the iOS id is the web id behind the app's prefix, the Android
// id the web id in lower case behind "item".
StoreItem web(const std::string& id, const std::string& texts) {
    return StoreItem(id, "store." + texts + ".title", "store." + texts + ".description", WEB);
}
// Keeps the case of the web id: "powerupHammer" ends in "itempowerupHammer" here, while the
// Android id is "itempoweruphammer".
StoreItem ios(const StoreItem& w) {
    return StoreItem("com.orvane.zarrow.item" + w.id(), w.titleKey(), w.descriptionKey(), IOS);
}
StoreItem android(const StoreItem& w) {
    return StoreItem("item" + lower(w.id()), w.titleKey(), w.descriptionKey(), ANDROID);
}

// The map finds an offer by its key, and the list remembers the order of registration. Both must
// change together, since findStoreItemPIO looks up every listed key with at, which throws for a
// missing one.
struct Registry {
    std::map<std::string, StoreItem::PlatformItems> shopItems;
    std::vector<std::string> keys;
};

// Built at the first call, so it is ready even for a caller that runs during static
// initialization.
Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

// Statics of one file are built in the order they are written. These web items must therefore stay
// above the iOS and Android ones, which copy their ids and text keys.
const StoreItem StoreItem::LIVES = web("lives", "lives");
const StoreItem StoreItem::KEYS = web("gatekeys", "keys");
// Shares its title and description keys with KEYS; only the id tells the two apart.
const StoreItem StoreItem::KEYS_SMALL = web("gatekeys_small", "keys");
const StoreItem StoreItem::POWERUP_PAVINA = web("powerupPavina", "powerupPavina");
const StoreItem StoreItem::POWERUP_HAMMER = web("powerupHammer", "powerupHammer");
const StoreItem StoreItem::POWERUP_MOVES = web("powerupMoves", "powerupMoves");
const StoreItem StoreItem::POWERUP_TIME = web("powerupTime", "powerupTime");
const StoreItem StoreItem::KEEP_PLAYING_MOVES = web("keepPlayingMoves", "keepPlayingMoves");
const StoreItem StoreItem::KEEP_PLAYING_TIME = web("keepPlayingTime", "keepPlayingTime");

const StoreItem StoreItem::LIVES_IOS = ios(LIVES);
const StoreItem StoreItem::KEYS_IOS = ios(KEYS);
const StoreItem StoreItem::KEYS_SMALL_IOS = ios(KEYS_SMALL);
const StoreItem StoreItem::POWERUP_PAVINA_IOS = ios(POWERUP_PAVINA);
const StoreItem StoreItem::POWERUP_HAMMER_IOS = ios(POWERUP_HAMMER);
const StoreItem StoreItem::POWERUP_MOVES_IOS = ios(POWERUP_MOVES);
const StoreItem StoreItem::POWERUP_TIME_IOS = ios(POWERUP_TIME);
const StoreItem StoreItem::KEEP_PLAYING_MOVES_IOS = ios(KEEP_PLAYING_MOVES);
const StoreItem StoreItem::KEEP_PLAYING_TIME_IOS = ios(KEEP_PLAYING_TIME);

const StoreItem StoreItem::LIVES_ANDROID = android(LIVES);
const StoreItem StoreItem::KEYS_ANDROID = android(KEYS);
const StoreItem StoreItem::KEYS_SMALL_ANDROID = android(KEYS_SMALL);
const StoreItem StoreItem::POWERUP_PAVINA_ANDROID = android(POWERUP_PAVINA);
const StoreItem StoreItem::POWERUP_HAMMER_ANDROID = android(POWERUP_HAMMER);
const StoreItem StoreItem::POWERUP_MOVES_ANDROID = android(POWERUP_MOVES);
const StoreItem StoreItem::POWERUP_TIME_ANDROID = android(POWERUP_TIME);
const StoreItem StoreItem::KEEP_PLAYING_MOVES_ANDROID = android(KEEP_PLAYING_MOVES);
const StoreItem StoreItem::KEEP_PLAYING_TIME_ANDROID = android(KEEP_PLAYING_TIME);

StoreItem::StoreItem(std::string id, std::string titleKey, std::string descriptionKey, std::string platform)
    : m_id(std::move(id)), m_titleKey(std::move(titleKey)), m_descriptionKey(std::move(descriptionKey)),
      m_platform(std::move(platform)) {}

// The rows hold addresses of the constants, not copies, so a pointer from here equals the address
// of the named constant. A new product needs its three constants and a row here.
const std::vector<StoreItem::Row>& StoreItem::builtIn() {
    static const std::vector<Row> rows = {
        {&LIVES, &LIVES_IOS, &LIVES_ANDROID},
        {&KEYS, &KEYS_IOS, &KEYS_ANDROID},
        {&KEYS_SMALL, &KEYS_SMALL_IOS, &KEYS_SMALL_ANDROID},
        {&POWERUP_PAVINA, &POWERUP_PAVINA_IOS, &POWERUP_PAVINA_ANDROID},
        {&POWERUP_HAMMER, &POWERUP_HAMMER_IOS, &POWERUP_HAMMER_ANDROID},
        {&POWERUP_MOVES, &POWERUP_MOVES_IOS, &POWERUP_MOVES_ANDROID},
        {&POWERUP_TIME, &POWERUP_TIME_IOS, &POWERUP_TIME_ANDROID},
        {&KEEP_PLAYING_MOVES, &KEEP_PLAYING_MOVES_IOS, &KEEP_PLAYING_MOVES_ANDROID},
        {&KEEP_PLAYING_TIME, &KEEP_PLAYING_TIME_IOS, &KEEP_PLAYING_TIME_ANDROID},
    };
    return rows;
}

std::string StoreItem::title() const { return Locale::i().getString(m_titleKey, m_titleKey); }

std::string StoreItem::description() const { return Locale::i().getString(m_descriptionKey, m_descriptionKey); }

namespace {

// The booster rows in the order the mapping compares them.
struct BoosterRow {
    const BoosterType* type;
    const StoreItem* web;
    const StoreItem* ios;
    const StoreItem* android;
};

// Only addresses are stored, so building this table does not depend on the booster constants being
// constructed already.
const std::vector<BoosterRow>& boosterRows() {
    static const std::vector<BoosterRow> rows = {
        {&BoosterType::PAVINA_MACHINE, &StoreItem::POWERUP_PAVINA, &StoreItem::POWERUP_PAVINA_IOS,
         &StoreItem::POWERUP_PAVINA_ANDROID},
        {&BoosterType::HAMMER, &StoreItem::POWERUP_HAMMER, &StoreItem::POWERUP_HAMMER_IOS,
         &StoreItem::POWERUP_HAMMER_ANDROID},
        {&BoosterType::MOVES_POWERUP, &StoreItem::POWERUP_MOVES, &StoreItem::POWERUP_MOVES_IOS,
         &StoreItem::POWERUP_MOVES_ANDROID},
        {&BoosterType::TIME_POWERUP, &StoreItem::POWERUP_TIME, &StoreItem::POWERUP_TIME_IOS,
         &StoreItem::POWERUP_TIME_ANDROID},
    };
    return rows;
}

} // namespace

// Gives the web item whatever the device, and null for a booster without a row. Callers that need
// a mobile id must translate it themselves.
const StoreItem* StoreItem::getPowerup(const BoosterType& type) {
    for (const BoosterRow& row : boosterRows())
        if (type.equals(row.type)) return row.web;
    return nullptr;
}

// Accepts the id of any of the three platforms: "powerupHammer" and "itempoweruphammer" both give
// the name of BoosterType::HAMMER. Ids outside the booster rows, such as "lives", give nothing.
std::optional<std::string> StoreItem::getTypeItem(const std::string& itemId) {
    for (const BoosterRow& row : boosterRows())
        if (itemId == row.web->id() || itemId == row.ios->id() || itemId == row.android->id()) return row.type->name();
    return std::nullopt;
}

void StoreItem::pushItems(const std::string& offerKey, const PlatformItems& items) {
    Registry& r = registry();
    // The first registration of a key wins. A repeat changes neither the items nor the order, so
    // pointers handed out earlier keep their contents.
    if (std::find(r.keys.begin(), r.keys.end(), offerKey) != r.keys.end()) return;
    r.shopItems[offerKey] = items;
    r.keys.push_back(offerKey);
}

const StoreItem* StoreItem::findStoreItemPIO(const std::string& productId) {
    Registry& r = registry();
    // Offers are tried in the order of registration, so when two of them share a product id the
    // earlier one decides.
    for (const std::string& key : r.keys) {
        const PlatformItems& items = r.shopItems.at(key);
        const auto has = [&](const char* platform) {
            const auto it = items.find(platform);
            return it != items.end() && it->second.id() == productId;
        };
        // Only the mobile ids are compared; a web id passed in is not matched against the web
        // item.
        if (has(ANDROID) || has(IOS)) {
            // The first matching offer ends the search, even when it has no web item and the
            // result is null.
            const auto webItem = items.find(WEB);
            return webItem == items.end() ? nullptr : &webItem->second;
        }
    }
    return nullptr;
}

const StoreItem* StoreItem::findStoreItemMobile(const std::string& offerKey, bool isIOS) {
    Registry& r = registry();
    const auto offer = r.shopItems.find(offerKey);
    if (offer == r.shopItems.end()) return nullptr;
    // Null thus has two causes: an unknown offer key, or an offer that has no item for the asked
    // platform.
    const auto item = offer->second.find(isIOS ? IOS : ANDROID);
    return item == offer->second.end() ? nullptr : &item->second;
}

const std::vector<std::string>& StoreItem::registeredKeys() { return registry().keys; }

// Clears both halves of the registry together. Pointers returned earlier by the find methods
// dangle after this, so they must not be kept across a reset.
void StoreItem::resetRegistryForTests() {
    registry().shopItems.clear();
    registry().keys.clear();
}

} // namespace zarrow

namespace {
// The offers registered belong to one run of the game.
const bool resetRegistered = zarrow::platform::ResetRegistry::add("StoreItem registry", [] {
    // The fixed items and their tables are constant and need no reset.
    zarrow::StoreItem::resetRegistryForTests();
});
} // namespace
