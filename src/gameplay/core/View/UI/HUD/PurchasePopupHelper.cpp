/*
 * Supplies the purchase popup's wording, icon frame, price and amount for a booster. One static
 * table holds the defaults; rowOf picks the row by the booster's name, and the text getters share
 * one function that asks the locale first. A booster outside the table gets generic values instead
 * of an error.
 */
#include "gameplay/core/View/UI/HUD/PurchasePopupHelper.h"

#include "foundation/Locale.h"
#include "logic/StoreItem.h"
#include "gameplay/core/util/BoosterType.h"
#include "loading/LevelAssetsLoader.h"

namespace zarrow {

namespace {
struct Row {
    const char* key;
    const char *name, *add, *description;
    int32_t icon;
    const StoreItem* item;
};

// The returned indexes follow the order of the table, so a row that is moved or inserted needs its
// index changed below. Unknown boosters give null, which callers must check.
const Row* rowOf(const BoosterType& type) {
    static const Row rows[] = {
        {"hammer", "Hammer Booster", "Get 3 Hammers", "Get a Hammer Boosters for immediate use.", 2,
         &StoreItem::POWERUP_HAMMER},
        {"pavina", "Pavina's Bubble Machine", "Get 3 Bubble Machines", "Get a Bubble Machine booster for Immediate use.",
         1, &StoreItem::POWERUP_PAVINA},
        {"moves", "Moves Extension", "Get 3 Moves Extensions", "Get 10 more moves added instantly to the moves left.",
         4, &StoreItem::POWERUP_MOVES},
        {"time", "Time Extension", "Get 3 Time Extensions", "Get 30 more seconds added instantly to the time left.", 3,
         &StoreItem::POWERUP_TIME},
    };
    const std::string& n = type.name();
    if (n == BoosterType::HAMMER.name()) return &rows[0];
    if (n == BoosterType::PAVINA_MACHINE.name()) return &rows[1];
    if (n == BoosterType::MOVES_POWERUP.name()) return &rows[2];
    if (n == BoosterType::TIME_POWERUP.name()) return &rows[3];
    return nullptr;
}

// The member pointer selects which column serves as the default. For the hammer's name the key is
// "purchase.hammer.name" and the default is "Hammer Booster".
std::string text(const BoosterType& type, const char* field, const char* Row::*value, const char* fallback) {
    const Row* row = rowOf(type);
    if (!row) return fallback;
    return Locale::i().getString(std::string("purchase.") + row->key + "." + field, row->*value);
}
} // namespace

std::string PurchasePopupHelper::getBoosterName(const BoosterType& type) { return text(type, "name", &Row::name, "BOOSTER NAME"); }
std::string PurchasePopupHelper::getAddText(const BoosterType& type) { return text(type, "add", &Row::add, "Add Booster"); }
std::string PurchasePopupHelper::getDescription(const BoosterType& type) {
    return text(type, "description", &Row::description, "Booster description");
}

int32_t PurchasePopupHelper::getIcon(const BoosterType& type) {
    const Row* row = rowOf(type);
    return row ? row->icon : 0;
}

std::string PurchasePopupHelper::getPriceText(const BoosterType& type) {
    const Row* row = rowOf(type);
    // An unknown booster gives an empty price, while a known one without a listed price gives "0".
    if (!row) return {};
    auto& prices = LevelAssetsLoader::itemsPrice();
    auto it = prices.find(row->item);
    return it != prices.end() ? it->second : "0";
}

// Limits the result to a single digit: 12 becomes "9", and 0 or a negative count becomes "0".
std::string PurchasePopupHelper::getAmountText(int32_t count) {
    if (count < 1) return "0";
    if (count > 9) return "9";
    return std::to_string(count);
}

} // namespace zarrow
