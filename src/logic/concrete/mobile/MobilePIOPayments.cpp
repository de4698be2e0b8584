/*
 * Turns purchase records from the device store into credited items, one record at a time. Records
 * arrive through the store listener, from a purchase or a restore, and enqueue lines them up.
 * validateNext moves the front record into m_orderData and hands it to the vault; the answer leads
 * to the account update or to an error report, and next then clears the slot and starts the
 * following record. While m_orderData is filled no other validation starts. init has to run before
 * a purchase can succeed, and destroy ends the chain.
 */
#include "logic/concrete/mobile/MobilePIOPayments.h"

#include "Constants.h"
#include "Platforms.h"
#include "logic/LogicFacade.h"
#include "logic/LogicServices.h"
#include "logic/concrete/mobile/GetPriceHelper.h"

#include <algorithm>
#include <cctype>

namespace zarrow {

using platform::ObjectValue;

namespace {

std::string lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The signed purchase data of a receipt: an object's "signedData", or that of a receipt text that is itself such
// an object.
std::optional<std::string> signedDataOf(const ObjectValue& receipt) {
    ObjectValue object = receipt;
    if (receipt.is_string()) object = ObjectValue::parse(receipt.get<std::string>(), nullptr, false);
    if (!object.is_object() || !object.contains("signedData") || !object["signedData"].is_string()) return std::nullopt;
    return object["signedData"].get<std::string>();
}

// The word "nothing" marks a missing id. enqueue tests for this very word, so two records without
// an id are not taken for duplicates of each other.
std::string orderIdOf(const ObjectValue& receipt) {
    const auto data = signedDataOf(receipt);
    if (!data) return "nothing";
    const ObjectValue purchase = ObjectValue::parse(*data, nullptr, false);
    if (!purchase.is_object()) return "nothing";
    for (const char* key : {"transaction_id", "orderId"})
        if (purchase.contains(key) && purchase[key].is_string()) return purchase[key].get<std::string>();
    return "nothing";
}

} // namespace

MobilePIOPayments::MobilePIOPayments(std::string storeKey) : m_storeKey(std::move(storeKey)) {}

MobilePIOPayments::~MobilePIOPayments() { MobilePIOPayments::destroy(); }

bool MobilePIOPayments::isIOS() { return Constants::PLATFORM == Platforms::IOS; }

const StoreItem* MobilePIOPayments::findStoreItemMobile(const StoreItem& webItem) {
    // Built-in rows are matched by address, not by id: a copy of a built-in item misses them and
    // is looked up among the registered offers.
    for (const StoreItem::Row& row : StoreItem::builtIn())
        if (&webItem == row.web) return isIOS() ? row.ios : row.android;
    return StoreItem::findStoreItemMobile(webItem.id(), isIOS());
}

const StoreItem* MobilePIOPayments::findStoreItemPIO(const std::string& productId) {
    for (const StoreItem::Row& row : StoreItem::builtIn())
        if (productId == row.ios->id() || productId == row.android->id()) return row.web;
    return StoreItem::findStoreItemPIO(productId);
}

// Each fault is worded to follow "a purchase record that", as the callers put it into their
// message: "a purchase record that is not JSON was ignored".
std::optional<MobilePIOPayments::PurchaseRecord> MobilePIOPayments::readPurchase(const std::string& text,
                                                                                 std::string& fault) {
    const ObjectValue o = ObjectValue::parse(text, nullptr, false);
    if (o.is_discarded()) {
        fault = "is not JSON";
        return std::nullopt;
    }
    if (!o.is_object()) {
        fault = "is not a JSON object";
        return std::nullopt;
    }
    for (const char* key : {"receiptType", "productId"}) {
        if (!o.contains(key) || !o[key].is_string()) {
            fault = std::string("lacks the text \"") + key + "\"";
            return std::nullopt;
        }
    }
    if (!o.contains("receipt") || !(o["receipt"].is_string() || o["receipt"].is_object())) {
        fault = "lacks its \"receipt\"";
        return std::nullopt;
    }
    PurchaseRecord r;
    r.receiptType = o["receiptType"].get<std::string>();
    r.productId = o["productId"].get<std::string>();
    r.receipt = o["receipt"];
    r.orderId = orderIdOf(r.receipt);
    // The untouched text is kept because onUpdated hands it to the buyer as the transaction data.
    r.text = text;
    return r;
}

std::optional<std::vector<MobilePIOPayments::PurchaseRecord>> MobilePIOPayments::readRestore(
    const std::string& text, std::vector<std::string>& faults) {
    const ObjectValue o = ObjectValue::parse(text, nullptr, false);
    if (o.is_discarded()) return std::nullopt;
    std::vector<PurchaseRecord> records;
    // JSON without a list of purchases gives an empty list, not none, so onRestoreInfo can report
    // "no purchases" apart from unreadable information.
    if (!o.is_object() || !o.contains("purchases") || !o["purchases"].is_array()) return records;
    for (const ObjectValue& entry : o["purchases"]) {
        std::string fault;
        // An entry may be JSON text or a plain object. The object is written back to text so that
        // both take the same checks, and a bad entry does not stop the ones after it.
        auto record = readPurchase(entry.is_string() ? entry.get<std::string>() : entry.dump(), fault);
        if (record) records.push_back(std::move(*record));
        else faults.push_back(fault);
    }
    return records;
}

void MobilePIOPayments::init(std::shared_ptr<platform::BackendClient> client,
                             std::shared_ptr<platform::RoomConnection> room, bool runningOnFacebook,
                             ErrorHandler errorHandler, std::shared_ptr<GetPriceHelper> priceHelper) {
    // The base gets a copy of priceHelper before the next line moves it away; swapped, the base
    // would receive an empty pointer. The base also comes first because the vault client below is
    // built from its m_serviceRoom.
    PIOPayments::init(std::move(client), std::move(room), runningOnFacebook, std::move(errorHandler), priceHelper);
    m_getPriceHelper = std::move(priceHelper);
    m_InAppPurchase = &platform::StoreExtension::i();
    m_vault = std::make_unique<PaymentVaultClient>(m_serviceRoom);
    if (!m_InAppPurchase->isSupported()) return;
    auto listener = std::make_shared<platform::StoreExtension::Listener>();
    // Callbacks carry this token beside the bare this and test it first, so one that arrives after
    // the object is gone does not touch it.
    const auto alive = m_lifetime.token();
    listener->purchaseDisabled = [] {};
    listener->purchaseEnabled = [] {};
    listener->subscriptionDisabled = [] {};
    listener->subscriptionEnabled = [] {};
    listener->purchaseError = [this, alive](const std::string& error) {
        if (alive) onPurchaseError(error);
    };
    listener->purchaseSuccessful = [this, alive](const std::string& data) {
        if (alive) onPurchaseSuccessful(data);
    };
    listener->restoreInfoReceived = [this, alive](const std::string& data) {
        if (alive) onRestoreInfo(data);
    };
    m_listener = listener;
    // Added before the store's init, so that records the store delivers at its start already find
    // the listener.
    m_InAppPurchase->addListener(m_listener);
    m_InAppPurchase->init(Constants::PLATFORM == Platforms::ANDROID ? m_storeKey : std::string());
}

void MobilePIOPayments::getItemPriceStr(const StoreItem& item, TextCallback callback) {
    if (m_destroyed) return;
    const StoreItem* twin = findStoreItemMobile(item);
    // Nothing to ask: the price is unknown, and the caller shows none.
    if (!storeReady() || !m_getPriceHelper || !twin) {
        if (callback) callback("");
        return;
    }
    // The twin is passed as the item too, because the helper looks up the answer under the item's
    // own id, which has to equal the product id asked for.
    m_getPriceHelper->getProductsInfo(*twin, std::move(callback), {twin->id()});
}

void MobilePIOPayments::buyItemImpl(const StoreItem& item, Performed onPerformed, std::function<void()> onError,
                                    bool ackSuccess) {
    const StoreItem* twin = findStoreItemMobile(item);
    m_item = item;
    m_calledBuyItem = true;
    // Nothing can be bought: the buyer hears so at once rather than waiting for an answer that never comes.
    if (m_destroyed || !storeReady() || !onPerformed || !twin) {
        if (onError) onError();
        return;
    }
    // Callbacks and product id are stored before the store is asked, so an answer that comes
    // during the purchase call already finds them.
    m_onComplete = std::move(onPerformed);
    m_onPurchaseError = std::move(onError);
    m_ackSuccess = ackSuccess;
    m_buyerProductId = twin->id();
    m_InAppPurchase->purchase(twin->id(), 1);
}

void MobilePIOPayments::onPurchaseSuccessful(const std::string& data) {
    if (m_destroyed) return;
    std::string fault;
    auto record = readPurchase(data, fault);
    if (!record) {
        connectionError(std::string(SOURCE) + ": a purchase record that " + fault + " was ignored");
        return;
    }
    enqueue(std::move(*record));
}

// Adds a record to the queue and starts it if nothing is under way. Only the record under way and
// the waiting ones are compared, so a record finished earlier and delivered again is validated
// again.
void MobilePIOPayments::enqueue(PurchaseRecord record) {
    const auto same = [&](const Queued& q) {
        return record.orderId != "nothing" && q.record.orderId == record.orderId && q.record.productId == record.productId;
    };
    // A store may deliver one record twice (at its start and in a restore): one validation is enough.
    if ((m_orderData && same(*m_orderData)) ||
        std::any_of(m_allPurchaseRestore.begin(), m_allPurchaseRestore.end(), same))
        return;
    // At most one record at a time belongs to the buyer, since there is one pair of callbacks. If
    // the buyer waits for product P and two records of P with different order ids arrive, the
    // first is marked and goes to the front, the second goes to the back as a leftover.
    const bool claimed = (m_orderData && m_orderData->forBuyer) ||
                         std::any_of(m_allPurchaseRestore.begin(), m_allPurchaseRestore.end(),
                                     [](const Queued& q) { return q.forBuyer; });
    Queued queued{std::move(record), false};
    if (m_onComplete && !claimed && queued.record.productId == m_buyerProductId) {
        // The buyer's own purchase goes first.
        queued.forBuyer = true;
        m_allPurchaseRestore.push_front(std::move(queued));
    } else {
        m_allPurchaseRestore.push_back(std::move(queued));
    }
    // Does nothing while another record is under way; that record's end starts the next one.
    validateNext();
}

void MobilePIOPayments::validateNext() {
    // Records that fail before the vault is asked end here, one after the other, without recursion.
    while (!m_destroyed && !m_orderData && !m_allPurchaseRestore.empty()) {
        // Filling the slot before anything else keeps a nested call of validateNext from starting
        // a second record.
        m_orderData = std::move(m_allPurchaseRestore.front());
        m_allPurchaseRestore.pop_front();
        const PurchaseRecord& r = m_orderData->record;
        m_productId = r.productId;
        // This text form serves twice: as the receipt sent to the vault for "AppStore" and as the
        // key data for removePurchaseFromQueue. A receipt object is written out as JSON.
        m_receipt = r.receipt.is_string() ? r.receipt.get<std::string>() : r.receipt.dump();
        const StoreItem* web = findStoreItemPIO(r.productId);
        if (!web) {
            // Reported before drop, because r points into m_orderData and drop destroys it.
            routeError("a purchase of \"" + r.productId + "\", a product the catalogue does not know, waits in the store",
                       m_orderData->forBuyer);
            drop();
            continue;
        }
        m_currentItemPIO = *web;
        const auto alive = m_lifetime.token();
        auto onResult = [this, alive](const PaymentVaultClient::Result& result) {
            if (alive) onVaultResult(result);
        };
        auto onError = [this, alive](const std::string& message) {
            if (alive) onVaultError(message);
        };
        if (r.receiptType == "AppStore") {
            m_vault->validate("ios", {{"transactionReceipt", m_receipt}}, onResult, onError);
            // Leaves m_orderData filled, so later records wait until the vault's answer has been
            // dealt with.
            return;
        }
        if (r.receiptType == "GooglePlay") {
            const ObjectValue& receipt = r.receipt;
            // Both parts have to be texts, since the vault request carries the signed data
            // together with its signature.
            if (receipt.is_object() && receipt.contains("signedData") && receipt["signedData"].is_string() &&
                receipt.contains("signature") && receipt["signature"].is_string()) {
                m_vault->validate("googleplayv2",
                                  {{"inapp_signed_data", receipt["signedData"].get<std::string>()},
                                   {"inapp_signature", receipt["signature"].get<std::string>()}},
                                  onResult, onError);
                return;
            }
            routeError("a GooglePlay receipt without its signed data or signature", m_orderData->forBuyer);
        } else {
            // Kept in the store's queue: a later build may validate it.
            routeError("a receipt of type \"" + r.receiptType + "\", which no vault validates, waits in the store",
                       m_orderData->forBuyer);
        }
        // drop and not next: the loop itself takes the following record, while next would call
        // validateNext again from within.
        drop();
    }
}

// Handles the vault's answer to the record under way. Success goes on to the account update and
// keeps the slot filled until onUpdated; any other answer is reported and the queue moves on.
void MobilePIOPayments::onVaultResult(const PaymentVaultClient::Result& result) {
    if (m_destroyed || !storeReady() || !m_orderData || !m_currentItemPIO || m_receipt.empty() || m_productId.empty())
        return;
    const auto success = result.find("success");
    if (success != result.end() && success->second == "true") {
        LogicFacade* facade = LogicServices::i().playerIO();
        // Credited: taken onto the account by the server, and only then out of the store's queue. Offline the
        // facade reports its connection error and this record waits for the next join.
        if (!facade) return;
        const auto alive = m_lifetime.token();
        // The account is updated under the web item's id, not the device product id, which serves
        // only the store.
        facade->updateItem(m_currentItemPIO->id(), [this, alive] {
            if (alive) onUpdated();
        });
        return;
    }
    // The vault names a known transaction by its order id: for order "A1" the entry is "A1" with
    // "duplicate transaction". That purchase leaves the store's queue, or the store would keep
    // delivering it, but it is still reported as not credited now.
    const auto duplicate = result.find(m_orderData->record.orderId);
    if (duplicate != result.end() && duplicate->second == "duplicate transaction") removeFromStore();
    routeError("the payment vault did not credit a purchase of \"" + m_productId + "\"", m_orderData->forBuyer);
    // Last, because next clears the product id, receipt and buyer mark that the steps above read.
    next();
}

void MobilePIOPayments::onVaultError(const std::string& message) {
    if (m_destroyed || !m_orderData) return;
    // For "AppStore" a purchase taken before shows up as an error message rather than a result
    // entry. Any other refusal leaves the purchase in the store.
    if (m_orderData->record.receiptType == "AppStore" && message.find("Duplicate, transaction") != std::string::npos)
        removeFromStore();
    routeError("the payment vault refused a purchase of \"" + m_productId + "\": " + message, m_orderData->forBuyer);
    next();
}

// Finishes a credited record once the server has acknowledged the update. The store removal comes
// first, as it needs the product id and receipt that next clears.
void MobilePIOPayments::onUpdated() {
    if (m_destroyed || !m_orderData || !m_currentItemPIO) return;
    removeFromStore();
    setCreditedOrder(m_currentItemPIO->id(), m_orderData->record.orderId);
    // What the buyer's callback needs is copied out here, because next destroys the record and may
    // already start another.
    const bool forBuyer = m_orderData->forBuyer;
    const std::string transactionData = m_orderData->record.text;
    const bool ack = m_ackSuccess;
    Performed done = forBuyer ? std::move(m_onComplete) : Performed();
    if (forBuyer) {
        m_onComplete = nullptr;
        m_onPurchaseError = nullptr;
    }
    next();
    // Called last, with the slots already emptied, so a purchase begun inside the callback keeps
    // its own callbacks. The flag is true or absent, not false.
    if (done) done(transactionData, ack ? std::optional<bool>(true) : std::nullopt);
}

// Clears only the record's own state. The buyer's callbacks and the queue stay as they are.
void MobilePIOPayments::drop() {
    m_orderData.reset();
    m_currentItemPIO.reset();
    m_receipt.clear();
    m_productId.clear();
}

void MobilePIOPayments::next() {
    drop();
    validateNext();
}

void MobilePIOPayments::removeFromStore() {
    // Needs the product id and receipt of the record under way, so it has to run before drop; with
    // an empty product id it does nothing.
    if (storeReady() && !m_productId.empty()) m_InAppPurchase->removePurchaseFromQueue(m_productId, m_receipt);
}

// The buyer's onError takes no text, so the fault's wording reaches only the connection's
// callback. A buyer's record with no onError left is reported there as well.
void MobilePIOPayments::routeError(const std::string& fault, bool forBuyer) {
    if (forBuyer && m_onPurchaseError) {
        failBuyer();
        return;
    }
    connectionError(std::string(SOURCE) + ": " + fault);
}

void MobilePIOPayments::failBuyer() {
    // Both callbacks are cleared before the call, so the buyer hears of success or failure but not
    // both, and may start a new purchase from within. With m_onComplete empty, enqueue treats
    // later records as leftovers.
    auto onError = std::move(m_onPurchaseError);
    m_onPurchaseError = nullptr;
    m_onComplete = nullptr;
    if (onError) onError();
}

void MobilePIOPayments::onPurchaseError(const std::string& error) {
    if (m_destroyed || !storeReady()) return;
    // Anything but the player's own cancel may have left a purchase behind in the store: ask for it.
    if (lower(error).find("canceled") == std::string::npos) m_InAppPurchase->restoreTransactions();
    failBuyer();
}

void MobilePIOPayments::onRestoreInfo(const std::string& data) {
    if (m_destroyed) return;
    std::vector<std::string> faults;
    auto records = readRestore(data, faults);
    if (!records) {
        connectionError(std::string(SOURCE) + ": restore information that is not JSON was ignored");
        return;
    }
    // Faulty entries are reported one by one and the readable ones still go on. If all are faulty,
    // the message about no purchases follows as well.
    for (const std::string& fault : faults)
        connectionError(std::string(SOURCE) + ": a restored purchase record that " + fault + " was ignored");
    if (records->empty()) {
        connectionError(std::string(SOURCE) + ": the store restored no purchases");
        return;
    }
    // The first record may start its validation right here; the others queue behind it.
    for (PurchaseRecord& record : *records) enqueue(std::move(record));
}

void MobilePIOPayments::destroy() {
    if (m_destroyed) return;
    // A waiting buyer is not told: both callbacks are dropped without being run.
    m_onComplete = nullptr;
    m_onPurchaseError = nullptr;
    // Has to happen before the pointer is cleared, or the extension would keep the listener.
    if (m_InAppPurchase && m_listener) m_InAppPurchase->removeListener(m_listener);
    m_InAppPurchase = nullptr;
    m_listener.reset();
    if (m_getPriceHelper) m_getPriceHelper->dispose();
    m_getPriceHelper.reset();
    if (m_vault) m_vault->close();
    m_vault.reset();
    // Waiting records are forgotten here but not removed from the store's queue, so the store can
    // deliver them again in a later run.
    m_allPurchaseRestore.clear();
    m_orderData.reset();
    PIOPayments::destroy();
}

} // namespace zarrow
