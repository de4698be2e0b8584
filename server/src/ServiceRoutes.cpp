/*
 * Takes player payments and analytics batches over HTTP into two database tables, and reads them
 * back. install creates the tables and registers the routes; each handler first settles who is
 * calling, then checks the body, and takes the shared lock only to write the row and trim the
 * table. The handlers hold references to the database and the lock, so both must outlive the
 * server's routes. payments and batches take no lock themselves and create the tables if need be,
 * so they also work on a database where install never ran.
 */
#include "ServiceRoutes.h"

#include "HttpServer.h"
#include "platform/core/Clock.h"
#include "platform/core/Md5.h"
#include "platform/object/ObjectValue.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zarrow::server {

using platform::ObjectValue;

namespace {

// The largest payment accepted, itself included: 1,000,000.00 in a currency of 100 cents.
constexpr int64_t MAX_CENTS = 100'000'000;
// Each table keeps its newest rows, so that no client grows the server's disk without end.
constexpr int64_t MAX_ROWS = 10'000;

void answer(HttpResponse& res, int status, const ObjectValue& body) { res.json(status, body.dump()); }

// The prefix is matched at position 0 and with its case: "Bearer abc" gives "abc", while "bearer
// abc" or a missing header gives an empty token.
std::string bearerOf(const HttpRequest& req) {
    static const std::string prefix = "Bearer ";
    const std::string header = req.header("authorization");
    return header.rfind(prefix, 0) == 0 ? header.substr(prefix.size()) : std::string();
}

// sodium_memcmp reads the same number of bytes from both sides, so unequal lengths must be ruled
// out before it runs.
bool sameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Letters of either case pass and are stored as sent. The unsigned char parameter matters: isalpha
// is undefined for negative values, which a plain char above 127 can be.
bool currencyCode(const std::string& text) {
    return text.size() == 3 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

int64_t now() { return platform::Clock::i().wallTimeMs() / 1000; }

// A table name cannot be bound as a parameter, so it becomes part of the SQL text: pass only fixed
// names. With 10,001 as the highest id, rows up to id 1 go and 10,000 stay. On an empty table MAX
// is NULL, the comparison holds for no row, and nothing is deleted.
void keepNewest(platform::LocalDatabase& db, const char* name) {
    const std::string table = name;
    const std::string sql = "DELETE FROM " + table + " WHERE id <= (SELECT MAX(id) FROM " + table + ") - ?";
    db.query(sql.c_str()).bind(1, MAX_ROWS).run();
}

// Lower-case digits only. An empty text passes, so the caller checks the length itself.
bool isHex(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}

} // namespace

// No insert names an id, so the database assigns it; keepNewest and the ORDER BY of the readers
// both take a higher id for a newer row.
void ServiceRoutes::prepare(platform::LocalDatabase& db) {
    db.query("CREATE TABLE IF NOT EXISTS server_insight_payments (id INTEGER PRIMARY KEY, user_id TEXT NOT NULL, "
             "currency TEXT NOT NULL, cents INTEGER NOT NULL, time INTEGER NOT NULL)")
        .run();
    db.query("CREATE TABLE IF NOT EXISTS server_analytics (id INTEGER PRIMARY KEY, environment_key TEXT NOT NULL, "
             "body TEXT NOT NULL, time INTEGER NOT NULL)")
        .run();
}

std::string ServiceRoutes::readSecretFile(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    // A file that opens but holds no line at all ends here too, with the same message as one that
    // cannot be opened.
    if (!in || !std::getline(in, line)) throw std::runtime_error("zarrow-server: cannot read the secret " + file);
    const auto first = line.find_first_not_of(" \t\r");
    const auto last = line.find_last_not_of(" \t\r");
    // Must come before the substr: on a blank line both positions are npos. Otherwise "  abc \r"
    // has first 2 and last 4, which gives the 3 characters "abc".
    if (first == std::string::npos) throw std::runtime_error("zarrow-server: the secret " + file + " is empty");
    return line.substr(first, last - first + 1);
}

void ServiceRoutes::install(HttpServer& http, platform::LocalDatabase& db, std::mutex& lock,
                            UserOfToken userOfToken, Settings settings, std::function<void()> counted) {
    {
        // The block ends the lock before the routes are registered; the handlers take it again for
        // themselves.
        std::lock_guard guard(lock);
        db.transaction([&] { prepare(db); });
    }
    http.route("POST", "/insights/payments", [&db, &lock, userOfToken, counted](const HttpRequest& req, HttpResponse& res) {
        // Counted before any check, so refused requests count as well.
        if (counted) counted();
        const auto user = userOfToken(bearerOf(req));
        if (!user) return answer(res, 401, {{"error", "InvalidToken"}});
        const ObjectValue body = ObjectValue::parse(req.body, nullptr, false);
        if (!body.is_object() || !body.contains("currency") || !body["currency"].is_string() ||
            !body.contains("amount") || !body["amount"].is_number_integer())
            return answer(res, 400, {{"error", "BadRequest"}});
        const std::string currency = body["currency"].get<std::string>();
        const int64_t cents = body["amount"].get<int64_t>();
        // Zero is a valid amount; a fraction such as 4.99 has already failed the integer test
        // above.
        if (!currencyCode(currency) || cents < 0 || cents > MAX_CENTS) return answer(res, 400, {{"error", "BadRequest"}});
        std::lock_guard guard(lock);
        db.query("INSERT INTO server_insight_payments (user_id, currency, cents, time) VALUES (?, ?, ?, ?)")
            .bind(1, *user)
            .bind(2, currency)
            .bind(3, cents)
            .bind(4, now())
            .run();
        keepNewest(db, "server_insight_payments");
        answer(res, 201, ObjectValue::object());
    });
    // Without both values the analytics route does not exist at all. An empty secret would reduce
    // the expected hash to the plain MD5 of the body.
    if (settings.analyticsKey.empty() || settings.analyticsSecret.empty()) return;
    // /analytics/<key>/bulk/hash/<32 hex digits>
    http.route("POST", "/analytics/",
              [&db, &lock, settings, counted](const HttpRequest& req, HttpResponse& res) {
                  if (counted) counted();
                  static const std::string prefix = "/analytics/", middle = "/bulk/hash/";
                  // Relies on the path starting with the prefix.
                  // "/analytics/k1/bulk/hash/<digits>" leaves "k1/bulk/hash/<digits>": the middle
                  // is found at 2, the key is "k1" and the hash starts at 2 + 11 = 13.
                  const std::string rest = req.path.substr(prefix.size());
                  const size_t at = rest.find(middle);
                  const std::string key = at == std::string::npos ? std::string() : rest.substr(0, at);
                  const std::string hash = at == std::string::npos ? std::string() : rest.substr(at + middle.size());
                  if (key.empty() || key.find('/') != std::string::npos || hash.size() != 32 || !isHex(hash)) {
                      res.status = 404;
                      return;
                  }
                  // Hashed over the bytes as received, with the secret appended; hashing a parsed
                  // and rewritten body could give another result.
                  const std::string expected = platform::Md5::hex(req.body + settings.analyticsSecret);
                  // Both compared whole, so the time taken tells nothing of either.
                  const bool keyOk = sameText(key, settings.analyticsKey);
                  const bool hashOk = sameText(hash, expected);
                  if (!keyOk || !hashOk) return answer(res, 403, {{"error", "Forbidden"}});
                  // Parsed only once key and hash match. The entries of eventList are not looked
                  // at, and the row keeps the body's original text.
                  const ObjectValue body = ObjectValue::parse(req.body, nullptr, false);
                  if (!body.is_object() || !body.contains("eventList") || !body["eventList"].is_array())
                      return answer(res, 400, {{"error", "BadRequest"}});
                  std::lock_guard guard(lock);
                  db.query("INSERT INTO server_analytics (environment_key, body, time) VALUES (?, ?, ?)")
                      .bind(1, key)
                      .bind(2, req.body)
                      .bind(3, now())
                      .run();
                  keepNewest(db, "server_analytics");
                  answer(res, 200, ObjectValue::object());
              });
}

std::vector<ServiceRoutes::Payment> ServiceRoutes::payments(platform::LocalDatabase& db) {
    std::vector<Payment> out;
    db.transaction([&] {
        prepare(db);
        auto q = db.query("SELECT user_id, currency, cents FROM server_insight_payments ORDER BY id");
        while (q.step()) out.push_back({q.text(0), q.text(1), q.integer(2)});
    });
    return out;
}

std::vector<ServiceRoutes::Batch> ServiceRoutes::batches(platform::LocalDatabase& db) {
    std::vector<Batch> out;
    db.transaction([&] {
        prepare(db);
        auto q = db.query("SELECT environment_key, body FROM server_analytics ORDER BY id");
        while (q.step()) out.push_back({q.text(0), q.text(1)});
    });
    return out;
}

} // namespace zarrow::server
