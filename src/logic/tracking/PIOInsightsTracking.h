#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace zarrow {

// A purchase's amount for the game backend's player insights, sent only while the game server is connected.
class PIOInsightsTracking {
public:
    // The currency in lower case and the amount in whole cents, rounded.
    struct Payment {
        std::string currency;
        int64_t cents = 0;
        bool operator==(const Payment&) const = default;
    };

    // The payment reported, or none when the server is not connected.
    static std::optional<Payment> onPurchase(const std::string& itemId, const std::string& currency, double price);
    static Payment payment(const std::string& currency, double price);
};

} // namespace zarrow
