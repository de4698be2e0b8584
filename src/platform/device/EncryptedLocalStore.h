#pragma once

#include "platform/device/LocalDatabase.h"
#include "platform/device/SecretKey.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zarrow::platform {

// A sealed value that could not be opened (sealed with another key, or damaged). By the time this is thrown the
// value has been moved to the quarantine table unchanged; the item then reads as absent.
class UnreadableRecordError : public StoreError {
public:
    explicit UnreadableRecordError(QuarantinedRecord record);
    const QuarantinedRecord& record() const { return m_record; }

private:
    QuarantinedRecord m_record;
};

// The device's encrypted local store: byte items by key, each sealed on its own with a random nonce, in the local
// database; the key is in a file of its own next to it.
class EncryptedLocalStore {
public:
    // The device account's password, the one item reset() keeps.
    static constexpr const char* PASSWORD_KEY = "password";
    static constexpr const char* KEY_FILE_NAME = "zarrow.key";

    // The store over `db` with the key from `keyFile` (default: KEY_FILE_NAME in the database's directory), created
    // on first start; an in-memory database gets a new random key. Throws SecretKeyError for a key file that cannot
    // serve.
    static std::unique_ptr<EncryptedLocalStore> open(LocalDatabase& db, const std::filesystem::path& keyFile = {});

    // The installed store; by default open(LocalDatabase::i()), made again when another database has been installed.
    static EncryptedLocalStore& i();
    // Replaces the installed store; returns the previous one.
    static std::unique_ptr<EncryptedLocalStore> install(std::unique_ptr<EncryptedLocalStore> store);

    EncryptedLocalStore(LocalDatabase& db, const SecretKey& key);

    LocalDatabase& database() const { return m_db; }

    void setItem(const std::string& key, std::span<const uint8_t> bytes);
    // The item's bytes, or none when there is no such item. Throws UnreadableRecordError for a value that cannot be
    // opened, after setting it aside.
    std::optional<std::vector<uint8_t>> getItem(const std::string& key);
    void removeItem(const std::string& key);
    // Removes every item except the device account's password.
    void reset();

private:
    LocalDatabase& m_db;
    SecretKey m_key;
    SecretKey::Id m_keyId;
};

} // namespace zarrow::platform
