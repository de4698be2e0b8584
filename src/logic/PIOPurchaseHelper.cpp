/*
 * Finishes a purchase once a store has reported it: keeps the transaction data, asks for the price
 * to report, then tells the buyer. The price answer may come later, so its callback keeps the
 * helper alive and the buyer does not wait for it. The hooks are one shared set, looked up at the
 * moment of use, so a replaced set also applies to purchases already under way.
 */
#include "logic/PIOPurchaseHelper.h"

#include "logic/LogicFacade.h"
#include "logic/LogicServices.h"
#include "logic/PIOPayments.h"
#include "logic/StatsVO.h"
#include "platform/core/ResetRegistry.h"

namespace zarrow {

namespace {
PIOPurchaseHelper::Hooks& installed() {
    static PIOPurchaseHelper::Hooks hooks;
    return hooks;
}
} // namespace

void PIOPurchaseHelper::installHooks(Hooks hooks) { installed() = std::move(hooks); }

const PIOPurchaseHelper::Hooks& PIOPurchaseHelper::hooks() { return installed(); }

PIOPurchaseHelper::PIOPurchaseHelper(StoreItem item, std::function<void()> onComplete)
    : m_item(std::move(item)), m_onComplete(std::move(onComplete)) {}

void PIOPurchaseHelper::onPurchasePerformed(const std::string& transactionData) {
    // Stored first, because the price callback reads it from the helper when it builds the report.
    m_transactionData = transactionData;
    reportWithPrice();
    complete();
}

void PIOPurchaseHelper::onPurchasePerformedAck(const std::string& transactionData, bool success) {
    if (!success) return;
    onPurchasePerformed(transactionData);
}

void PIOPurchaseHelper::reportWithPrice() {
    LogicFacade* facade = LogicServices::i().playerIO();
    // The connection may have been torn down since the store's success: a newer payments object asks, or none.
    std::shared_ptr<PIOPayments> payments = facade ? facade->payments() : nullptr;
    if (!payments) return;
    // Works only while a shared_ptr owns the helper, as in buyItem; otherwise shared_from_this
    // throws.
    auto self = shared_from_this();
    payments->getItemPriceNum(m_item, [self](double price) {
        const auto& report = hooks().reportPurchase;
        if (report) report({self->m_item.id(), self->m_item.platform(), price, "USD", self->m_transactionData});
    });
}

void PIOPurchaseHelper::complete() {
    // Moved out and nulled, so a second completion cannot call the buyer twice; a moved-from
    // std::function need not be empty.
    auto onComplete = std::move(m_onComplete);
    m_onComplete = nullptr;
    const Hooks& h = hooks();
    if (h.restorePending && h.restorePending()) {
        LogicFacade* facade = LogicServices::i().playerIO();
        if (!facade) return;
        LogicOptions options;
        options.forceOnline = true;
        // The stats themselves are ignored: their arrival is the signal to run the restoreAtClick
        // hook.
        facade->getStats(LogicServices::i().book(), [](const StatsVO&) {
            if (const auto& atClick = hooks().restoreAtClick) atClick();
        }, options);
        return;
    }
    if (onComplete) onComplete();
}

} // namespace zarrow

namespace {
// The hooks belong to the game that installed them.
const bool resetRegistered = zarrow::platform::ResetRegistry::add("PIOPurchaseHelper hooks", [] {
    zarrow::PIOPurchaseHelper::installHooks({});
});
} // namespace
