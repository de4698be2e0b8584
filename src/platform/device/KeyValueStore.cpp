/*
 * Keeps a store's fields in memory and writes to the table "kv" only what differs from the device.
 * The constructor decodes the rows into m_data and keeps their encoded bytes in m_stored; flush()
 * and flushField() encode the present values and compare them with those bytes. m_stored must
 * therefore change only after a write has succeeded, and go back when a surrounding transaction
 * rolls back.
 */
#include "platform/device/KeyValueStore.h"

#include <utility>

namespace zarrow::platform {

KeyValueStore& KeyValueStore::getLocal(const std::string& name) { return LocalDatabase::i().keyValueStore(name); }

KeyValueStore::KeyValueStore(LocalDatabase& db, std::string name) : m_db(db), m_name(std::move(name)) {
    struct Unreadable {
        std::string key;
        std::vector<uint8_t> bytes;
        std::string reason;
    };
    std::vector<Unreadable> unreadable;
    {
        auto q = m_db.query("SELECT key, value FROM kv WHERE store = ? ORDER BY id");
        q.bind(1, m_name);
        while (q.step()) {
            std::string key = q.text(0);
            std::vector<uint8_t> bytes = q.blob(1);
            try {
                // The right side of the assignment runs first, so when decoding throws, no entry
                // for the key is left in m_data, and key and bytes are still whole for the catch
                // below.
                m_data[key] = decodeObject(bytes, "field \"" + key + "\" of key-value store \"" + m_name + "\"");
                m_stored.emplace(std::move(key), std::move(bytes));
            } catch (const ObjectFormatError& e) {
                unreadable.push_back({std::move(key), std::move(bytes), e.what()});
            }
        }
    }
    if (unreadable.empty()) return;
    // Runs after the reading query has ended. Copy and delete go together for all unreadable
    // fields, so that a row is not dropped without its quarantined copy.
    m_db.transaction([&] {
        for (const auto& u : unreadable) {
            m_setAside.push_back(m_db.quarantine("kv", m_name, u.key, u.bytes, u.reason));
            m_db.query("DELETE FROM kv WHERE store = ? AND key = ?").bind(1, m_name).bind(2, u.key).run();
        }
    });
}

const ObjectValue& KeyValueStore::get(std::string_view key) const {
    // One shared null value stands for missing fields, so that a reference can be returned without
    // adding the field to m_data.
    static const ObjectValue none;
    const auto it = m_data.find(key);
    return it == m_data.end() ? none : *it;
}

void KeyValueStore::set(const std::string& key, ObjectValue value) { m_data[key] = std::move(value); }

void KeyValueStore::remove(std::string_view key) {
    if (const auto it = m_data.find(key); it != m_data.end()) m_data.erase(it);
}

void KeyValueStore::flush() {
    // data() hands out a mutable reference, so a caller can have replaced the whole object by
    // another kind of value.
    if (!m_data.is_object())
        throw std::logic_error("the data of key-value store \"" + m_name + "\" must stay an object");
    std::map<std::string, std::vector<uint8_t>, std::less<>> next;
    // New fields are written in the order of data(), which is the order they load back in.
    std::vector<std::pair<const std::string*, const std::vector<uint8_t>*>> changed;
    for (const auto& [key, value] : m_data.items()) {
        // The pointers put into changed refer to entries of next. A std::map does not move its
        // entries when it grows, so they stay valid until next is moved at the end.
        const auto& [entry, added] = *next.emplace(key, encodeObject(value)).first;
        const auto it = m_stored.find(key);
        if (it == m_stored.end() || it->second != added) changed.emplace_back(&entry, &added);
    }
    // These pointers refer to keys inside m_stored, which must stay untouched until the deletes
    // have run.
    std::vector<const std::string*> removed;
    for (const auto& [key, bytes] : m_stored)
        if (!next.contains(key)) removed.push_back(&key);
    if (removed.empty() && changed.empty()) return;

    m_db.transaction([&] {
        for (const std::string* key : removed)
            m_db.query("DELETE FROM kv WHERE store = ? AND key = ?").bind(1, m_name).bind(2, *key).run();
        for (const auto& [key, bytes] : changed)
            m_db.query("INSERT INTO kv (store, key, value) VALUES (?, ?, ?) "
                       "ON CONFLICT (store, key) DO UPDATE SET value = excluded.value")
                .bind(1, m_name)
                .bind(2, *key)
                .bind(3, *bytes)
                .run();
    });
    // Must come before the assignment: it copies m_stored as it was before this flush. If the
    // transaction above throws, neither line runs and the next flush finds the same differences.
    restoreOnRollback();
    m_stored = std::move(next);
}

void KeyValueStore::restoreOnRollback() {
    // Inside a caller's transaction the fields reach the device only with its commit: should it roll back, the next
    // flush must write them again.
    if (m_db.inTransaction())
        m_db.onRollback([this, previous = m_stored]() mutable { m_stored = std::move(previous); });
}

void KeyValueStore::flushField(const std::string& key) {
    // Data that is no longer an object counts as having no such field, so the stored row is
    // dropped.
    const auto field = m_data.is_object() ? m_data.find(key) : m_data.end();
    if (field == m_data.end()) {
        const auto stored = m_stored.find(key);
        if (stored == m_stored.end()) return;
        m_db.transaction(
            [&] { m_db.query("DELETE FROM kv WHERE store = ? AND key = ?").bind(1, m_name).bind(2, key).run(); });
        restoreOnRollback();
        m_stored.erase(key);
        return;
    }
    std::vector<uint8_t> bytes = encodeObject(*field);
    const auto stored = m_stored.find(key);
    // The encoded bytes are what is compared: setting a field to an equal value writes nothing.
    if (stored != m_stored.end() && stored->second == bytes) return;
    m_db.transaction([&] {
        m_db.query("INSERT INTO kv (store, key, value) VALUES (?, ?, ?) "
                   "ON CONFLICT (store, key) DO UPDATE SET value = excluded.value")
            .bind(1, m_name)
            .bind(2, key)
            .bind(3, bytes)
            .run();
    });
    restoreOnRollback();
    m_stored[key] = std::move(bytes);
}

void KeyValueStore::clear() {
    // With no fields left in data(), flush() finds each stored key removed and deletes its row.
    m_data = ObjectValue::object();
    flush();
}

} // namespace zarrow::platform
