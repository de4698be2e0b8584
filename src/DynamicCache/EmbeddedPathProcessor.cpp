#include "DynamicCache/EmbeddedPathProcessor.h"

#include "Constants.h"
#include "DynamicCache/CachePathResolver.h"
#include "DynamicCache/ContentDownloader.h"
#include "DynamicCache/ContentServices.h"
#include "DynamicCache/FileVersionUtil.h"
#include "DynamicCache/MobileCacheWriter.h"
#include "foundation/StringUtil.h"
#include "platform/device/FileSystem.h"

namespace zarrow {

using platform::FileSystem;

namespace {

// The application directory's file at `path`, when the path stays inside it and the file exists.
std::optional<std::string> appFile(const std::string& path) {
    try {
        const auto file = FileSystem::resolveInside(FileSystem::i().appDirectory(), path);
        if (FileSystem::i().exists(file)) return file.string();
    } catch (const platform::PathError&) {
    }
    return std::nullopt;
}

} // namespace

EmbeddedPathProcessor::EmbeddedPathProcessor(std::string shippedFolder, std::string contentFolder,
                                             std::shared_ptr<const FolderDescriptor> remote)
    : m_shippedFolder(std::move(shippedFolder)),
      m_contentFolder(std::move(contentFolder)),
      m_remote(remote ? std::move(remote) : MobileCacheWriter::copyOfInstalledDescriptor()) {
    const auto file = FileSystem::resolveInside(FileSystem::i().appDirectory(), m_shippedFolder + "/v" +
                                                                                   Constants::VERSION + "/" +
                                                                                   FolderDescriptor::FILE_NAME);
    m_shipped = FolderDescriptor::parse(FileSystem::i().readText(file), file.string());
}

std::optional<std::string> EmbeddedPathProcessor::changePath(const std::string& path) {
    const CachePathResolver* resolver = CachePathResolver::inSlot();
    const auto backend = resolver ? resolver->descriptor() : nullptr;
    const std::string versioned = FileVersionUtil::GetVersionedPath(path, backend ? backend.get() : &m_shipped);
    const std::string shipped = versioned.find(m_shippedFolder) != std::string::npos
                                    ? versioned
                                    : StringUtil::replaceFirstOccurrence(versioned, m_contentFolder, m_shippedFolder);
    if (m_shipped.getMD5(shipped)) return appFile(shipped);

    // Not shipped under that name: a stale cache entry whose file is gone may still be stood in for by the
    // application's file at the plain path while a fresh copy is fetched.
    const MobileCacheWriter* writer = MobileCacheWriter::inSlot();
    const auto cached = writer ? writer->localFolderDescriptor().getMD5(versioned) : std::nullopt;
    const bool stale = cached && m_remote->getMD5(versioned) != cached && ContentServices::i().connected();
    if (!stale) return std::nullopt;
    const auto file = appFile(path);
    if (file) ContentDownloader::i().queueFile(path);
    return file;
}

} // namespace zarrow
