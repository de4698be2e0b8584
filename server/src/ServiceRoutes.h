#pragma once

#include "platform/device/LocalDatabase.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zarrow::server {

class HttpServer;

// The HTTP routes of the services beside the game's own, each keeping what it took in its own table of the
// server's database:
// - POST /insights/payments, with the player's session token as "Authorization: Bearer": a payment for the
//   player insights, {"currency": three letters, "amount": whole cents}; 201, or 400 / 401 with {"error"}.
// - POST /analytics/<environment key>/bulk/hash/<MD5 of the body and the hash secret, in hex>: a batch of
//   analytics events, {"eventList": [...]}; 200 when key and hash match (the hash compared in constant time),
//   403 otherwise, 400 for a body that is no such batch. Served only with both a key and a secret set.
// Each table keeps its newest 10,000 rows.
class ServiceRoutes {
public:
    struct Settings {
        std::string analyticsKey;
        std::string analyticsSecret;
    };
    struct Payment {
        std::string userId;
        std::string currency;
        int64_t cents = 0;
    };
    struct Batch {
        std::string environmentKey;
        std::string body;
    };
    using UserOfToken = std::function<std::optional<std::string>(const std::string& token)>;

    // Handlers run on the server's threads and take `lock` around the database.
    static void install(HttpServer& http, platform::LocalDatabase& db, std::mutex& lock, UserOfToken userOfToken,
                        Settings settings, std::function<void()> counted);

    // What was taken, oldest first; the caller holds the lock.
    static std::vector<Payment> payments(platform::LocalDatabase& db);
    static std::vector<Batch> batches(platform::LocalDatabase& db);
    // The secret read from a file (one line, spaces at its ends dropped); throws std::runtime_error naming the file.
    static std::string readSecretFile(const std::string& file);

private:
    static void prepare(platform::LocalDatabase& db);
};

} // namespace zarrow::server
