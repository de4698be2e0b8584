/*
 * Collects the details of one purchase through setters and hands them out as a record on request.
 * The setters can be called in any order, and a second call replaces the earlier value.
 * eventParams() is const, so it can be called repeatedly and shows the state at that moment.
 */
#pragma once

#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zarrow {

// A purchase as the analytics "transaction" event tells it. The running level, if any, is taken when it is made.
class TransactionVO {
public:
    static inline const std::string TRANSACTION = "transaction";
    // The setter takes any text as the type; these constants are not enforced.
    static inline const std::string TRANSACTION_TYPE_PURCHASE = "PURCHASE";
    static inline const std::string TRANSACTION_TYPE_SALE = "SALE";
    static inline const std::string TRANSACTION_TYPE_TRADE = "TRADE";

    // Make the object while the level in question is still running: the mission number is taken
    // here and has no setter.
    TransactionVO();

    void setTransactionName(std::string v) { m_transactionName = std::move(v); }
    void setTransactionID(std::string v) { m_transactionID = std::move(v); }
    void setTransactorID(std::string v) { m_transactorID = std::move(v); }
    void setProductID(std::string v) { m_productID = std::move(v); }
    void setTransactionType(std::string v) { m_transactionType = std::move(v); }
    void setRealCurrencyType(std::string v) { m_realCurrencyType = std::move(v); }
    // In cents.
    void setRealCurrencyAmount(int64_t v) { m_realCurrencyAmount = v; }
    void setItemName(std::string v) { m_itemName = std::move(v); }
    void setItemType(std::string v) { m_itemType = std::move(v); }
    void setItemAmount(int32_t v) { m_itemAmount = v; }
    void setPaymentCountry(std::string v) { m_paymentCountry = std::move(v); }

    platform::ObjectValue eventParams() const;

private:
    // Empty means not set, here and for the other texts.
    std::string m_transactionName, m_transactionID, m_transactorID, m_productID, m_transactionType;
    std::string m_realCurrencyType;
    // Zero means not set, so a price of 0 cannot be told from a missing one in the record. The
    // same holds for m_itemAmount.
    int64_t m_realCurrencyAmount = 0;
    std::string m_itemName, m_itemType;
    int32_t m_itemAmount = 0;
    std::string m_paymentCountry;
    // Holds nothing when the object was made outside a level; "missionID" is then absent.
    std::optional<int32_t> m_missionID;
};

} // namespace zarrow
