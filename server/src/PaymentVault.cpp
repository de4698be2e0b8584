/*
 * Turns signed store receipts into credits, one row per order in server_vault, which a purchase
 * later takes. validate() extracts the signed data by provider, checks its signature against the
 * vault key, reads order and product from it, maps the product to an item and records the credit.
 * takeCredit() marks one such row as taken but leaves it in place, so the order is still
 * recognised when its receipt comes again. The database work runs in transactions that create the
 * table first if need be.
 */
#include "PaymentVault.h"
#include "StorePurchases.h"

#include "platform/core/Clock.h"
#include "platform/object/ObjectValue.h"

#include <sodium.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace zarrow::server {

using platform::ObjectValue;
using protocol::NamedText;
using protocol::ValidateReceiptAck;

namespace {

ValidateReceiptAck refused(const std::string& message) { return ValidateReceiptAck{true, message, {}}; }

// The first argument of that name, or null. The pointer refers into the receipt and lasts only as
// long as it does.
const std::string* argument(const protocol::ValidateReceipt& receipt, const char* name) {
    for (const NamedText& a : receipt.arguments)
        if (a.name == name) return &a.value;
    return nullptr;
}

std::optional<std::vector<uint8_t>> base64(const std::string& text) {
    // Nothing to decode: libsodium takes no empty buffer.
    if (text.empty()) return std::vector<uint8_t>{};
    // Base64 makes 3 bytes out of 4 characters, so a buffer as long as the text is always enough;
    // it is cut to the real length below.
    std::vector<uint8_t> bytes(text.size());
    size_t length = 0;
    // With no end pointer given, libsodium fails on trailing characters it cannot decode instead
    // of stopping at them.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

// A purchase's data once its signature checks.
struct Purchase {
    std::string orderId;
    std::string productId;
};

// Returns nothing and fills `fault` when the data cannot be used; `fault` is left alone on
// success.
std::optional<Purchase> readPurchase(const std::string& data, std::string& fault) {
    const ObjectValue o = ObjectValue::parse(data, nullptr, false);
    if (o.is_discarded() || !o.is_object()) {
        fault = "Unreadable purchase data";
        return std::nullopt;
    }
    Purchase p;
    // Either key may name the order; when both hold text, transaction_id wins because it is read
    // last.
    for (const char* key : {"orderId", "transaction_id"})
        if (o.contains(key) && o[key].is_string()) p.orderId = o[key].get<std::string>();
    if (o.contains("productId") && o["productId"].is_string()) p.productId = o["productId"].get<std::string>();
    if (p.orderId.empty() || p.orderId.size() > PaymentVault::MAX_ORDER_ID || p.productId.empty()) {
        fault = "Purchase data without its order or product";
        return std::nullopt;
    }
    return p;
}

} // namespace

PaymentVault::PublicKey PaymentVault::readKeyFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("zarrow-server: cannot read the vault key " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    std::string hex;
    // Whitespace is dropped, so a trailing newline or digits split over lines do no harm.
    for (char c : text.str())
        if (!std::isspace(static_cast<unsigned char>(c))) hex += c;
    PublicKey key{};
    size_t length = 0;
    // Two digits make a byte, so the count is checked before decoding; a character that is not
    // hexadecimal makes the decoding itself fail.
    if (hex.size() != key.size() * 2 ||
        sodium_hex2bin(key.data(), key.size(), hex.data(), hex.size(), nullptr, &length, nullptr) != 0 ||
        length != key.size())
        throw std::runtime_error("zarrow-server: the vault key " + file.string() +
                                 " is not 64 hexadecimal digits of a public key");
    return key;
}

void PaymentVault::prepare(platform::LocalDatabase& db) {
    // The primary key is the order alone, not order and user, so an order can be credited to one
    // user only. `taken` is 0 until the credit is used, and `credited` is in seconds.
    db.query("CREATE TABLE IF NOT EXISTS server_vault (order_id TEXT PRIMARY KEY NOT NULL, user_id TEXT NOT NULL, "
             "item_id TEXT NOT NULL, product_id TEXT NOT NULL, taken INTEGER NOT NULL, credited INTEGER NOT NULL)")
        .run();
}

ValidateReceiptAck PaymentVault::validate(platform::LocalDatabase& db, const std::string& userId,
                                          const protocol::ValidateReceipt& receipt, const ServerOffers& offers) const {
    // Without a key no signature can be checked, so every receipt is refused.
    if (!m_key) return refused("The vault takes no receipts");
    const bool ios = receipt.provider == "ios";
    std::string data, signature;
    if (receipt.provider == "googleplayv2") {
        const std::string* d = argument(receipt, "inapp_signed_data");
        const std::string* s = argument(receipt, "inapp_signature");
        if (!d || !s) return refused("Receipt without its signed data");
        data = *d;
        signature = *s;
    } else if (ios) {
        const std::string* r = argument(receipt, "transactionReceipt");
        // This provider packs data and signature into one JSON text. A missing argument becomes an
        // empty value, which the check below refuses just like unreadable JSON.
        const ObjectValue o = r ? ObjectValue::parse(*r, nullptr, false) : ObjectValue();
        if (!o.is_object() || !o.contains("signedData") || !o["signedData"].is_string() || !o.contains("signature") ||
            !o["signature"].is_string())
            return refused("Receipt without its signed data");
        data = o["signedData"].get<std::string>();
        signature = o["signature"].get<std::string>();
    } else {
        return refused("Unknown provider");
    }
    const auto bytes = base64(signature);
    // The length comes first because the verification reads crypto_sign_BYTES whatever the vector
    // holds. The signature covers the exact bytes of `data`, so they must be checked as received,
    // before any parsing.
    if (!bytes || bytes->size() != crypto_sign_BYTES ||
        crypto_sign_verify_detached(bytes->data(), reinterpret_cast<const unsigned char*>(data.data()), data.size(),
                                    m_key->data()) != 0)
        return refused("Invalid receipt signature");
    std::string fault;
    const auto purchase = readPurchase(data, fault);
    if (!purchase) return refused(fault);
    // The item credited follows from the signed product id, not from anything else the client
    // sent.
    const auto item = StorePurchases::webItemOf(purchase->productId, offers);
    if (!item) return refused("Unknown product");

    ValidateReceiptAck ack;
    // Lookup and insert share one transaction, so that the same receipt sent twice at once does
    // not find the order absent both times. A return inside leaves only the lambda; `ack` is
    // returned after it.
    db.transaction([&] {
        prepare(db);
        auto q = db.query("SELECT user_id, taken FROM server_vault WHERE order_id = ?");
        q.bind(1, purchase->orderId);
        if (!q.step()) {
            db.query("INSERT INTO server_vault (order_id, user_id, item_id, product_id, taken, credited) "
                     "VALUES (?, ?, ?, ?, 0, ?)")
                .bind(1, purchase->orderId)
                .bind(2, userId)
                .bind(3, *item)
                .bind(4, purchase->productId)
                .bind(5, platform::Clock::i().wallTimeMs() / 1000)
                .run();
            ack.result = {{"success", "true"}};
            return;
        }
        // The same user sending the receipt again before the credit is taken gets success and no
        // second row, so a client that lost the answer can retry. Once it is taken, or for another
        // user, the order is a duplicate.
        const bool same = q.text(0) == userId && q.integer(1) == 0;
        if (same) {
            ack.result = {{"success", "true"}};
        } else if (ios) {
            ack = refused("Duplicate, transaction");
        } else {
            // Here a duplicate is an ordinary result with success "false" and the order id as a
            // key, whereas ios gets a refusal.
            ack.result = {{"success", "false"}, {purchase->orderId, "duplicate transaction"}};
        }
    });
    return ack;
}

// Gives the order whose credit was taken, or nothing when the user has no untaken one that fits.
// Finding and marking it share a transaction, so one credit does not pay twice.
std::optional<std::string> PaymentVault::takeCredit(platform::LocalDatabase& db, const std::string& userId,
                                                    const std::string& itemId,
                                                    const std::optional<std::string>& orderId) {
    std::optional<std::string> taken;
    db.transaction([&] {
        prepare(db);
        // A given order must still match user and item, so nobody can take another user's credit
        // by its id. Without one the oldest credit goes first, and rowid decides between credits
        // of the same second.
        auto q = orderId ? db.query("SELECT order_id FROM server_vault WHERE user_id = ? AND item_id = ? AND taken = 0 "
                                    "AND order_id = ?")
                         : db.query("SELECT order_id FROM server_vault WHERE user_id = ? AND item_id = ? AND taken = 0 "
                                    "ORDER BY credited, rowid LIMIT 1");
        q.bind(1, userId).bind(2, itemId);
        if (orderId) q.bind(3, *orderId);
        if (!q.step()) return;
        taken = q.text(0);
        db.query("UPDATE server_vault SET taken = 1 WHERE order_id = ?").bind(1, *taken).run();
    });
    return taken;
}

// Counts all the user's rows, those already taken included.
size_t PaymentVault::credits(platform::LocalDatabase& db, const std::string& userId) {
    size_t n = 0;
    db.transaction([&] {
        prepare(db);
        auto q = db.query("SELECT COUNT(*) FROM server_vault WHERE user_id = ?");
        q.bind(1, userId);
        if (q.step()) n = static_cast<size_t>(q.integer(0));
    });
    return n;
}

} // namespace zarrow::server
