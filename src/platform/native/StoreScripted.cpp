/*
 * Plays a purchase store whose outcomes are set beforehand, signing its own records with
 * libsodium. A completed purchase becomes a JSON record that enters m_queue, is saved, and then
 * waits as a closure in m_reports; listeners hear nothing until poll() runs those closures.
 * Records stay queued until removePurchaseFromQueue() finds a matching receipt, so init() reports
 * them again and restoreTransactions() lists them. The constructor loads the queue file, one
 * record per line; an empty path keeps the queue in memory only.
 */
#include "platform/native/StoreScripted.h"

#include "platform/object/ObjectValue.h"

#include <sodium.h>

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace zarrow::platform {

namespace {

std::string hex(const unsigned char* bytes, size_t n) {
    // sodium_bin2hex also writes a closing zero, hence the extra byte: 8 bytes need a buffer of
    // 17, cut back to 16 digits.
    std::string out(n * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), bytes, n);
    out.resize(n * 2);
    return out;
}

std::string randomOrderId() {
    unsigned char bytes[8];
    randombytes_buf(bytes, sizeof bytes);
    return "GPA." + hex(bytes, sizeof bytes);
}

std::string signature(const std::string& secretKey, const std::string& data) {
    unsigned char key[crypto_sign_SECRETKEYBYTES];
    size_t length = 0;
    // The key must be hex for exactly crypto_sign_SECRETKEYBYTES bytes; a bad digit or any other
    // length returns before anything is signed.
    if (secretKey.empty() || sodium_hex2bin(key, sizeof key, secretKey.data(), secretKey.size(), nullptr, &length,
                                            nullptr) != 0 || length != sizeof key)
        return "";
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_detached(sig, nullptr, reinterpret_cast<const unsigned char*>(data.data()), data.size(), key);
    // Wipes the binary key with a call the compiler will not drop, as it may a plain memset on a
    // dying array.
    sodium_memzero(key, sizeof key);
    std::string out(sodium_base64_ENCODED_LEN(sizeof sig, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), sig, sizeof sig, sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.find('\0'));
    return out;
}

bool sameReceipt(const std::string& record, const std::string& receipt) {
    // The false argument makes a parse failure yield a discarded value instead of an exception, so
    // an unreadable record or receipt simply does not match.
    const ObjectValue r = ObjectValue::parse(record, nullptr, false);
    const ObjectValue given = ObjectValue::parse(receipt, nullptr, false);
    if (!r.is_object() || !r.contains("receipt") || given.is_discarded()) return false;
    const ObjectValue& mine = r["receipt"];
    if (mine == given) return true;
    // A receipt that travels as text may come back as the text itself.
    return mine.is_string() && mine.get<std::string>() == receipt;
}

} // namespace

StoreScripted::Keys StoreScripted::makeKeys() {
    // sodium_init returns 1 when the library is already running, so only a negative result is a
    // failure and repeated calls are fine.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    Keys keys{hex(pk, sizeof pk), hex(sk, sizeof sk)};
    sodium_memzero(sk, sizeof sk);
    return keys;
}

std::string StoreScripted::signedPurchase(const std::string& secretKey, const std::string& productId,
                                          const std::string& orderId, const std::string& receiptType) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    // The signature covers these exact bytes, so the text is dumped once and the same string is
    // both signed and stored in signedData.
    const std::string data = ObjectValue{{"orderId", orderId}, {"productId", productId}, {"purchaseState", 0}}.dump();
    ObjectValue receipt{{"signedData", data}, {"signature", signature(secretKey, data)}};
    ObjectValue record{{"receiptType", receiptType}, {"productId", productId}};
    // "GooglePlay" nests the receipt as an object; other types carry it as JSON text inside a
    // string. sameReceipt() has a comparison for each form.
    record["receipt"] = receiptType == "GooglePlay" ? receipt : ObjectValue(receipt.dump());
    return record.dump();
}

StoreScripted::StoreScripted(std::string secretKey, std::filesystem::path queueFile)
    : m_secretKey(std::move(secretKey)), m_queueFile(std::move(queueFile)) {
    load();
}

void StoreScripted::load() {
    if (m_queueFile.empty()) return;
    std::ifstream in(m_queueFile);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) m_queue.push_back(line);
}

void StoreScripted::save() const {
    if (m_queueFile.empty()) return;
    // Whole or not at all: a kill while writing leaves the queue before.
    const std::filesystem::path temporary = m_queueFile.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        // An unindented dump() escapes line breaks inside strings, so each record fills one line,
        // which load() relies on.
        for (const std::string& record : m_queue) out << record << "\n";
        // Flushing brings buffered write errors into the stream state, so a failed write throws
        // before the rename can replace the earlier file.
        out.flush();
        if (!out) throw std::runtime_error("the scripted store cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, m_queueFile);
}

std::vector<std::string> StoreScripted::queue() const { return m_queue; }

void StoreScripted::init(const std::string& key) {
    initKeys.push_back(key);
    for (const std::string& record : m_queue) m_reports.push_back([this, record] { report(&Listener::purchaseSuccessful, record); });
}

void StoreScripted::purchase(const std::string& productId, int32_t) {
    purchases.push_back(productId);
    switch (outcome) {
    case Outcome::Complete:
        complete(productId);
        break;
    case Outcome::Cancel:
        deliverError("Purchase canceled by the user");
        break;
    case Outcome::Fail:
        deliverError("Item already owned");
        break;
    case Outcome::Hold:
        m_held = productId;
        break;
    }
}

void StoreScripted::complete(const std::string& productId) {
    const std::string record = signedPurchase(m_secretKey, productId, randomOrderId(), receiptType);
    // Queued and saved before it is reported: if save() throws, no success report has been added
    // for this purchase.
    m_queue.push_back(record);
    save();
    deliverPurchase(record);
}

void StoreScripted::completeHeld() {
    if (m_held.empty()) return;
    complete(m_held);
    m_held.clear();
}

void StoreScripted::deliverPurchase(const std::string& record) {
    m_reports.push_back([this, record] { report(&Listener::purchaseSuccessful, record); });
}

void StoreScripted::deliverRestore(const std::string& information) {
    m_reports.push_back([this, information] { report(&Listener::restoreInfoReceived, information); });
}

void StoreScripted::deliverError(const std::string& error) {
    m_reports.push_back([this, error] { report(&Listener::purchaseError, error); });
}

void StoreScripted::removePurchaseFromQueue(const std::string& productId, const std::string& receipt) {
    removed.push_back(productId);
    for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
        if (!sameReceipt(*it, receipt)) continue;
        // Removes the first match only, and returns at once because erase() invalidates the loop's
        // iterator.
        m_queue.erase(it);
        save();
        return;
    }
}

void StoreScripted::restoreTransactions() {
    ++restores;
    ObjectValue list = ObjectValue::array();
    for (const std::string& record : m_queue) list.push_back(ObjectValue::parse(record));
    deliverRestore(ObjectValue{{"purchases", list}}.dump());
}

void StoreScripted::getProductsInfo(const std::vector<std::string>& productIds, const std::vector<std::string>&) {
    productAsks.push_back(productIds);
    ObjectValue details = ObjectValue::object();
    for (const std::string& id : productIds) {
        const auto price = prices.find(id);
        if (price == prices.end()) {
            // One unknown id fails the whole request: asking for a, x, y with only a priced
            // reports a single error for x and no details for a.
            m_reports.push_back([this, id] { report(&Listener::productsInfoError, "unknown product " + id); });
            return;
        }
        details[id] = ObjectValue{{"productId", id}, {"price", price->second}}.dump();
    }
    const std::string information = ObjectValue{{"details", details}}.dump();
    m_reports.push_back([this, information] { report(&Listener::productsInfoReceived, information); });
}

void StoreScripted::poll() {
    // What a report sets off waits for the next poll, as the store's events come one frame at a time.
    std::deque<std::function<void()>> now;
    // The loop runs over its own deque because a listener may start another purchase, and that
    // push_back would invalidate iterators into m_reports.
    now.swap(m_reports);
    for (auto& r : now) r();
}

} // namespace zarrow::platform
