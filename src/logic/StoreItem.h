#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

class BoosterType;

// Something the player can buy with real money, on one store platform: the web item (platform "Facebook"), whose
// id keys purchases, server prices and the inventory, or its iOS or Android twin, whose id is the device store's
// product. The nine built-in items exist on all three platforms; the shop registers the server's offers at run time.
class StoreItem {
public:
    // Platform name to the offer's item on it.
    using PlatformItems = std::map<std::string, StoreItem>;

    static const StoreItem LIVES;
    static const StoreItem KEYS;
    static const StoreItem KEYS_SMALL;
    static const StoreItem POWERUP_PAVINA;
    static const StoreItem POWERUP_HAMMER;
    static const StoreItem POWERUP_MOVES;
    static const StoreItem POWERUP_TIME;
    static const StoreItem KEEP_PLAYING_MOVES;
    static const StoreItem KEEP_PLAYING_TIME;

    static const StoreItem LIVES_IOS;
    static const StoreItem KEYS_IOS;
    static const StoreItem KEYS_SMALL_IOS;
    static const StoreItem POWERUP_PAVINA_IOS;
    static const StoreItem POWERUP_HAMMER_IOS;
    static const StoreItem POWERUP_MOVES_IOS;
    static const StoreItem POWERUP_TIME_IOS;
    static const StoreItem KEEP_PLAYING_MOVES_IOS;
    static const StoreItem KEEP_PLAYING_TIME_IOS;

    static const StoreItem LIVES_ANDROID;
    static const StoreItem KEYS_ANDROID;
    static const StoreItem KEYS_SMALL_ANDROID;
    static const StoreItem POWERUP_PAVINA_ANDROID;
    static const StoreItem POWERUP_HAMMER_ANDROID;
    static const StoreItem POWERUP_MOVES_ANDROID;
    static const StoreItem POWERUP_TIME_ANDROID;
    static const StoreItem KEEP_PLAYING_MOVES_ANDROID;
    static const StoreItem KEEP_PLAYING_TIME_ANDROID;

    // One row of the built-in table: the web item and its device twins.
    struct Row {
        const StoreItem* web;
        const StoreItem* ios;
        const StoreItem* android;
    };
    static const std::vector<Row>& builtIn();

    StoreItem(std::string id, std::string titleKey, std::string descriptionKey, std::string platform);

    // The web item that sells the booster; null for any other type.
    static const StoreItem* getPowerup(const BoosterType& type);
    // The booster key that an item id of any platform sells; none for an id that sells no booster.
    static std::optional<std::string> getTypeItem(const std::string& itemId);

    // Registers the offer under its key; a key registered already keeps its first items.
    static void pushItems(const std::string& offerKey, const PlatformItems& items);
    // The web item of the first registered offer whose Android or iOS item has this product id; null for none.
    static const StoreItem* findStoreItemPIO(const std::string& productId);
    // The iOS or Android item registered under the key; null when there is none.
    static const StoreItem* findStoreItemMobile(const std::string& offerKey, bool isIOS);
    // The offer keys in registration order.
    static const std::vector<std::string>& registeredKeys();
    static void resetRegistryForTests();

    const std::string& id() const { return m_id; }
    const std::string& platform() const { return m_platform; }
    const std::string& titleKey() const { return m_titleKey; }
    const std::string& descriptionKey() const { return m_descriptionKey; }
    // The localised texts; the key itself where the language file has none.
    std::string title() const;
    std::string description() const;
    StoreItem clone() const { return *this; }

private:
    std::string m_id;
    std::string m_titleKey;
    std::string m_descriptionKey;
    std::string m_platform;
};

} // namespace zarrow
