/*
 * Reports the app's installs, updates, opens and purchases to the attribution extension. init sets
 * m_tracker once the extension and both settings are there, and that pointer is the gate each
 * report passes through. A purchase becomes two actions, add_to_cart and then purchase, the second
 * carrying receipt data on iOS and on Android builds where isKindeVersion() is false.
 */
#include "logic/tracking/HasOffersTracking.h"

#include "Constants.h"
#include "Platforms.h"
#include "Zarrow.h"
#include "logic/tracking/AdvertisingIdSetter.h"
#include "platform/device/Settings.h"
#include "platform/native/AttributionExtension.h"

#include <iostream>
#include <stdexcept>

namespace zarrow {

void HasOffersTracking::init() {
    // A started tracker is kept, so a second init measures no second session; an init that found
    // no settings can be tried again.
    if (m_tracker) return;
    platform::AttributionExtension& extension = platform::AttributionExtension::i();
    const platform::Settings& settings = platform::Settings::i();
    const std::string advertiserId = settings.get(ADVERTISER_ID_SETTING);
    const std::string conversionKey = settings.get(CONVERSION_KEY_SETTING);
    if (!extension.isSupported() || advertiserId.empty() || conversionKey.empty()) return;
    extension.init(advertiserId, conversionKey);
    m_tracker = &extension;
    // The hook comes after the extension's start and before measureSession, so whatever id it sets
    // is in place for the first session.
    AdvertisingIdSetter::instance().setAdvertiserId(extension);
    extension.measureSession();
}

void HasOffersTracking::measure(const std::string& action) {
    if (m_tracker) m_tracker->measureAction({action, {}, std::nullopt, {}, std::nullopt, std::nullopt, std::nullopt});
}

void HasOffersTracking::onPurchase(const std::string& itemId, const std::string& currency, double price,
                                   const platform::ObjectValue& transactionData) {
    if (!m_tracker) return;
    const std::vector<platform::AttributionExtension::EventItem> items{{itemId, price, 1, price}};
    // Sent before the receipt is read, so it goes out even when the purchase action below is
    // dropped.
    m_tracker->measureAction({"add_to_cart", items, price, currency, std::nullopt, std::nullopt, std::nullopt});
    // On builds that enter neither branch below, this goes out as it is, with price and currency
    // but without items or receipt.
    platform::AttributionExtension::Action purchase{"purchase", {}, price, currency, std::nullopt, std::nullopt,
                                                    std::nullopt};
    try {
        if (Constants::PLATFORM == Platforms::IOS) {
            purchase.items = items;
            purchase.transactionState = 1;
            purchase.receiptData = transactionData.at("receipt").get<std::string>();
        } else if (Constants::PLATFORM == Platforms::ANDROID && !Zarrow::i().isKindeVersion()) {
            const platform::ObjectValue& receipt = transactionData.at("receipt");
            // signedData is itself JSON held in a string, so it needs a parse of its own to reach
            // purchaseToken.
            const platform::ObjectValue signedData =
                platform::ObjectValue::parse(receipt.at("signedData").get<std::string>());
            purchase.items = items;
            purchase.transactionState = 1;
            purchase.receiptData = signedData.at("purchaseToken").get<std::string>();
            purchase.receiptSignature = receipt.at("signature").get<std::string>();
        }
    } catch (const std::exception&) {
        // The purchase record's contents are the player's: only the fault is told.
        std::cerr << "zarrow: attribution: the purchase of " << itemId
                  << " has no readable receipt; its purchase is not reported\n";
        // A missing key, a wrong type or unparsable text ends here, so a half-filled action is not
        // sent.
        return;
    }
    m_tracker->measureAction(purchase);
}

} // namespace zarrow
