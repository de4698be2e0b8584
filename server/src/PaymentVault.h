#pragma once

#include "ServerOffers.h"

#include "platform/device/LocalDatabase.h"
#include "protocol/Messages.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zarrow::server {

// The payment vault: it takes a device store's receipt only when the store's signature over the purchase's data
// checks against the store's public key (Ed25519), and credits each order id once, to the player who first
// presented it. A credit waits in the vault's own table until "updateItem" or "forceItem" takes it onto the
// account; only then is the order spent. A receipt validated again before that (a game killed before the server's
// acknowledgement, a store that delivers it twice) is the same credit, not a second one.
//
// Receipts: provider "googleplayv2" with "inapp_signed_data" (the purchase's JSON text, holding "orderId" and
// "productId") and "inapp_signature" (base64); provider "ios" with "transactionReceipt", a JSON text of the same
// two as "signedData" and "signature". Without a key the vault takes no receipt.
class PaymentVault {
public:
    using PublicKey = std::array<uint8_t, 32>;
    static constexpr size_t MAX_ORDER_ID = 128;

    explicit PaymentVault(std::optional<PublicKey> key = std::nullopt) : m_key(key) {}

    // The key as 64 hexadecimal digits in a file; throws std::runtime_error naming the file and the fault.
    static PublicKey readKeyFile(const std::filesystem::path& file);

    bool takesReceipts() const { return m_key.has_value(); }
    // Checks the receipt and credits it to the user, in the caller's transaction when one runs.
    protocol::ValidateReceiptAck validate(platform::LocalDatabase& db, const std::string& userId,
                                          const protocol::ValidateReceipt& receipt, const ServerOffers& offers) const;
    // Spends the user's oldest credit of the item not yet taken (only the one of that order, when an order id is
    // given) and gives its order id; none when there is no such credit.
    static std::optional<std::string> takeCredit(platform::LocalDatabase& db, const std::string& userId,
                                                 const std::string& itemId, const std::optional<std::string>& orderId);
    // The user's credits, taken or not.
    static size_t credits(platform::LocalDatabase& db, const std::string& userId);

private:
    static void prepare(platform::LocalDatabase& db);

    std::optional<PublicKey> m_key;
};

} // namespace zarrow::server
