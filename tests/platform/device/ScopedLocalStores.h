#pragma once

#include "platform/device/EncryptedLocalStore.h"
#include "platform/device/LocalDatabase.h"

#include <memory>

// Installs an in-memory local database and an encrypted store over it for the scope of a test, then puts back what
// was installed before. The key-value stores (KeyValueStore::getLocal) follow the installed database.
class ScopedLocalStores {
public:
    ScopedLocalStores()
        : m_previousDb(zarrow::platform::LocalDatabase::install(zarrow::platform::LocalDatabase::openInMemory())),
          m_previousStore(zarrow::platform::EncryptedLocalStore::install(
              zarrow::platform::EncryptedLocalStore::open(zarrow::platform::LocalDatabase::i()))) {}
    ~ScopedLocalStores() {
        zarrow::platform::EncryptedLocalStore::install(std::move(m_previousStore));
        zarrow::platform::LocalDatabase::install(std::move(m_previousDb));
    }
    ScopedLocalStores(const ScopedLocalStores&) = delete;
    ScopedLocalStores& operator=(const ScopedLocalStores&) = delete;

    zarrow::platform::LocalDatabase& database() { return zarrow::platform::LocalDatabase::i(); }
    zarrow::platform::EncryptedLocalStore& encrypted() { return zarrow::platform::EncryptedLocalStore::i(); }

private:
    std::unique_ptr<zarrow::platform::LocalDatabase> m_previousDb;
    std::unique_ptr<zarrow::platform::EncryptedLocalStore> m_previousStore;
};
