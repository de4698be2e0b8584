#pragma once

#include "platform/core/Lifetime.h"
#include "platform/device/HttpClient.h"

#include <memory>
#include <string>

namespace zarrow {

// Reads the backend's pre-cache list (cacheFiles.xml) once per run, as soon as the backend is connected, and queues
// every listed file that the cache lacks or holds in another version.
class AssetsCacheManager {
public:
    static constexpr size_t kMaxListBytes = 4u * 1024 * 1024;
    static constexpr int64_t kListTimeoutMs = 30'000;

    static AssetsCacheManager& i();
    // Drops the manager so the next i() makes a fresh one; for tests only.
    static void resetForTests();

    // Called each time the map has been shown. Does nothing once the list has been requested in this run, and
    // waits (without marking) while the backend or the network is not connected.
    void cacheFiles();

    bool requested() const { return m_requested; }

private:
    AssetsCacheManager() = default;
    void read(const std::string& text, const std::string& source);

    bool m_requested = false;
    std::shared_ptr<platform::HttpCall> m_call;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
