#pragma once

#include <string>

namespace zarrow {

// A purchase told to analytics as the "transaction" event.
class DeltaDNATracker {
public:
    static void trackPurchase(const std::string& itemId, const std::string& currency, double price,
                              const std::string& transactionID);
    // The booster's name for a booster item, else the item id itself.
    static std::string itemType(const std::string& itemId);
};

} // namespace zarrow
