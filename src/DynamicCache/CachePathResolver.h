#pragma once

#include "DynamicCache/FileStoreClient.h"
#include "DynamicCache/FolderDescriptor.h"
#include "DynamicCache/PathProcessor.h"
#include "DynamicCache/PathResolver.h"
#include "platform/core/Lifetime.h"
#include "platform/device/HttpClient.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

class PIOPathProcessor;

// The device's resolver: asks the cache, then the shipped content, then (once the backend's descriptor has loaded)
// the backend's file store, or in local-files mode the path itself. Made without a client it is the offline
// resolver, which never loads a descriptor.
class CachePathResolver : public PathResolver {
public:
    using ErrorCallback = std::function<void(const platform::HttpError& error)>;
    static constexpr size_t kMaxDescriptorBytes = 8u * 1024 * 1024;
    static constexpr int64_t kDescriptorTimeoutMs = 30'000;

    // Needs the mobile cache writer in its slot and the shipped descriptor in the application directory.
    explicit CachePathResolver(std::shared_ptr<const FileStoreClient> client = nullptr);
    ~CachePathResolver() override;

    // The resolver in the slot when it is a CachePathResolver; else null.
    static CachePathResolver* inSlot();

    // Loads the backend's descriptor; on success switches to the online sources and calls onComplete, on a failed
    // or unreadable load calls onError and keeps the offline sources. Needs a client.
    void init(std::function<void()> onComplete, ErrorCallback onError);

    std::string getPath(const std::string& path) override;
    // The file store's address for `path`; none before the backend's descriptor has loaded, and in local-files mode.
    std::optional<std::string> getCDNPath(const std::string& path) const;
    // The backend's descriptor; null until init has loaded it.
    std::shared_ptr<const FolderDescriptor> descriptor() const { return m_descriptor; }

private:
    void useOnlineSources(std::shared_ptr<const FolderDescriptor> descriptor);

    std::shared_ptr<const FileStoreClient> m_client;
    std::vector<std::unique_ptr<PathProcessor>> m_processors;
    std::shared_ptr<const FolderDescriptor> m_descriptor;
    PIOPathProcessor* m_backendProcessor = nullptr;
    std::shared_ptr<platform::HttpCall> m_call;
    platform::Lifetime m_lifetime;
};

} // namespace zarrow
