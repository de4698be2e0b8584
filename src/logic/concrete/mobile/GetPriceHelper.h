#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zarrow {

class StoreItem;

// A source of display prices.
class GetPriceHelper {
public:
    virtual ~GetPriceHelper() = default;
    // Asks for the price of the item's products; onComplete gets the price to show, once at most.
    virtual void getProductsInfo(const StoreItem& item, std::function<void(const std::string& price)> onComplete,
                                 const std::vector<std::string>& productIds) = 0;
    virtual void dispose() = 0;
};

} // namespace zarrow
