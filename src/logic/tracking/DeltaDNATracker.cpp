/*
 * Turns a purchase into one transaction event with a single item, whose id also serves as
 * transaction name, product id and item name. The price goes through PIOInsightsTracking::payment,
 * so analytics gets whole cents.
 */
#include "logic/tracking/DeltaDNATracker.h"

#include "Zarrow.h"
#include "logic/StoreItem.h"
#include "gameplay/core/util/BoosterType.h"
#include "logic/tracking/PIOInsightsTracking.h"
#include "logic/tracking/TransactionVO.h"
#include "services/TavuAnalytics.h"

namespace zarrow {

// Only these four boosters are looked up, and one without a store item is skipped.
std::string DeltaDNATracker::itemType(const std::string& itemId) {
    for (const BoosterType* booster :
         {&BoosterType::PAVINA_MACHINE, &BoosterType::HAMMER, &BoosterType::MOVES_POWERUP, &BoosterType::TIME_POWERUP}) {
        const StoreItem* item = StoreItem::getPowerup(*booster);
        if (item && item->id() == itemId) return booster->name();
    }
    return itemId;
}

void DeltaDNATracker::trackPurchase(const std::string& itemId, const std::string& currency, double price,
                                    const std::string& transactionID) {
    TransactionVO vo;
    vo.setTransactionName(itemId);
    vo.setTransactionID(transactionID);
    vo.setTransactionType(TransactionVO::TRANSACTION_TYPE_PURCHASE);
    vo.setProductID(itemId);
    vo.setRealCurrencyType("USD");
    // A price of 19.99 is sent as 1999, and one that is not finite as 0.
    vo.setRealCurrencyAmount(PIOInsightsTracking::payment(currency, price).cents);
    vo.setItemName(itemId);
    vo.setItemType(itemType(itemId));
    vo.setItemAmount(1);
    vo.setPaymentCountry(Zarrow::i().countryResidence());
    TavuAnalytics::i().newEvent(TransactionVO::TRANSACTION, vo.eventParams(), std::nullopt, true);
}

} // namespace zarrow
