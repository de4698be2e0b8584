/*
 * Chooses between a plain and a versioned file name by asking a descriptor, and compares the
 * checksums that the cache's and the backend's descriptors hold for a path.
 */
#include "DynamicCache/FileVersionUtil.h"

#include "Constants.h"
#include "DynamicCache/CachePathResolver.h"
#include "DynamicCache/FolderDescriptor.h"
#include "DynamicCache/MobileCacheWriter.h"

namespace zarrow {

std::string FileVersionUtil::GetVersionedPath(const std::string& path, const FolderDescriptor* descriptor) {
    if (!descriptor) return path;
    const size_t point = path.rfind('.');
    if (point == std::string::npos) return path;
    // With VERSION "1.65", "content/v1.65/a/b.xml" is tried as "content/v1.65/a/b.1.65.xml".
    const std::string candidate = path.substr(0, point) + "." + Constants::VERSION + path.substr(point);
    return descriptor->getMD5(candidate) ? candidate : path;
}

int32_t FileVersionUtil::isFileUpToDateInCache(const std::string& path) {
    const CachePathResolver* resolver = CachePathResolver::inSlot();
    const MobileCacheWriter* writer = MobileCacheWriter::inSlot();
    if (!resolver || !writer || !resolver->descriptor()) return FILE_STATUS_UNKNOWN;
    const auto cached = writer->localFolderDescriptor().getMD5(path);
    if (!cached) return FILE_NOT_UP_TO_DATE;
    // A path the backend does not list gives an empty optional, which never equals the cached
    // checksum, so it counts as not up to date.
    return resolver->descriptor()->getMD5(path) == cached ? FILE_UP_TO_DATE : FILE_NOT_UP_TO_DATE;
}

} // namespace zarrow
