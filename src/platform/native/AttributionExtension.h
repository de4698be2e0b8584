#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow::platform {

// The device's install-attribution extension: a tracker started with the advertiser's id and conversion key that
// measures sessions and named actions. A desktop has none: it is not supported and measures nothing.
class AttributionExtension {
public:
    struct EventItem {
        std::string item;
        double unitPrice = 0;
        int32_t quantity = 1;
        double revenue = 0;
    };
    struct Action {
        std::string name;
        std::vector<EventItem> items;
        std::optional<double> revenue;
        std::string currency;
        std::optional<int32_t> transactionState;
        std::optional<std::string> receiptData;
        std::optional<std::string> receiptSignature;
    };

    virtual ~AttributionExtension() = default;

    static AttributionExtension& i();
    static std::unique_ptr<AttributionExtension> install(std::unique_ptr<AttributionExtension> extension);

    virtual bool isSupported() const { return false; }
    // The conversion key is a secret: an extension keeps it to itself.
    virtual void init(const std::string& advertiserId, const std::string& conversionKey) {}
    virtual void measureSession() {}
    virtual void measureAction(const Action& action) {}
};

} // namespace zarrow::platform
