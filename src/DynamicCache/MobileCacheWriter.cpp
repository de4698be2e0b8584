/*
 * Stores content files below the cache directory and keeps a descriptor of their checksums in
 * memory and on disk. A store settles the versioned name, confines the path, compares checksums,
 * writes the file and only then records it and saves the descriptor. The matching check,
 * verifyEntry, compares a file with its record and drops the entry when they disagree. Both sides
 * share a table of known digests, so an unchanged file need not be read and hashed again.
 */
#include "DynamicCache/MobileCacheWriter.h"

#include "Constants.h"
#include "DynamicCache/CachePathResolver.h"
#include "DynamicCache/FileVersionUtil.h"
#include "platform/core/Md5.h"
#include "platform/device/FileSystem.h"
#include "util/PlatformUtils.h"

#include <iostream>
#include <stdexcept>

namespace zarrow {

namespace fs = std::filesystem;
using platform::FileSystem;

MobileCacheWriter::MobileCacheWriter() {
    auto& files = FileSystem::i();
    m_descriptorFile = FileSystem::resolveInside(cacheDirectory(), descriptorPath());
    // The descriptor's path is already set at this point, so the first store can create the file.
    if (!files.exists(m_descriptorFile)) return;
    try {
        // A failed read or parse throws before the assignment, which leaves the default empty tree
        // in place.
        m_descriptor = FolderDescriptor::parse(files.readText(m_descriptorFile), m_descriptorFile.string());
    } catch (const std::exception& error) {
        std::cerr << "content cache: starting empty: " << error.what() << "\n";
    }
}

// The cast gives null both for an empty slot and for a writer of another kind.
MobileCacheWriter* MobileCacheWriter::inSlot() { return dynamic_cast<MobileCacheWriter*>(CacheWriter::i()); }

std::shared_ptr<const FolderDescriptor> MobileCacheWriter::copyOfInstalledDescriptor() {
    const MobileCacheWriter* writer = inSlot();
    if (!writer) throw std::logic_error("the content cache writer must be installed before the path resolver");
    // Being a deep copy, it keeps the checksums of this moment: entries stored later differ from
    // it or are absent from it.
    return std::make_shared<FolderDescriptor>(writer->m_descriptor);
}

std::string MobileCacheWriter::descriptorPath() {
    return "content/v" + Constants::VERSION + "/" + FolderDescriptor::FILE_NAME;
}

fs::path MobileCacheWriter::cacheDirectory() { return FileSystem::i().cacheDirectory(); }

void MobileCacheWriter::cacheBinary(const std::string& logicalPath, std::span<const uint8_t> bytes) {
    std::string path = PlatformUtils::expand(logicalPath);
    const CachePathResolver* resolver = CachePathResolver::inSlot();
    const auto backend = resolver ? resolver->descriptor() : nullptr;
    // Without a backend descriptor the cache's own one decides, so a versioned name is then used
    // only if it is already recorded.
    path = FileVersionUtil::GetVersionedPath(path, backend ? backend.get() : &m_descriptor);

    fs::path file;
    try {
        file = FileSystem::resolveInside(cacheDirectory(), path);
    } catch (const platform::PathError& error) {
        std::cerr << "content cache: not stored: " << error.what() << "\n";
        return;
    }
    // The descriptor's own file is the writer's alone.
    if (file.lexically_normal() == m_descriptorFile.lexically_normal()) return;

    const std::string digest = platform::Md5::hex(bytes);
    // Identical content needs no write. If the recorded file has since been lost, verifyEntry
    // drops the entry, and the next store then writes the file again.
    if (m_descriptor.getMD5(path) == digest) return;
    if (backend) {
        const auto expected = backend->getMD5(path);
        // An unlisted path or an empty checksum offers nothing to compare with, so those bytes are
        // accepted.
        if (expected && !expected->empty() && *expected != digest) {
            std::cerr << "content cache: not stored: " << path << " does not match its checksum\n";
            return;
        }
    }

    try {
        // If this fails, the descriptor has not been touched and still describes what was stored
        // before.
        FileSystem::i().writeBytes(file, bytes);
    } catch (const std::exception& error) {
        std::cerr << "content cache: not stored: " << error.what() << "\n";
        return;
    }
    // Read before addEntry overwrites it, because the rollback below needs the old checksum.
    const auto previous = m_descriptor.getMD5(path);
    m_descriptor.addEntry(path, digest);
    if (saveDescriptor()) {
        remember(file, digest);
        return;
    }
    // The file on disk is new, the descriptor on disk is not: keep memory as the disk says, so the next read of
    // the entry finds the mismatch and drops it.
    if (previous) {
        m_descriptor.addEntry(path, *previous);
    } else {
        m_descriptor.removeEntry(path);
    }
    // A digest remembered for the old content is dropped too, which makes the next check read the
    // file.
    m_verified.erase(file.string());
}

bool MobileCacheWriter::isFilePresent(const std::string& path) const {
    // A descriptor, the cache's or the shipped one, is no content file.
    if (fs::path(path).lexically_normal() == fs::path(descriptorPath()).lexically_normal()) return false;
    try {
        if (FileSystem::i().exists(FileSystem::resolveInside(cacheDirectory(), path))) return true;
        // The shipped copy serves as well: its folder stands for "content" in the logical path.
        if (path.rfind("content/", 0) != 0) return false;
        // Only the leading "content" is swapped: "content/v1.65/a.png" becomes CONTENT followed by
        // "/v1.65/a.png".
        const std::string shipped = Constants::CONTENT + path.substr(std::string("content").size());
        return FileSystem::i().exists(FileSystem::resolveInside(FileSystem::i().appDirectory(), shipped));
    } catch (const platform::PathError&) {
        return false;
    }
}

bool MobileCacheWriter::verifyEntry(const std::string& entryPath, const fs::path& file) {
    const auto recorded = m_descriptor.getMD5(entryPath);
    if (!recorded) return false;
    const auto actual = digestOf(file);
    if (actual && *actual == *recorded) return true;
    std::cerr << "content cache: dropping " << entryPath << ": " << (actual ? "checksum differs" : "file missing")
              << "\n";
    m_descriptor.removeEntry(entryPath);
    m_verified.erase(file.string());
    // The result can be ignored: if saving fails, the entry is still listed on disk, and a check
    // in a later run can drop it again.
    saveDescriptor();
    return false;
}

std::optional<std::string> MobileCacheWriter::digestOf(const fs::path& file) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(file, ec);
    if (ec) return std::nullopt;
    // Size and time are taken before the bytes are read. A file changed during the read then no
    // longer matches the remembered time, and is hashed again.
    const fs::file_time_type modified = fs::last_write_time(file, ec);
    if (ec) return std::nullopt;
    const auto it = m_verified.find(file.string());
    if (it != m_verified.end() && it->second.size == size && it->second.modified == modified) return it->second.md5;
    try {
        const std::string digest = platform::Md5::hex(FileSystem::i().readBytes(file));
        m_verified[file.string()] = Verified{size, modified, digest};
        return digest;
    } catch (const std::exception&) {
        // An unreadable file is reported like a missing one, so verifyEntry drops its entry.
        return std::nullopt;
    }
}

// Notes the digest of a file just written, so its first check needs no read. If size or time
// cannot be had, any older note is erased, as it would describe the previous content.
void MobileCacheWriter::remember(const fs::path& file, const std::string& md5) {
    std::error_code sizeError;
    std::error_code timeError;
    const uintmax_t size = fs::file_size(file, sizeError);
    const fs::file_time_type modified = fs::last_write_time(file, timeError);
    if (sizeError || timeError) {
        m_verified.erase(file.string());
    } else {
        m_verified[file.string()] = Verified{size, modified, md5};
    }
}

bool MobileCacheWriter::saveDescriptor() {
    try {
        FileSystem::i().writeText(m_descriptorFile, m_descriptor.toXml());
        return true;
    } catch (const std::exception& error) {
        std::cerr << "content cache: descriptor not saved: " << error.what() << "\n";
        return false;
    }
}

} // namespace zarrow
