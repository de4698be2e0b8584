#pragma once

#include "platform/backend/Backend.h"
#include "platform/core/Lifetime.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zarrow {

class GetPriceHelper;
class StoreItem;

// The payments of one joined service room: prices and purchases of web store items (StoreItem). The server
// worker makes a new one at every join (through its payments factory, then init) and destroys the last at the
// next join or at its own end; everything else reaches the current one through the logic facade at each use.
// This base asks the game server for prices and has no store to buy from (the web build's pay dialog does not
// exist here): a purchase fails at once. The device's payments are MobilePIOPayments.
//
// Price requests are kept by item: the server's answer names its item and reaches the request of that item, and
// a newer request of the same item and kind replaces the older, whose callback is then never called.
class PIOPayments {
public:
    using ErrorHandler = std::function<void(const std::string&)>;
    using NumberCallback = std::function<void(double price)>;
    using TextCallback = std::function<void(const std::string& price)>;
    // What the store part reports of a purchase: its transaction data, and with acknowledgement asked the
    // acknowledgement (which is a success whenever it comes).
    using Performed = std::function<void(const std::string& transactionData, std::optional<bool> acknowledged)>;

    PIOPayments() = default;
    virtual ~PIOPayments();
    PIOPayments(const PIOPayments&) = delete;
    PIOPayments& operator=(const PIOPayments&) = delete;

    // Keeps the connection's parts and answers the server's "getPriceAck" from then on; once, right after
    // construction. The base has no use for the price helper.
    virtual void init(std::shared_ptr<platform::BackendClient> client, std::shared_ptr<platform::RoomConnection> room,
                      bool runningOnFacebook, ErrorHandler errorHandler, std::shared_ptr<GetPriceHelper> priceHelper);
    // The map was displayed again.
    virtual void onGameRestarted() {}
    // The server's price, in whole currency units (cents / 100).
    virtual void getItemPriceNum(const StoreItem& item, NumberCallback callback);
    // The price to show: here the server's, as its shortest decimal text.
    virtual void getItemPriceStr(const StoreItem& item, TextCallback callback);
    // Buys one unit of the web item. onComplete (no argument) after success, onError after a failure; with
    // ackSuccess the success waits for the server's acknowledgement of the item.
    virtual void buyItem(const StoreItem& item, std::function<void()> onComplete, std::function<void()> onError = nullptr,
                         bool ackSuccess = false);
    // Stops answering: the handler leaves the room, pending callbacks are dropped. Idempotent.
    virtual void destroy();
    // The order id of the item's last purchase this object saw credited and acknowledged; empty for none.
    virtual std::string creditedOrder(const std::string& itemId) const;

    bool destroyed() const { return m_destroyed; }
    bool runningOnFacebook() const { return m_runningonFacebook; }
    // 199 cents give "1.99", 200 give "2", 250 give "2.5".
    static std::string priceText(double price);

protected:
    // The store's purchase: onPerformed(transactionData) on success (with the acknowledgement when ackSuccess),
    // onError() on failure, at most one of them.
    virtual void buyItemImpl(const StoreItem& item, Performed onPerformed, std::function<void()> onError,
                             bool ackSuccess);
    // Reports an error of this connection's payments to the connection's error callback.
    void connectionError(const std::string& what) const;
    void setCreditedOrder(const std::string& itemId, const std::string& orderId) { m_creditedOrders[itemId] = orderId; }

    std::shared_ptr<platform::BackendClient> m_client;
    ErrorHandler m_errorHandler;
    std::shared_ptr<platform::RoomConnection> m_serviceRoom;
    bool m_runningonFacebook = false;
    bool m_destroyed = false;

private:
    void onPriceAnswer(const platform::GameMessage& message);

    std::map<std::string, NumberCallback> m_onPriceObtainedNum;
    std::map<std::string, TextCallback> m_onPriceObtainedStr;
    platform::RoomConnection::MessageHandler m_priceHandler;
    std::map<std::string, std::string> m_creditedOrders;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
