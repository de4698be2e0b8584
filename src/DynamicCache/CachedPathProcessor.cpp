#include "DynamicCache/CachedPathProcessor.h"

#include "DynamicCache/ContentDownloader.h"
#include "DynamicCache/ContentServices.h"
#include "DynamicCache/FileVersionUtil.h"
#include "DynamicCache/MobileCacheWriter.h"
#include "foundation/StringUtil.h"
#include "platform/device/FileSystem.h"

namespace zarrow {

CachedPathProcessor::CachedPathProcessor(std::string contentFolder, std::string cacheFolder,
                                         std::shared_ptr<const FolderDescriptor> remote)
    : m_contentFolder(std::move(contentFolder)),
      m_cacheFolder(std::move(cacheFolder)),
      m_remote(remote ? std::move(remote) : MobileCacheWriter::copyOfInstalledDescriptor()) {}

std::optional<std::string> CachedPathProcessor::changePath(const std::string& path) {
    MobileCacheWriter* writer = MobileCacheWriter::inSlot();
    if (!writer) return std::nullopt;
    const std::string versioned = FileVersionUtil::GetVersionedPath(path, m_remote.get());
    // A path of the content and version folders alone names the tree's root, not a file.
    if (FolderDescriptor::pathParts(versioned).empty()) return std::nullopt;
    const auto cached = writer->localFolderDescriptor().getMD5(versioned);
    if (!cached) return std::nullopt;
    const auto remote = m_remote->getMD5(versioned);
    const bool connected = ContentServices::i().connected();
    if (cached != remote && connected) ContentDownloader::i().queueFile(path);

    const std::string local = StringUtil::replaceFirstOccurrence(versioned, m_contentFolder, m_cacheFolder);
    std::filesystem::path file;
    try {
        file = platform::FileSystem::resolveInside(MobileCacheWriter::cacheDirectory(), local);
    } catch (const platform::PathError&) {
        return std::nullopt;
    }
    if (writer->verifyEntry(versioned, file)) return file.string();
    // A damaged entry is gone now; the next source serves the path, and a good copy is fetched again.
    if (connected && remote) ContentDownloader::i().queueFile(path);
    return std::nullopt;
}

} // namespace zarrow
