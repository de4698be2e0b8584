#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zarrow::platform {

// A path taken from content or a server that would leave the folder it is meant for.
class PathError : public std::runtime_error {
public:
    PathError(const std::string& message, std::string path) : std::runtime_error(message), m_path(std::move(path)) {}
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// A file operation that failed; the message names the path and the cause.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& message, std::filesystem::path path)
        : std::runtime_error(message), m_path(std::move(path)) {}
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The device's files: the read-only app directory with the shipped content, and the writable cache directory.
// Operations are synchronous and take full paths; a path built from content goes through resolveInside first.
class FileSystem {
public:
    FileSystem();
    virtual ~FileSystem() = default;

    static FileSystem& i();
    // Replaces the installed file system (null restores a default one); returns the previous one.
    static std::unique_ptr<FileSystem> install(std::unique_ptr<FileSystem> fileSystem);

    // $XDG_CACHE_HOME/zarrow, else ~/.cache/zarrow.
    static std::filesystem::path defaultCacheDirectory();

    const std::filesystem::path& appDirectory() const { return m_appDirectory; }
    void setAppDirectory(std::filesystem::path dir) { m_appDirectory = std::move(dir); }
    const std::filesystem::path& cacheDirectory() const { return m_cacheDirectory; }
    void setCacheDirectory(std::filesystem::path dir) { m_cacheDirectory = std::move(dir); }

    // base / relativePath, after rejecting absolute paths, empty segments, ".." segments and NUL bytes with a
    // PathError naming the path.
    static std::filesystem::path resolveInside(const std::filesystem::path& base, std::string_view relativePath);

    // Whole-file reads. readText drops a leading UTF-8 byte-order mark.
    virtual std::vector<uint8_t> readBytes(const std::filesystem::path& path) const;
    virtual std::string readText(const std::filesystem::path& path) const;

    // Replaces the file atomically (temporary file in the same folder, flushed to disk, renamed over the old one),
    // making missing parent folders first; a crash leaves either the old or the new content.
    virtual void writeBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    virtual void writeText(const std::filesystem::path& path, std::string_view text);

    virtual bool exists(const std::filesystem::path& path) const;
    virtual void mkdirs(const std::filesystem::path& dir);
    // The names of a folder's entries, sorted.
    virtual std::vector<std::string> list(const std::filesystem::path& dir) const;

private:
    std::filesystem::path m_appDirectory;
    std::filesystem::path m_cacheDirectory;
};

} // namespace zarrow::platform
