#include "AccountStore.h"

#include "platform/core/Clock.h"
#include "platform/object/ObjectValue.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace zarrow::server {

namespace {

std::vector<uint8_t> hashOf(const std::vector<uint8_t>& salt, const std::string& password) {
    std::vector<uint8_t> hash(crypto_generichash_BYTES);
    crypto_generichash_state state;
    crypto_generichash_init(&state, salt.data(), salt.size(), hash.size());
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(password.data()), password.size());
    crypto_generichash_final(&state, hash.data(), hash.size());
    return hash;
}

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

} // namespace

AccountStore::AccountStore(const std::filesystem::path& directory)
    : m_db(directory.empty() ? platform::LocalDatabase::openInMemory() : platform::LocalDatabase::open(directory)) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    m_db->transaction([&] {
        m_db->query("CREATE TABLE IF NOT EXISTS server_users (name TEXT PRIMARY KEY NOT NULL, salt BLOB NOT NULL, "
                    "hash BLOB NOT NULL, user_id TEXT UNIQUE NOT NULL)")
            .run();
        m_db->query("CREATE TABLE IF NOT EXISTS server_accounts (user_id TEXT PRIMARY KEY NOT NULL, record BLOB NOT NULL)")
            .run();
        m_db->query("CREATE TABLE IF NOT EXISTS server_errors (id INTEGER PRIMARY KEY, user_id TEXT NOT NULL, source TEXT "
                    "NOT NULL, message TEXT NOT NULL, trace TEXT NOT NULL, time INTEGER NOT NULL)")
            .run();
    });
}

AccountStore::LoginResult AccountStore::registerUser(const std::string& name, const std::string& password,
                                                     std::string& userId) {
    LoginResult result = LoginResult::Ok;
    m_db->transaction([&] {
        auto existing = m_db->query("SELECT user_id FROM server_users WHERE name = ?");
        existing.bind(1, name);
        if (existing.step()) {
            result = LoginResult::Exists;
            return;
        }
        std::vector<uint8_t> salt(16);
        randombytes_buf(salt.data(), salt.size());
        userId = newUserId();
        m_db->query("INSERT INTO server_users (name, salt, hash, user_id) VALUES (?, ?, ?, ?)")
            .bind(1, name)
            .bind(2, salt)
            .bind(3, hashOf(salt, password))
            .bind(4, userId)
            .run();
    });
    return result;
}

AccountStore::LoginResult AccountStore::checkUser(const std::string& name, const std::string& password,
                                                  std::string& userId) {
    auto q = m_db->query("SELECT salt, hash, user_id FROM server_users WHERE name = ?");
    q.bind(1, name);
    if (!q.step()) return LoginResult::UnknownUser;
    const std::vector<uint8_t> salt = q.blob(0);
    const std::vector<uint8_t> stored = q.blob(1);
    const std::vector<uint8_t> given = hashOf(salt, password);
    if (stored.size() != given.size() || sodium_memcmp(stored.data(), given.data(), given.size()) != 0)
        return LoginResult::InvalidPassword;
    userId = q.text(2);
    return LoginResult::Ok;
}

std::optional<std::string> AccountStore::userIdOf(const std::string& name) {
    auto q = m_db->query("SELECT user_id FROM server_users WHERE name = ?");
    q.bind(1, name);
    if (!q.step()) return std::nullopt;
    return q.text(0);
}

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
    fresh.created = static_cast<int32_t>(platform::Clock::i().wallTimeMs() / 1000);
    save(fresh);
    return fresh;
}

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
    m_db->query("INSERT INTO server_errors (user_id, source, message, trace, time) VALUES (?, ?, ?, ?, ?)")
        .bind(1, userId)
        .bind(2, source)
        .bind(3, message)
        .bind(4, trace)
        .bind(5, platform::Clock::i().wallTimeMs())
        .run();
}

size_t AccountStore::errorCount() {
    auto q = m_db->query("SELECT COUNT(*) FROM server_errors");
    return q.step() ? static_cast<size_t>(q.integer(0)) : 0;
}

} // namespace zarrow::server
