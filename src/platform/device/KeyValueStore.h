#pragma once

#include "platform/device/LocalDatabase.h"
#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zarrow::platform {

// A named local store of fields ("Zarrow", "zarrowLeaderboards" + book): the runtime's shared object. The fields live
// in data() and reach the device only with flush(); each field is kept as its own encoded value, so a damaged one
// costs only itself.
class KeyValueStore {
public:
    // The store of that name on the installed database. There is one object per name; the reference stays valid
    // while that database is installed.
    static KeyValueStore& getLocal(const std::string& name);

    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    const std::string& name() const { return m_name; }

    // The fields, an object; changes stay in memory until flush().
    ObjectValue& data() { return m_data; }
    const ObjectValue& data() const { return m_data; }
    // The field's value, or null when the store has no such field.
    const ObjectValue& get(std::string_view key) const;
    void set(const std::string& key, ObjectValue value);
    void remove(std::string_view key);

    // Writes every field changed since the last flush and drops the fields no longer in data(), in one transaction.
    // Throws StoreError when the device refuses; the fields in memory stay as they are.
    void flush();
    // Writes that one field as data() holds it (or drops it when data() no longer has it), leaving the other
    // fields' changes for the next flush(); what a store of many large fields uses to write one.
    void flushField(const std::string& key);
    // Removes every field, in memory and on the device.
    void clear();

    // Fields found unreadable when the store was opened: moved to the quarantine table and left out of data().
    const std::vector<QuarantinedRecord>& setAside() const { return m_setAside; }

private:
    friend class LocalDatabase;
    KeyValueStore(LocalDatabase& db, std::string name);
    // Brings back what m_stored holds now if the caller's transaction that is running rolls back.
    void restoreOnRollback();

    LocalDatabase& m_db;
    std::string m_name;
    ObjectValue m_data = ObjectValue::object();
    // The encoded form of every field as the device holds it.
    std::map<std::string, std::vector<uint8_t>, std::less<>> m_stored;
    std::vector<QuarantinedRecord> m_setAside;
};

} // namespace zarrow::platform
