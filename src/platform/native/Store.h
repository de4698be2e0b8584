#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {

// The device's in-app purchase extension: the platform store's purchases, its queue of purchases not yet consumed,
// restores and product information. Everything it reports reaches the listeners from poll(), once per frame, as
// JSON texts in the store's own forms (a purchase record, restore information, product information). A desktop
// has no store: this base is not supported, takes nothing and reports nothing.
class StoreExtension {
public:
    // What the extension reports; any member may be empty.
    struct Listener {
        std::function<void()> purchaseDisabled;
        std::function<void()> purchaseEnabled;
        std::function<void(const std::string& error)> purchaseError;
        // A completed purchase: its record, {"receiptType", "productId", "receipt"}.
        std::function<void(const std::string& record)> purchaseSuccessful;
        // {"purchases": [records...]}.
        std::function<void(const std::string& information)> restoreInfoReceived;
        std::function<void()> subscriptionDisabled;
        std::function<void()> subscriptionEnabled;
        // Android: {"details": {product id: JSON text with "price"}}; other stores: {product id: price text}.
        std::function<void(const std::string& information)> productsInfoReceived;
        std::function<void(const std::string& error)> productsInfoError;
    };
    using ListenerEntry = std::shared_ptr<const Listener>;

    virtual ~StoreExtension() = default;

    static StoreExtension& i();
    static std::unique_ptr<StoreExtension> install(std::unique_ptr<StoreExtension> extension);

    virtual bool isSupported() const { return false; }
    // The store's start with the app's public key; a store redelivers the purchases still in its queue.
    virtual void init(const std::string& key) {}
    virtual void purchase(const std::string& productId, int32_t quantity) {}
    // Consumes the purchase: the store no longer delivers it. `receipt` is the record's receipt as JSON text.
    virtual void removePurchaseFromQueue(const std::string& productId, const std::string& receipt) {}
    virtual void restoreTransactions() {}
    virtual void getProductsInfo(const std::vector<std::string>& productIds,
                                 const std::vector<std::string>& subscriptionIds) {}
    // Delivers what the store reported since the last call.
    virtual void poll() {}

    // Listeners are known by their pointer; one added twice hears each report once.
    void addListener(ListenerEntry listener);
    void removeListener(const ListenerEntry& listener);
    size_t listenerCount() const { return m_listeners.size(); }

protected:
    // Calls each listener's member that is set, over a copy of the list (a listener may remove itself).
    template <class Member, class... Args>
    void report(Member member, const Args&... args) {
        const std::vector<ListenerEntry> listeners = m_listeners;
        for (const ListenerEntry& l : listeners)
            if (l && (*l).*member) ((*l).*member)(args...);
    }

private:
    std::vector<ListenerEntry> m_listeners;
};

} // namespace zarrow::platform
