#pragma once

#include <cstdint>
#include <string>

namespace zarrow {

class FolderDescriptor;

// Versioned file names ("name.1.65.ext", used when a descriptor lists that name) and the cache's up-to-date test.
class FileVersionUtil {
public:
    static constexpr int32_t FILE_UP_TO_DATE = 0;
    static constexpr int32_t FILE_NOT_UP_TO_DATE = 1;
    static constexpr int32_t FILE_STATUS_UNKNOWN = 2;

    // The path with the content version put before its last ".", when `descriptor` lists that name; else the path.
    static std::string GetVersionedPath(const std::string& path, const FolderDescriptor* descriptor);
    // Whether the cache holds the backend's version of `path` (the path itself; no versioned name is tried).
    // Unknown while no cache path resolver with a loaded backend descriptor and no mobile cache writer are in their
    // slots.
    static int32_t isFileUpToDateInCache(const std::string& path);
};

} // namespace zarrow
