#pragma once

#include "DynamicCache/CacheWriter.h"
#include "DynamicCache/FolderDescriptor.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zarrow {

// The cache writer of the device: files below the cache directory in the logical paths' tree, and the cache's own
// descriptor ("content/v<VERSION>/descriptor.xml" there), which records the checksum of every stored file.
//
// A file is recorded only once it is whole on disk: it is written to a temporary file and renamed, and only then is
// the descriptor (written the same way) changed. Paths are confined to the cache directory. A file the backend's
// descriptor lists with another checksum is refused, so damaged downloads never reach the cache.
class MobileCacheWriter : public CacheWriter {
public:
    // Reads the cache's descriptor; a missing, unreadable or malformed one counts as an empty cache.
    MobileCacheWriter();

    // The writer in the slot when it is a MobileCacheWriter; else null.
    static MobileCacheWriter* inSlot();
    // The cache's descriptor as a logical path, and the cache directory it lives in.
    static std::string descriptorPath();
    static std::filesystem::path cacheDirectory();

    void cacheBinary(const std::string& path, std::span<const uint8_t> bytes) override;
    // The cache holds the file, or the content shipped with the game does (the screens after a level then show
    // their pictures offline).
    bool isFilePresent(const std::string& path) const override;

    const FolderDescriptor& localFolderDescriptor() const { return m_descriptor; }
    // A private copy of the descriptor of the writer in the slot, for sources made without a remote descriptor.
    // Throws std::logic_error when no mobile writer is installed.
    static std::shared_ptr<const FolderDescriptor> copyOfInstalledDescriptor();

    // Whether `file` holds exactly the bytes that the descriptor records for `entryPath`. An entry whose file is
    // missing or different is dropped from the descriptor, so that the path is served from elsewhere.
    bool verifyEntry(const std::string& entryPath, const std::filesystem::path& file);

private:
    struct Verified {
        uintmax_t size;
        std::filesystem::file_time_type modified;
        std::string md5;
    };
    std::optional<std::string> digestOf(const std::filesystem::path& file);
    void remember(const std::filesystem::path& file, const std::string& md5);
    // Writes the descriptor over its file; false (and the reason on stderr) when that fails.
    bool saveDescriptor();

    FolderDescriptor m_descriptor;
    std::filesystem::path m_descriptorFile;
    // Digests of cached files already read in this run, by file; stale once the file's size or time changes.
    std::map<std::string, Verified> m_verified;
};

} // namespace zarrow
