/*
 * Keeps the server's users, accounts, social ids, message box, gift coupons and logs in one SQLite
 * database, reached through m_db. A log-in name leads to a user id in server_users; that id is the
 * key of the encoded record in server_accounts and what a social id points to in server_social.
 * Lookups return an empty optional when no row fits, except account(), which creates and saves a
 * new record. An account is read and written whole, so a caller changes the copy it got and passes
 * it to save(); transaction() groups several such steps.
 */
#include "AccountStore.h"

#include "platform/core/Clock.h"
#include "platform/object/ObjectValue.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace zarrow::server {

namespace {

// Builds "u" and 24 hex digits from 12 random bytes, high half first: the byte 0xa7 becomes "a7".
// It does not look for an existing id; the UNIQUE user_id column would refuse a duplicate at the
// insert.
std::string newUserId() {
    unsigned char bytes[12];
    randombytes_buf(bytes, sizeof bytes);
    static const char* digits = "0123456789abcdef";
    std::string id = "u";
    for (unsigned char b : bytes) {
        id += digits[b >> 4];
        id += digits[b & 15];
    }
    return id;
}

std::unique_ptr<platform::LocalDatabase> openDatabase(const std::filesystem::path& directory,
                                                     const AccountStore::Options& options) {
    // An empty directory means a database in memory, for which neither the options below nor
    // newDatabase play a part.
    if (directory.empty()) return platform::LocalDatabase::openInMemory();
    platform::LocalDatabase::OpenOptions open;
    open.freshWhenDamaged = options.newDatabase;
    // Every sync is a commit: one sync of the disk each, and a damaged WAL is answered by the good copy.
    open.checkpointEachCommit = false;
    return platform::LocalDatabase::open(directory, open);
}

// Keeps the newest `cap` rows of a table whose ids grow.
void keepNewest(platform::LocalDatabase& db, const char* sql, size_t cap) {
    // The statement must have one placeholder, the cap, and delete the ids up to MAX(id) - cap.
    // With a cap of 100 and a newest id of 250 it deletes up to 150 and leaves 151 to 250; while
    // the newest id is not above the cap, nothing goes.
    db.query(sql).bind(1, static_cast<int64_t>(cap)).run();
}

} // namespace

AccountStore::AccountStore(const std::filesystem::path& directory) : AccountStore(directory, Options{}) {}

// openDatabase gets the parameter and not m_options, so it does not depend on the order in which
// the members are initialised.
AccountStore::AccountStore(const std::filesystem::path& directory, const Options& options)
    : m_options(options), m_db(openDatabase(directory, options)) {
    // sodium_init gives 1 when the library is already running, as with a second store in the
    // process, so only a negative result is a failure. It must come before the first newUserId or
    // password hash.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    // IF NOT EXISTS leaves a table from an earlier start as it is, so a column added to one of
    // these statements does not reach existing databases by itself.
    m_db->transaction([&] {
        m_db->query("CREATE TABLE IF NOT EXISTS server_users (name TEXT PRIMARY KEY NOT NULL, salt BLOB NOT NULL, "
                    "hash BLOB NOT NULL, user_id TEXT UNIQUE NOT NULL)")
            .run();
        m_db->query("CREATE TABLE IF NOT EXISTS server_accounts (user_id TEXT PRIMARY KEY NOT NULL, record BLOB NOT NULL)")
            .run();
        // social_id is the key, so a social id belongs to one user at a time, while several social
        // ids may name the same user.
        m_db->query("CREATE TABLE IF NOT EXISTS server_social (social_id TEXT PRIMARY KEY NOT NULL, user_id TEXT NOT NULL)")
            .run();
        // AUTOINCREMENT keeps SQLite from giving a removed entry's id to a later one, so an id
        // that somebody still holds cannot come to mean another message.
        m_db->query("CREATE TABLE IF NOT EXISTS server_box (id INTEGER PRIMARY KEY AUTOINCREMENT, recipient TEXT NOT NULL, "
                    "sender TEXT NOT NULL, kind TEXT NOT NULL, data TEXT NOT NULL, read INTEGER NOT NULL, code TEXT NOT "
                    "NULL, state INTEGER NOT NULL, sender_user TEXT NOT NULL, book TEXT NOT NULL, gate INTEGER NOT NULL, "
                    "booster TEXT NOT NULL, created INTEGER NOT NULL)")
            .run();
        // Serves the queries that select by recipient: entriesOf, entryWithCode, markRead and
        // openEntries.
        m_db->query("CREATE INDEX IF NOT EXISTS server_box_recipient ON server_box (recipient)").run();
        m_db->query("CREATE TABLE IF NOT EXISTS server_coupons (code TEXT PRIMARY KEY NOT NULL, giver_user TEXT NOT NULL, "
                    "recipient TEXT NOT NULL, gift_type TEXT NOT NULL, gift_sub_type TEXT NOT NULL, used INTEGER NOT "
                    "NULL, created INTEGER NOT NULL)")
            .run();
        // Without AUTOINCREMENT a new id is the highest present plus one. Trimming takes the
        // oldest rows, so ids keep growing as long as the cap leaves the newest row in place.
        m_db->query("CREATE TABLE IF NOT EXISTS server_issues (id INTEGER PRIMARY KEY, subject TEXT NOT NULL, "
                    "description TEXT NOT NULL, time INTEGER NOT NULL)")
            .run();
        m_db->query("CREATE TABLE IF NOT EXISTS server_errors (id INTEGER PRIMARY KEY, user_id TEXT NOT NULL, source TEXT "
                    "NOT NULL, message TEXT NOT NULL, trace TEXT NOT NULL, time INTEGER NOT NULL)")
            .run();
    });
}

std::optional<AccountStore::StoredPassword> AccountStore::storedPassword(const std::string& name) {
    auto q = m_db->query("SELECT salt, hash, user_id FROM server_users WHERE name = ?");
    q.bind(1, name);
    if (!q.step()) return std::nullopt;
    return StoredPassword{q.blob(0), q.blob(1), q.text(2)};
}

// Looks for the name and inserts it in one transaction, because registerUser's own look came
// before the slow hashing and may be out of date. For a taken name the return leaves only the
// lambda: added stays false and userId is not touched.
bool AccountStore::addUser(const std::string& name, const std::string& hash, std::string& userId) {
    bool added = false;
    m_db->transaction([&] {
        auto existing = m_db->query("SELECT user_id FROM server_users WHERE name = ?");
        existing.bind(1, name);
        if (existing.step()) return;
        const std::string id = newUserId();
        m_db->query("INSERT INTO server_users (name, salt, hash, user_id) VALUES (?, ?, ?, ?)")
            .bind(1, name)
            .bind(2, std::span<const uint8_t>())
            .bind(3, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(hash.data()), hash.size()))
            .bind(4, id)
            .run();
        userId = id;
        added = true;
    });
    return added;
}

// The WHERE clause repeats the salt and hash that were read before, so a row whose password has
// changed since then matches nothing and the newer hash stays.
void AccountStore::replacePassword(const std::string& name, const StoredPassword& previous, const std::string& hash) {
    m_db->query("UPDATE server_users SET salt = ?, hash = ? WHERE name = ? AND salt = ? AND hash = ?")
        .bind(1, std::span<const uint8_t>())
        .bind(2, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(hash.data()), hash.size()))
        .bind(3, name)
        .bind(4, previous.salt)
        .bind(5, previous.hash)
        .run();
}

AccountStore::LoginResult AccountStore::registerUser(const std::string& name, const std::string& password,
                                                     std::string& userId) {
    // An early look that spares a taken name the cost of a hash. The answer that counts is
    // addUser's, which also returns false if the name was taken in between.
    if (storedPassword(name)) return LoginResult::Exists;
    return addUser(name, PasswordHash::make(password, m_options.passwordCost), userId) ? LoginResult::Ok
                                                                                       : LoginResult::Exists;
}

AccountStore::LoginResult AccountStore::checkUser(const std::string& name, const std::string& password,
                                                  std::string& userId) {
    const auto stored = storedPassword(name);
    if (!stored) return LoginResult::UnknownUser;
    const auto check = PasswordHash::check(stored->salt, stored->hash, password, m_options.passwordCost);
    if (check == PasswordHash::Check::Wrong) return LoginResult::InvalidPassword;
    // The plain password is at hand only during a log-in, so this is where a row whose hash is due
    // for renewal gets one made at the configured cost. The log-in succeeds either way, and userId
    // is written only on that path.
    if (check == PasswordHash::Check::RightButRehash)
        replacePassword(name, *stored, PasswordHash::make(password, m_options.passwordCost));
    userId = stored->userId;
    return LoginResult::Ok;
}

std::optional<std::string> AccountStore::userIdOf(const std::string& name) {
    auto q = m_db->query("SELECT user_id FROM server_users WHERE name = ?");
    q.bind(1, name);
    if (!q.step()) return std::nullopt;
    return q.text(0);
}

// Reading can write: an id without a record gets a fresh one, saved before it is returned, so the
// next call finds the same creation time. The id is not looked up in server_users, so callers pass
// one they got from there. The braces end the query's life before save() writes.
ServerAccount AccountStore::account(const std::string& userId) {
    {
        auto q = m_db->query("SELECT record FROM server_accounts WHERE user_id = ?");
        q.bind(1, userId);
        if (q.step()) {
            const std::vector<uint8_t> bytes = q.blob(0);
            return ServerAccount::fromObject(platform::decodeObject(bytes, "account of " + userId));
        }
    }
    ServerAccount fresh;
    fresh.userId = userId;
    // Milliseconds cut to whole seconds: 1700000000999 is stored as 1700000000.
    fresh.created = static_cast<int32_t>(platform::Clock::i().wallTimeMs() / 1000);
    save(fresh);
    return fresh;
}

// Inserts the record or replaces the whole of the earlier one, so of two copies read at the same
// time the one saved last wins. Encoding comes before the transaction: if it throws, the stored
// record is unchanged.
void AccountStore::save(const ServerAccount& account) {
    const std::vector<uint8_t> bytes = platform::encodeObject(account.toObject());
    m_db->transaction([&] {
        m_db->query("INSERT INTO server_accounts (user_id, record) VALUES (?, ?) "
                    "ON CONFLICT(user_id) DO UPDATE SET record = excluded.record")
            .bind(1, account.userId)
            .bind(2, bytes)
            .run();
    });
}

void AccountStore::logError(const std::string& userId, const std::string& source, const std::string& message,
                            const std::string& trace) {
    m_db->transaction([&] {
        // Each text is cut to its limit in bytes through a string_view, without copying the string
        // first; a shorter text passes whole.
        m_db->query("INSERT INTO server_errors (user_id, source, message, trace, time) VALUES (?, ?, ?, ?, ?)")
            .bind(1, userId)
            .bind(2, std::string_view(source).substr(0, MAX_SOURCE))
            .bind(3, std::string_view(message).substr(0, MAX_ERROR_MESSAGE))
            .bind(4, std::string_view(trace).substr(0, MAX_TRACE))
            .bind(5, platform::Clock::i().wallTimeMs())
            .run();
        // Runs in the insert's transaction, so the row that goes over the cap and the removal of
        // the oldest are committed together.
        keepNewest(*m_db, "DELETE FROM server_errors WHERE id <= (SELECT MAX(id) FROM server_errors) - ?",
                   m_options.maxErrorLog);
    });
}

size_t AccountStore::errorCount() {
    auto q = m_db->query("SELECT COUNT(*) FROM server_errors");
    return q.step() ? static_cast<size_t>(q.integer(0)) : 0;
}

// A body that calls save(), addUser() or logError() enters m_db->transaction again from inside
// this one.
void AccountStore::transaction(const std::function<void()>& body) { m_db->transaction(body); }

std::optional<std::string> AccountStore::userOfSocialId(const std::string& socialId) {
    auto q = m_db->query("SELECT user_id FROM server_social WHERE social_id = ?");
    q.bind(1, socialId);
    if (!q.step()) return std::nullopt;
    return q.text(0);
}

// Binding a social id that is already known moves it to the new user without an error. Neither
// user's account record is changed here; its socialId field is the caller's to set and save.
void AccountStore::bindSocialId(const std::string& socialId, const std::string& userId) {
    m_db->query("INSERT INTO server_social (social_id, user_id) VALUES (?, ?) "
                "ON CONFLICT(social_id) DO UPDATE SET user_id = excluded.user_id")
        .bind(1, socialId)
        .bind(2, userId)
        .run();
}

namespace {

// Shared by the three queries that read whole entries. readEntry takes the columns by position, so
// a column added or moved here must be added or moved there as well.
constexpr const char* kEntryColumns =
    "id, recipient, sender, kind, data, read, code, state, sender_user, book, gate, booster, created";

BoxEntry readEntry(const platform::LocalDatabase::Query& q) {
    BoxEntry e;
    e.id = q.integer(0);
    e.recipient = q.text(1);
    e.sender = q.text(2);
    e.kind = q.text(3);
    e.data = q.text(4);
    e.read = q.integer(5) != 0;
    e.code = q.text(6);
    e.state = static_cast<int32_t>(q.integer(7));
    e.senderUser = q.text(8);
    e.book = q.text(9);
    e.gate = static_cast<int32_t>(q.integer(10));
    e.booster = q.text(11);
    e.created = q.integer(12);
    return e;
}

} // namespace

// e.id is ignored: the database numbers the entry, and that number is the result.
int64_t AccountStore::addEntry(const BoxEntry& e) {
    m_db->query("INSERT INTO server_box (recipient, sender, kind, data, read, code, state, sender_user, book, gate, "
                "booster, created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(1, e.recipient)
        .bind(2, e.sender)
        .bind(3, e.kind)
        .bind(4, e.data)
        .bind(5, int64_t(e.read))
        .bind(6, e.code)
        .bind(7, int64_t(e.state))
        .bind(8, e.senderUser)
        .bind(9, e.book)
        .bind(10, int64_t(e.gate))
        .bind(11, e.booster)
        .bind(12, e.created)
        .run();
    // last_insert_rowid gives the latest insert on this connection, so no other insert on m_db may
    // come between the two statements.
    auto q = m_db->query("SELECT last_insert_rowid()");
    return q.step() ? q.integer(0) : 0;
}

std::vector<BoxEntry> AccountStore::entriesOf(const std::string& recipient) {
    // Ids grow with each insert, so ordering by id gives the oldest entry first.
    static const std::string sql = std::string("SELECT ") + kEntryColumns + " FROM server_box WHERE recipient = ? ORDER BY id";
    auto q = m_db->query(sql.c_str());
    q.bind(1, recipient);
    std::vector<BoxEntry> entries;
    while (q.step()) entries.push_back(readEntry(q));
    return entries;
}

std::optional<BoxEntry> AccountStore::entry(int64_t id) {
    static const std::string sql = std::string("SELECT ") + kEntryColumns + " FROM server_box WHERE id = ?";
    auto q = m_db->query(sql.c_str());
    q.bind(1, id);
    if (!q.step()) return std::nullopt;
    return readEntry(q);
}

// The table does not make codes unique, and the query has no order: if several entries fit, one of
// them is returned and which one is not defined.
std::optional<BoxEntry> AccountStore::entryWithCode(const std::string& recipient, const std::string& kind,
                                                     const std::string& code) {
    static const std::string sql =
        std::string("SELECT ") + kEntryColumns + " FROM server_box WHERE recipient = ? AND kind = ? AND code = ?";
    auto q = m_db->query(sql.c_str());
    q.bind(1, recipient).bind(2, kind).bind(3, code);
    if (!q.step()) return std::nullopt;
    return readEntry(q);
}

// openEntries counts entries in state 0, so any other state takes the entry out of that count
// while it stays in the box. An id that is not there changes nothing and is not reported.
void AccountStore::setEntryState(int64_t id, int32_t state) {
    m_db->query("UPDATE server_box SET state = ? WHERE id = ?").bind(1, int64_t(state)).bind(2, id).run();
}

void AccountStore::markRead(const std::string& recipient) {
    m_db->query("UPDATE server_box SET read = 1 WHERE recipient = ?").bind(1, recipient).run();
}

// Removes the entry only if it has this recipient and this kind, so an id from another player's
// box gives false and stays. The delete can then go by id alone, since the id is the key.
bool AccountStore::removeEntry(const std::string& recipient, int64_t id, const std::string& kind) {
    auto found = m_db->query("SELECT id FROM server_box WHERE id = ? AND recipient = ? AND kind = ?");
    found.bind(1, id).bind(2, recipient).bind(3, kind);
    if (!found.step()) return false;
    m_db->query("DELETE FROM server_box WHERE id = ?").bind(1, id).run();
    return true;
}

size_t AccountStore::openEntries(const std::string& recipient, const std::string& sender, const std::string& kind) {
    auto q = m_db->query("SELECT COUNT(*) FROM server_box WHERE recipient = ? AND sender = ? AND kind = ? AND state = 0");
    q.bind(1, recipient).bind(2, sender).bind(3, kind);
    return q.step() ? static_cast<size_t>(q.integer(0)) : 0;
}

// code is the primary key and there is no conflict clause, so a code already in use makes the
// insert fail instead of replacing the older coupon.
void AccountStore::addCoupon(const GiftCoupon& c) {
    m_db->query("INSERT INTO server_coupons (code, giver_user, recipient, gift_type, gift_sub_type, used, created) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)")
        .bind(1, c.code)
        .bind(2, c.giverUser)
        .bind(3, c.recipient)
        .bind(4, c.giftType)
        .bind(5, c.giftSubType)
        .bind(6, int64_t(c.used))
        .bind(7, c.created)
        .run();
}

std::optional<GiftCoupon> AccountStore::coupon(const std::string& code) {
    auto q = m_db->query("SELECT code, giver_user, recipient, gift_type, gift_sub_type, used, created FROM "
                         "server_coupons WHERE code = ?");
    q.bind(1, code);
    if (!q.step()) return std::nullopt;
    // Filled by position: the order of the columns in the SELECT must be the order of GiftCoupon's
    // fields. The first five are all strings, so a swap among them would still compile.
    return GiftCoupon{q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.integer(5) != 0, q.integer(6)};
}

// Sets the mark whatever it was before, so a second call changes nothing and does not tell the
// caller; whether a coupon is still unused is read from coupon().
void AccountStore::useCoupon(const std::string& code) {
    m_db->query("UPDATE server_coupons SET used = 1 WHERE code = ?").bind(1, code).run();
}

// Counts used and unused coupons alike, and one created exactly at since is included. since must
// be in the unit of GiftCoupon::created, which addCoupon stores as it is given.
size_t AccountStore::couponsSince(const std::string& giverUser, const std::string& recipient,
                                  const std::string& giftType, int64_t since) {
    auto q = m_db->query("SELECT COUNT(*) FROM server_coupons WHERE giver_user = ? AND recipient = ? AND gift_type = ? "
                         "AND created >= ?");
    q.bind(1, giverUser).bind(2, recipient).bind(3, giftType).bind(4, since);
    return q.step() ? static_cast<size_t>(q.integer(0)) : 0;
}

void AccountStore::addIssueReport(const std::string& subject, const std::string& description) {
    m_db->transaction([&] {
        m_db->query("INSERT INTO server_issues (subject, description, time) VALUES (?, ?, ?)")
            .bind(1, subject)
            .bind(2, description)
            .bind(3, platform::Clock::i().wallTimeMs())
            .run();
        // The same trimming as in logError, with a cap of its own, so issueReportCount() is at
        // most maxIssueReports after a report.
        keepNewest(*m_db, "DELETE FROM server_issues WHERE id <= (SELECT MAX(id) FROM server_issues) - ?",
                   m_options.maxIssueReports);
    });
}

size_t AccountStore::issueReportCount() {
    auto q = m_db->query("SELECT COUNT(*) FROM server_issues");
    return q.step() ? static_cast<size_t>(q.integer(0)) : 0;
}

} // namespace zarrow::server
