#pragma once

#include "AccountStore.h"
#include "PaymentVault.h"
#include "ServerOffers.h"

#include "platform/backend/GameMessage.h"
#include "protocol/Messages.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace zarrow::server {

class SocialGraph;

// What the server answers to a player's requests on their service room, from its own stored state: the player's
// account, the message box, the gift coupons and its offers. Its policies, where the game leaves them to the
// server:
// - a player without a social log-in has every gate as a free gate, which the companion's key opens;
// - a player's request reaches others only as an entry of their box; an answer to a request, a key, a life or a
//   booster is credited only against an entry the server itself wrote, once;
// - "cheat" is refused; "updateItem" and "forceItem" put on the account only a purchase the payment vault
//   credited and no request took before (the vault's own table says which).
// Not safe for use from two threads at once; the server holds its lock around it.
class ServerRequests {
public:
    struct Context {
        AccountStore& store;
        const std::map<std::string, int32_t>& books;
        const ServerOffers& offers;
        std::string userId;
        // The server's log for this player's room; none writes nothing.
        std::function<void(const std::string&)> log;
        // The vault that checks store receipts; without one, every receipt is refused.
        const PaymentVault* vault = nullptr;
        // Verifies the social tokens of merges; none verifies none, so no merge is taken.
        const SocialGraph* social = nullptr;
    };

    // Social ids: up to this many characters of letters, digits, "_", "-" and ".".
    static constexpr size_t MAX_SOCIAL_ID = 64;
    // The most ids one request may name; more are refused.
    static constexpr size_t MAX_IDS = protocol::MAX_IDS;
    static constexpr size_t MAX_BOX = protocol::MAX_BOX;

    // True for the request types answered here ("prepareAccount", "sync" and "getStats" are the room's own).
    static bool handles(const std::string& type);
    // Reads the request whole as its record, applies it in one transaction and returns its reply, or none when no
    // reply goes back (a request without one, or one refused). Throws platform::MessageFormatError for a request
    // its record refuses (out of its layout or past a bound); nothing is applied then.
    static std::optional<platform::GameMessage> answer(Context& context, const platform::GameMessage& request);

    static bool validSocialId(const std::string& id);
};

} // namespace zarrow::server
