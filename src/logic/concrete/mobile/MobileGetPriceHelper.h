#pragma once

#include "logic/StoreItem.h"
#include "logic/concrete/mobile/GetPriceHelper.h"
#include "platform/native/Store.h"

#include <optional>
#include <string>

namespace zarrow {

// Display prices from the device store's product information. One request at a time: a newer one replaces the
// item and the callback of the one before. The answer is the store's own price text, currency and all, when it
// holds a price (its cleaned form is not empty), else the empty text; an answer for another product, or a
// product-information error, answers nothing.
class MobileGetPriceHelper : public GetPriceHelper {
public:
    // The characters a price keeps, and the ones a price starts with.
    static inline const std::string s_validPriceChars = "0123456789.,'";
    static inline const std::string s_digits = "0123456789";

    explicit MobileGetPriceHelper(platform::StoreExtension& extension);
    ~MobileGetPriceHelper() override;

    void getProductsInfo(const StoreItem& item, std::function<void(const std::string& price)> onComplete,
                         const std::vector<std::string>& productIds) override;
    void dispose() override;

    // From the first decimal digit on (the start when there is none), the digits and separators alone:
    // "US$ 1.99" gives "1.99", "CHF 1'000.00" gives "1'000.00", "Free" gives "".
    static std::string cleanPrice(const std::string& storeText);
    // The store's price text of the product in its product information (Android: "details", then the product's
    // JSON text and its "price"); none when the information does not hold it.
    static std::optional<std::string> priceOf(const std::string& information, const std::string& productId,
                                              bool android);

private:
    void onProductsInfo(const std::string& information);

    std::optional<StoreItem> m_item;
    std::function<void(const std::string&)> m_onComplete;
    platform::StoreExtension* m_InAppPurchase;
    platform::StoreExtension::ListenerEntry m_listener;
};

} // namespace zarrow
