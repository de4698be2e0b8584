#pragma once

#include "logic/StoreItem.h"

#include <functional>
#include <memory>
#include <string>

namespace zarrow {

// The part of one purchase that is the same for every store: once the store part reports success the buyer hears
// of it at once, while the server's price is asked of the payments current then and the purchase is reported
// with it when it comes (never, when no payments object is left to ask). While a display rebuild after a lost GPU
// context is pending, the buyer is not called: the stats are read again online and the rebuild waits for a click.
class PIOPurchaseHelper : public std::enable_shared_from_this<PIOPurchaseHelper> {
public:
    struct Report {
        std::string itemId;
        std::string platform;
        double price = 0;
        std::string currency = "USD";
        std::string transactionData;
    };
    // What the rest of the game gives a purchase: its report to the tracker, and the display rebuild's state.
    struct Hooks {
        std::function<void(const Report&)> reportPurchase;
        std::function<bool()> restorePending;
        std::function<void()> restoreAtClick;
    };
    static void installHooks(Hooks hooks);
    static const Hooks& hooks();

    PIOPurchaseHelper(StoreItem item, std::function<void()> onComplete);

    // The plain completion of the store part.
    void onPurchasePerformed(const std::string& transactionData);
    // The completion with the acknowledgement; only a success reaches the buyer.
    void onPurchasePerformedAck(const std::string& transactionData, bool success);

    const std::string& transactionData() const { return m_transactionData; }

private:
    void reportWithPrice();
    void complete();

    StoreItem m_item;
    std::string m_transactionData;
    std::function<void()> m_onComplete;
};

} // namespace zarrow
