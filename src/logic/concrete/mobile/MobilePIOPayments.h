#pragma once

#include "logic/PIOPayments.h"
#include "logic/StoreItem.h"
#include "logic/concrete/pio/PaymentVaultClient.h"
#include "platform/native/Store.h"
#include "platform/object/ObjectValue.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

// The device's payments: display prices and purchases from the device store, each purchase record validated and
// credited by the payment vault and then taken onto the account with "updateItem". A record leaves the store's
// queue only once the server acknowledged that update (or the vault says it was taken before): a record that
// did not get that far, because the game was stopped or the connection lost, comes back from the store at the
// next join and is validated again, which the vault takes as the same credit. Every record the store delivers
// (bought through this object, left from an earlier run, or restored) waits its turn and is validated, one at a
// time. A record the vault refuses, of a product the catalogue does not know or of a receipt type it cannot
// validate, stays in the store's queue and is reported.
//
// Errors of the purchase this object's buyer waits for go to the buyer's onError, once; the others to the
// connection's error callback, with their source and fault. Without a store a purchase fails at once and a price
// answers the empty text.
class MobilePIOPayments : public PIOPayments {
public:
    static constexpr const char* SOURCE = "MobilePIOPayments";

    // `storeKey`: the app's public key in the device store (the manifest's "GooglePlayKey" on Android).
    explicit MobilePIOPayments(std::string storeKey = {});
    ~MobilePIOPayments() override;

    void init(std::shared_ptr<platform::BackendClient> client, std::shared_ptr<platform::RoomConnection> room,
              bool runningOnFacebook, ErrorHandler errorHandler, std::shared_ptr<GetPriceHelper> priceHelper) override;
    void getItemPriceStr(const StoreItem& item, TextCallback callback) override;
    void destroy() override;

    static bool isIOS();
    // The device twin of a web item: a built-in one's own (that very object), else the offer registered under its id.
    static const StoreItem* findStoreItemMobile(const StoreItem& webItem);
    // The web item of a device product id: the built-in rows first, then the registered offers.
    static const StoreItem* findStoreItemPIO(const std::string& productId);

    // One purchase record of the store, read whole.
    struct PurchaseRecord {
        std::string receiptType;
        std::string productId;
        // A text ("AppStore") or an object with "signedData" and "signature" ("GooglePlay").
        platform::ObjectValue receipt;
        // "transaction_id", else "orderId", of the signed data; "nothing" without signed data.
        std::string orderId;
        std::string text;
    };
    // None for a text that is not a JSON object with the three members; `fault` says which.
    static std::optional<PurchaseRecord> readPurchase(const std::string& text, std::string& fault);
    // The records of restore information; none for a text that is not JSON. A record that cannot be read is left
    // out and its fault added to `faults`.
    static std::optional<std::vector<PurchaseRecord>> readRestore(const std::string& text, std::vector<std::string>& faults);

    // Records waiting for their validation, the one under way included.
    size_t waiting() const { return m_allPurchaseRestore.size() + (m_orderData ? 1 : 0); }

protected:
    void buyItemImpl(const StoreItem& item, Performed onPerformed, std::function<void()> onError,
                     bool ackSuccess) override;

private:
    struct Queued {
        PurchaseRecord record;
        // The record of the purchase the buyer waits for.
        bool forBuyer = false;
    };

    bool storeReady() const { return m_InAppPurchase && m_InAppPurchase->isSupported(); }
    void onPurchaseSuccessful(const std::string& data);
    void onPurchaseError(const std::string& error);
    void onRestoreInfo(const std::string& data);
    void enqueue(PurchaseRecord record);
    void validateNext();
    void onVaultResult(const PaymentVaultClient::Result& result);
    void onVaultError(const std::string& message);
    void onUpdated();
    // Ends the record under way (and goes on with the next).
    void drop();
    void next();
    void removeFromStore();
    // Reports an error of the record under way (or of none): to its buyer, else to the connection.
    void routeError(const std::string& fault, bool forBuyer);
    void failBuyer();

    Performed m_onComplete;
    std::function<void()> m_onPurchaseError;
    platform::StoreExtension* m_InAppPurchase = nullptr;
    std::optional<StoreItem> m_item;
    std::optional<StoreItem> m_currentItemPIO;
    bool m_ackSuccess = false;
    std::string m_receipt;
    std::string m_productId;
    // The product the buyer waits for.
    std::string m_buyerProductId;
    bool m_calledBuyItem = false;
    std::optional<Queued> m_orderData;
    std::shared_ptr<GetPriceHelper> m_getPriceHelper;
    std::deque<Queued> m_allPurchaseRestore;

    std::string m_storeKey;
    std::unique_ptr<PaymentVaultClient> m_vault;
    platform::StoreExtension::ListenerEntry m_listener;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
