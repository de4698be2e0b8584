/*
 * Seals byte items with libsodium's secretbox and keeps them as rows of the table "encrypted",
 * each with its nonce and the id of the key that sealed it. setItem() writes such a row and
 * getItem() opens it; a row that does not open is moved to quarantine and reported by an
 * exception. The store in use sits in one static slot, which also remembers whether it was made by
 * default and for which database, so that i() can tell when to make it anew.
 */
#include "platform/device/EncryptedLocalStore.h"

#include "platform/core/SecureRandom.h"
#include "platform/device/SecretKeyFile.h"
#include "platform/object/ObjectValue.h"

#include <sodium.h>

#include <algorithm>

namespace zarrow::platform {

namespace {

struct Slot {
    std::unique_ptr<EncryptedLocalStore> store;
    bool isDefault = false;
    uint64_t dbSerial = 0;
};

Slot& slot() {
    static Slot s;
    return s;
}

} // namespace

// The base class is initialized before m_record, so the message reads the record's fields before
// the record is moved away.
UnreadableRecordError::UnreadableRecordError(QuarantinedRecord record)
    : StoreError("encrypted item \"" + record.key + "\" cannot be read (" + record.reason +
                 "); it was set aside as quarantined record " + std::to_string(record.id)),
      m_record(std::move(record)) {}

std::unique_ptr<EncryptedLocalStore> EncryptedLocalStore::open(LocalDatabase& db, const std::filesystem::path& keyFile) {
    if (!keyFile.empty()) return std::make_unique<EncryptedLocalStore>(db, SecretKeyFile::loadOrCreate(keyFile));
    if (db.directory().empty()) return std::make_unique<EncryptedLocalStore>(db, SecretKey::random());
    return std::make_unique<EncryptedLocalStore>(db, SecretKeyFile::loadOrCreate(db.directory() / KEY_FILE_NAME));
}

EncryptedLocalStore& EncryptedLocalStore::i() {
    Slot& s = slot();
    LocalDatabase& db = LocalDatabase::i();
    // A default store refers to the database it was opened on, so it is replaced once the serial
    // differs. A store put in by install() stays whatever the database, while installing null
    // makes the next call open a default one.
    if (!s.store || (s.isDefault && s.dbSerial != db.serial())) {
        s.store = open(db);
        s.isDefault = true;
        s.dbSerial = db.serial();
    }
    return *s.store;
}

std::unique_ptr<EncryptedLocalStore> EncryptedLocalStore::install(std::unique_ptr<EncryptedLocalStore> store) {
    Slot& s = slot();
    std::swap(s.store, store);
    s.isDefault = false;
    return store;
}

EncryptedLocalStore::EncryptedLocalStore(LocalDatabase& db, const SecretKey& key)
    : m_db(db), m_key(key), m_keyId(key.id()) {}

void EncryptedLocalStore::setItem(const std::string& key, std::span<const uint8_t> bytes) {
    std::array<uint8_t, crypto_secretbox_NONCEBYTES> nonce{};
    // Each write needs a fresh nonce: sealing two values with the same key and nonce would break
    // secretbox's secrecy.
    SecureRandom::fill(nonce);
    // The box holds the authentication tag as well as the ciphertext: a 10-byte item takes 26
    // bytes, and an empty one takes the 16 of the tag alone.
    std::vector<uint8_t> box(bytes.size() + crypto_secretbox_MACBYTES);
    crypto_secretbox_easy(box.data(), bytes.data(), bytes.size(), nonce.data(), m_key.data());
    m_db.query("INSERT INTO encrypted (key, key_id, nonce, box) VALUES (?, ?, ?, ?) "
               "ON CONFLICT (key) DO UPDATE SET key_id = excluded.key_id, nonce = excluded.nonce, box = excluded.box")
        .bind(1, key)
        .bind(2, m_keyId)
        .bind(3, nonce)
        .bind(4, box)
        .run();
}

std::optional<std::vector<uint8_t>> EncryptedLocalStore::getItem(const std::string& key) {
    std::vector<uint8_t> keyId, nonce, box;
    {
        // The inner block ends the query before the quarantine transaction below starts to write
        // to the same table.
        auto q = m_db.query("SELECT key_id, nonce, box FROM encrypted WHERE key = ?");
        q.bind(1, key);
        if (!q.step()) return std::nullopt;
        keyId = q.blob(0);
        nonce = q.blob(1);
        box = q.blob(2);
    }

    std::string reason;
    // The sizes are checked first because libsodium reads a full nonce whatever the vector holds,
    // and because a box shorter than the tag would make the subtraction below wrap round to a huge
    // size.
    if (nonce.size() != crypto_secretbox_NONCEBYTES || box.size() < crypto_secretbox_MACBYTES) {
        reason = "damaged: malformed sealed value";
    } else {
        std::vector<uint8_t> plain(box.size() - crypto_secretbox_MACBYTES);
        if (crypto_secretbox_open_easy(plain.data(), box.data(), box.size(), nonce.data(), m_key.data()) == 0)
            return plain;
        // A failed open does not say why. The key id stored with the row tells the two cases
        // apart: the same id means changed bytes, another id means another key.
        reason = std::equal(keyId.begin(), keyId.end(), m_keyId.begin(), m_keyId.end())
                     ? "damaged: the sealed value does not authenticate"
                     : "sealed with a different key";
    }

    // Kept whole (fingerprint, nonce and box) so that the right key can still open it later.
    const std::vector<uint8_t> kept = encodeObject(ObjectValue{{"keyId", ObjectValue::binary(keyId)},
                                                               {"nonce", ObjectValue::binary(nonce)},
                                                               {"box", ObjectValue::binary(std::move(box))}});
    QuarantinedRecord record;
    // The copy and the delete share a transaction, so that the value is not lost between them nor
    // left in both tables. The exception is thrown after it, outside the transaction's body.
    m_db.transaction([&] {
        record = m_db.quarantine("encrypted", "", key, kept, reason);
        m_db.query("DELETE FROM encrypted WHERE key = ?").bind(1, key).run();
    });
    throw UnreadableRecordError(std::move(record));
}

void EncryptedLocalStore::removeItem(const std::string& key) {
    m_db.query("DELETE FROM encrypted WHERE key = ?").bind(1, key).run();
}

void EncryptedLocalStore::reset() {
    m_db.query("DELETE FROM encrypted WHERE key <> ?").bind(1, std::string_view(PASSWORD_KEY)).run();
}

} // namespace zarrow::platform
