/*
 * Asks the game server for item prices and hands each answer to the callback waiting under that
 * item's id. init registers one message handler on the service room, getItemPriceNum and
 * getItemPriceStr store a callback and send the request, and onPriceAnswer takes the callback out
 * when the answer arrives. A purchase goes through buyItem, which wraps the shared completion
 * steps for the virtual buyItemImpl. destroy undoes init.
 */
#include "logic/PIOPayments.h"

#include "Constants.h"
#include "logic/PIOPurchaseHelper.h"
#include "logic/StoreItem.h"
#include "protocol/Messages.h"

#include <cmath>
#include <cstdio>
#include <iostream>

namespace zarrow {

// A derived class's part is already gone here, so this class's own cleanup is named outright.
// After an earlier destroy it returns at once.
PIOPayments::~PIOPayments() { PIOPayments::destroy(); }

std::string PIOPayments::priceText(double price) {
    if (!std::isfinite(price)) return "0";
    // Whole cents first: 1.99 is 1.98999… as a real.
    const double cents = std::round(price * 100);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", cents / 100);
    // The zeros go first, then the point: 2.5 goes from "2.50" to "2.5", and 10 from "10.00" over
    // "10." to "10", whose own zero stays because the loop stopped at the point.
    std::string out = text;
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.') out.pop_back();
    // A tiny negative such as -0.001 rounds to minus zero and arrives here as "-0".
    return out == "-0" ? "0" : out;
}

void PIOPayments::init(std::shared_ptr<platform::BackendClient> client, std::shared_ptr<platform::RoomConnection> room,
                       bool runningOnFacebook, ErrorHandler errorHandler, std::shared_ptr<GetPriceHelper>) {
    m_client = std::move(client);
    m_serviceRoom = std::move(room);
    m_runningonFacebook = runningOnFacebook;
    m_errorHandler = std::move(errorHandler);
    m_destroyed = false;
    // Kept as a member because destroy must hand the same pointer back to the room. The token is
    // tested first, so m_destroyed is read only while the token holds.
    m_priceHandler = std::make_shared<const std::function<void(const platform::GameMessage&)>>(
        [this, alive = m_lifetime.token()](const platform::GameMessage& message) {
            if (alive && !m_destroyed) onPriceAnswer(message);
        });
    if (m_serviceRoom) m_serviceRoom->addMessageHandler(std::string(protocol::GetPriceAck::TYPE), m_priceHandler);
}

void PIOPayments::onPriceAnswer(const platform::GameMessage& message) {
    protocol::GetPriceAck answer;
    try {
        answer = protocol::read<protocol::GetPriceAck>(message);
    } catch (const platform::MessageFormatError& e) {
        std::cerr << "zarrow: a price answer refused: " << e.what() << "\n";
        return;
    }
    const double price = answer.cents / 100;
    if (const auto it = m_onPriceObtainedNum.find(answer.itemId); it != m_onPriceObtainedNum.end()) {
        // Taken out of the map before the call, so a callback that asks for the same item again
        // does not have its new entry erased.
        NumberCallback callback = std::move(it->second);
        m_onPriceObtainedNum.erase(it);
        if (callback) callback(price);
    }
    // The callback above may have called destroy; no text price is given after that.
    if (m_destroyed) return;
    if (const auto it = m_onPriceObtainedStr.find(answer.itemId); it != m_onPriceObtainedStr.end()) {
        TextCallback callback = std::move(it->second);
        m_onPriceObtainedStr.erase(it);
        if (callback) callback(priceText(price));
    }
}

void PIOPayments::getItemPriceNum(const StoreItem& item, NumberCallback callback) {
    if (m_destroyed || !m_serviceRoom) return;
    // Stored before the send, so the answer finds it however soon it comes.
    m_onPriceObtainedNum[item.id()] = std::move(callback);
    m_serviceRoom->send(protocol::write(protocol::GetPrice{item.id(), Constants::PLATFORM}));
}

void PIOPayments::getItemPriceStr(const StoreItem& item, TextCallback callback) {
    if (m_destroyed || !m_serviceRoom) return;
    m_onPriceObtainedStr[item.id()] = std::move(callback);
    m_serviceRoom->send(protocol::write(protocol::GetPrice{item.id(), Constants::PLATFORM}));
}

void PIOPayments::buyItem(const StoreItem& item, std::function<void()> onComplete, std::function<void()> onError,
                          bool ackSuccess) {
    auto helper = std::make_shared<PIOPurchaseHelper>(item, std::move(onComplete));
    Performed performed = [helper](const std::string& transactionData, std::optional<bool> acknowledged) {
        if (acknowledged) helper->onPurchasePerformedAck(transactionData, *acknowledged);
        else helper->onPurchasePerformed(transactionData);
    };
    buyItemImpl(item, std::move(performed), std::move(onError), ackSuccess);
}

// The success callback is dropped uncalled, and the helper made in buyItem goes with it.
void PIOPayments::buyItemImpl(const StoreItem&, Performed, std::function<void()> onError, bool) {
    // No pay dialog and no direct gift here: nothing is bought.
    if (onError) onError();
}

void PIOPayments::connectionError(const std::string& what) const {
    if (m_errorHandler) m_errorHandler(what);
}

void PIOPayments::destroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    // Removal needs the room and the registered pointer, so it comes before both are reset.
    if (m_serviceRoom && m_priceHandler)
        m_serviceRoom->removeMessageHandler(std::string(protocol::GetPriceAck::TYPE), m_priceHandler);
    m_priceHandler.reset();
    m_serviceRoom.reset();
    m_client.reset();
    m_errorHandler = nullptr;
    m_onPriceObtainedNum.clear();
    // m_creditedOrders is not cleared, so creditedOrder still answers after destroy.
    m_onPriceObtainedStr.clear();
}

std::string PIOPayments::creditedOrder(const std::string& itemId) const {
    const auto it = m_creditedOrders.find(itemId);
    return it == m_creditedOrders.end() ? std::string() : it->second;
}

} // namespace zarrow
