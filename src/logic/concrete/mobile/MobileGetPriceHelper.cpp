/*
 * Sends price requests to the device store and turns its JSON answer into one display text.
 * getProductsInfo remembers the item and callback, the listener brings the answer to
 * onProductsInfo, and there priceOf finds the product's text while cleanPrice only decides whether
 * it holds a price. A filled callback slot marks an open request, and it is emptied before the
 * callback runs. After dispose a request is ignored without an answer.
 */
#include "logic/concrete/mobile/MobileGetPriceHelper.h"

#include "Constants.h"
#include "Platforms.h"
#include "platform/object/ObjectValue.h"

namespace zarrow {

MobileGetPriceHelper::MobileGetPriceHelper(platform::StoreExtension& extension) : m_InAppPurchase(&extension) {
    auto listener = std::make_shared<platform::StoreExtension::Listener>();
    // The lambda holds a bare this, so dispose, which the destructor runs too, has to take the
    // listener off the extension.
    listener->productsInfoReceived = [this](const std::string& information) { onProductsInfo(information); };
    // A product the store cannot tell of has no price: nothing answers.
    listener->productsInfoError = [](const std::string&) {};
    m_listener = listener;
    m_InAppPurchase->addListener(m_listener);
}

MobileGetPriceHelper::~MobileGetPriceHelper() { dispose(); }

void MobileGetPriceHelper::dispose() {
    if (m_InAppPurchase && m_listener) m_InAppPurchase->removeListener(m_listener);
    m_InAppPurchase = nullptr;
    m_listener.reset();
    m_onComplete = nullptr;
}

void MobileGetPriceHelper::getProductsInfo(const StoreItem& item, std::function<void(const std::string&)> onComplete,
                                           const std::vector<std::string>& productIds) {
    if (!m_InAppPurchase) return;
    m_item = item;
    m_onComplete = std::move(onComplete);
    m_InAppPurchase->getProductsInfo(productIds, {});
}

std::string MobileGetPriceHelper::cleanPrice(const std::string& storeText) {
    // Starting at a digit skips separators that belong to the currency: "Rs. 50" gives "50", where
    // a start at 0 would keep the dot and give ".50".
    const size_t first = storeText.find_first_of(s_digits);
    std::string out;
    for (size_t k = first == std::string::npos ? 0 : first; k < storeText.size(); ++k)
        if (s_validPriceChars.find(storeText[k]) != std::string::npos) out += storeText[k];
    return out;
}

std::optional<std::string> MobileGetPriceHelper::priceOf(const std::string& information, const std::string& productId,
                                                         bool android) {
    using platform::ObjectValue;
    const ObjectValue answer = ObjectValue::parse(information, nullptr, false);
    if (!answer.is_object()) return std::nullopt;
    if (!android) {
        if (!answer.contains(productId) || !answer[productId].is_string()) return std::nullopt;
        return answer[productId].get<std::string>();
    }
    if (!answer.contains("details") || !answer["details"].is_object()) return std::nullopt;
    const ObjectValue& details = answer["details"];
    if (!details.contains(productId) || !details[productId].is_string()) return std::nullopt;
    // On Android the product's entry is itself JSON text inside the JSON answer, so it needs a
    // second parse.
    const ObjectValue product = ObjectValue::parse(details[productId].get<std::string>(), nullptr, false);
    if (!product.is_object() || !product.contains("price") || !product["price"].is_string()) return std::nullopt;
    return product["price"].get<std::string>();
}

void MobileGetPriceHelper::onProductsInfo(const std::string& information) {
    if (!m_item || !m_onComplete) return;
    const auto price = priceOf(information, m_item->id(), Constants::PLATFORM == Platforms::ANDROID);
    // The callback stays in place here, so a late answer for a replaced item does not use up the
    // newer request.
    if (!price) return;
    // Emptied before the call: the callback may ask for another price, and clearing afterwards
    // would wipe that new request.
    auto onComplete = std::move(m_onComplete);
    m_onComplete = nullptr;
    // The store's text as it stands: the player's own currency and its way of writing a price.
    const size_t start = price->find_first_not_of(" \t");
    const size_t end = price->find_last_not_of(" \t");
    const std::string shown = start == std::string::npos ? std::string() : price->substr(start, end - start + 1);
    onComplete(cleanPrice(shown).empty() ? std::string() : shown);
}

} // namespace zarrow
