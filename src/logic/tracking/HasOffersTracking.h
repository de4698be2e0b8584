#pragma once

#include "platform/object/ObjectValue.h"

#include <string>

namespace zarrow {

namespace platform {
class AttributionExtension;
}

// Installs, updates, opens and purchases, reported to the install-attribution service through the device's
// attribution extension. Until init has found the extension and its settings, every report is dropped.
class HasOffersTracking {
public:
    // The advertiser's id and the conversion key (a secret) of the attribution service.
    static inline const std::string ADVERTISER_ID_SETTING = "ATTRIBUTION_ADVERTISER_ID";
    static inline const std::string CONVERSION_KEY_SETTING = "ATTRIBUTION_CONVERSION_KEY";

    void init();
    bool started() const { return m_tracker != nullptr; }
    void onInstall() { measure("install"); }
    void onUpdate() { measure("update"); }
    void onOpen() { measure("open"); }
    void onPurchase(const std::string& itemId, const std::string& currency, double price,
                    const platform::ObjectValue& transactionData);

private:
    void measure(const std::string& action);

    platform::AttributionExtension* m_tracker = nullptr;
};

} // namespace zarrow
