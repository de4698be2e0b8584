/*
 * Writes a purchase as a nested record: flat texts at the top, the item bought under
 * "productsReceived" and the money paid under "productsSpent". Empty texts and zero amounts are
 * left out, but the nested containers are written regardless.
 */
#include "logic/tracking/TransactionVO.h"

#include "logic/tracking/TrackingValues.h"

namespace zarrow {

namespace {
// Leaves the member absent instead of writing an empty text, so a setter that was not called
// leaves no trace in the record.
void putText(platform::ObjectValue& record, const char* name, const std::string& value) {
    if (!value.empty()) record[name] = value;
}
} // namespace

// The same mission number as every other event: the level's absolute number.
TransactionVO::TransactionVO() : m_missionID(TrackingValues::runningLevel()) {}

platform::ObjectValue TransactionVO::eventParams() const {
    platform::ObjectValue p = TrackingValues::withPlatform();
    putText(p, "transactionName", m_transactionName);
    putText(p, "transactionID", m_transactionID);
    putText(p, "transactorID", m_transactorID);
    putText(p, "productID", m_productID);
    putText(p, "transactionType", m_transactionType);
    // Tests whether a level was running, not whether its number is nonzero, so level 0 would still
    // be written as "0".
    if (m_missionID) p["missionID"] = std::to_string(*m_missionID);
    platform::ObjectValue item = platform::ObjectValue::object();
    putText(item, "itemName", m_itemName);
    putText(item, "itemType", m_itemType);
    if (m_itemAmount != 0) item["itemAmount"] = m_itemAmount;
    platform::ObjectValue entry = platform::ObjectValue::object();
    entry["item"] = std::move(item);
    // The list holds exactly one entry, and that entry's "item" is an empty object when no item
    // detail was set. Indexing the absent "productsReceived" creates it as an object.
    p["productsReceived"]["items"] = platform::ObjectValue::array({std::move(entry)});
    platform::ObjectValue currency = platform::ObjectValue::object();
    if (m_realCurrencyAmount != 0) currency["realCurrencyAmount"] = m_realCurrencyAmount;
    putText(currency, "realCurrencyType", m_realCurrencyType);
    // An amount of 499 with type "USD" ends up as productsSpent.realCurrency with those two
    // members; with neither set, realCurrency is an empty object.
    p["productsSpent"]["realCurrency"] = std::move(currency);
    putText(p, "paymentCountry", m_paymentCountry);
    return p;
}

} // namespace zarrow
