#pragma once

#include "platform/native/Store.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zarrow::platform {

// A device store as a test scripts it, over a signing key pair the test makes: a purchase completes (or is
// cancelled, fails, or waits for the test) with a record whose purchase data the store signs (Ed25519, base64), as
// a real store signs its receipts for the app's server. Purchases stay in its queue until they are consumed;
// with a queue file they outlive the process, as a real store's do, and init() delivers them again. Reports wait
// for poll().
class StoreScripted : public StoreExtension {
public:
    struct Keys {
        // 64 hexadecimal digits: what the payment vault is given.
        std::string publicKey;
        // 128 hexadecimal digits: what the store signs with.
        std::string secretKey;
    };
    // A fresh key pair.
    static Keys makeKeys();
    // A purchase record of the store: receipt type "GooglePlay" (the receipt an object of "signedData", the
    // purchase's JSON text with "orderId" and "productId", and "signature"), or "AppStore" (the receipt the JSON text
    // of those two). An empty secret key signs with nothing, which no vault takes.
    static std::string signedPurchase(const std::string& secretKey, const std::string& productId,
                                      const std::string& orderId, const std::string& receiptType = "GooglePlay");

    enum class Outcome { Complete, Cancel, Fail, Hold };

    explicit StoreScripted(std::string secretKey, std::filesystem::path queueFile = {});

    // ---- what the test sets ----
    bool supported = true;
    Outcome outcome = Outcome::Complete;
    std::string receiptType = "GooglePlay";
    // The store's display price of each product; a product without one gets a product-information error.
    std::map<std::string, std::string> prices;

    // ---- what the test reads ----
    std::vector<std::string> initKeys;
    std::vector<std::string> purchases;
    std::vector<std::string> removed;
    std::vector<std::vector<std::string>> productAsks;
    int restores = 0;
    // The records in the queue, oldest first.
    std::vector<std::string> queue() const;
    // Completes the purchase held back by Outcome::Hold.
    void completeHeld();
    // A report of the test's own, delivered at the next poll().
    void deliverPurchase(const std::string& record);
    void deliverRestore(const std::string& information);
    void deliverError(const std::string& error);

    bool isSupported() const override { return supported; }
    void init(const std::string& key) override;
    void purchase(const std::string& productId, int32_t quantity) override;
    void removePurchaseFromQueue(const std::string& productId, const std::string& receipt) override;
    void restoreTransactions() override;
    void getProductsInfo(const std::vector<std::string>& productIds,
                         const std::vector<std::string>& subscriptionIds) override;
    void poll() override;

private:
    void load();
    void save() const;
    void complete(const std::string& productId);

    std::string m_secretKey;
    std::filesystem::path m_queueFile;
    std::vector<std::string> m_queue;
    std::string m_held;
    std::deque<std::function<void()>> m_reports;
};

} // namespace zarrow::platform
