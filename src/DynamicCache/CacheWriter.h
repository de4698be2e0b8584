#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace zarrow {

// Stores downloaded content in the cache folder. The slot is empty until start-up installs the mobile writer, which
// it does before the path resolver is made; callers test it for null.
class CacheWriter {
public:
    virtual ~CacheWriter() = default;

    static CacheWriter* i();
    // Replaces the writer in the slot (null empties it); returns the previous one.
    static std::unique_ptr<CacheWriter> install(std::unique_ptr<CacheWriter> writer);

    // Stores a downloaded file under its logical path. The base does nothing.
    virtual void cacheBinary(const std::string& path, std::span<const uint8_t> bytes) {}
    // Whether the cache folder holds a file at exactly this path. The base answers true.
    virtual bool isFilePresent(const std::string& path) const { return true; }
};

} // namespace zarrow
