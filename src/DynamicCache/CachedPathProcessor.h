#pragma once

#include "DynamicCache/FolderDescriptor.h"
#include "DynamicCache/PathProcessor.h"

#include <memory>
#include <string>

namespace zarrow {

// Serves the files that the background downloader stored in the cache folder. A cached file whose checksum differs
// from the remote descriptor's is still served, and queued for a fresh download while the backend is connected.
class CachedPathProcessor : public PathProcessor {
public:
    // `contentFolder` is the folder logical paths carry, `cacheFolder` what replaces it inside the cache (both
    // "content" in the game). Without a remote descriptor, a copy of the cache's own is taken now. Needs the
    // mobile cache writer in its slot.
    CachedPathProcessor(std::string contentFolder, std::string cacheFolder,
                        std::shared_ptr<const FolderDescriptor> remote = nullptr);

    std::optional<std::string> changePath(const std::string& path) override;

private:
    std::string m_contentFolder;
    std::string m_cacheFolder;
    std::shared_ptr<const FolderDescriptor> m_remote;
};

} // namespace zarrow
