/*
 * Reads, replaces and lists files through POSIX calls and std::filesystem, and turns failures into
 * FileError with the path and the system's reason. Text goes through the byte methods: readText()
 * builds on readBytes(), and writeText() on writeBytes(), which makes the parent folder with
 * mkdirs() first. resolveInside() touches no file; it only checks a relative path's text and joins
 * it to a base, so it has to run before the path is handed to the other methods.
 */
#include "platform/device/FileSystem.h"

#include "platform/core/ServiceSlot.h"

#include "platform/core/UniqueFd.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarrow::platform {

namespace fs = std::filesystem;

namespace {

using Slot = ServiceSlot<FileSystem, FileSystem, ResetRegistry::PLATFORM>;

// The error number is an argument, taken at the call, since building the message could itself
// change errno.
[[noreturn]] void failErrno(const fs::path& path, const std::string& what, int error) {
    throw FileError(path.string() + ": " + what + ": " + std::strerror(error), path);
}

// Shows a NUL byte as the two characters \0, because what() is a C string and the message would
// otherwise end there.
std::string printable(std::string_view path) {
    std::string out;
    for (char c : path) {
        if (c == '\0') {
            out += "\\0";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

FileSystem::FileSystem() : m_cacheDirectory(defaultCacheDirectory()) {}

FileSystem& FileSystem::i() { return Slot::get(); }

std::unique_ptr<FileSystem> FileSystem::install(std::unique_ptr<FileSystem> fileSystem) {
    return Slot::install(std::move(fileSystem));
}

fs::path FileSystem::defaultCacheDirectory() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME is passed over, as the XDG rules ask. The temporary directory
    // serves only when HOME is unset or empty too.
    if (xdg && *xdg == '/') return fs::path(xdg) / "zarrow";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".cache" / "zarrow";
    return fs::temp_directory_path() / "zarrow-cache";
}

fs::path FileSystem::resolveInside(const fs::path& base, std::string_view relativePath) {
    auto reject = [&](const char* why) {
        throw PathError("unsafe content path \"" + printable(relativePath) + "\": " + why, std::string(relativePath));
    };
    if (relativePath.empty()) reject("empty");
    if (relativePath.find('\0') != std::string_view::npos) reject("contains a NUL byte");
    if (relativePath.front() == '/') reject("absolute");
    size_t start = 0;
    // The test is <= so that a trailing slash is seen: "a/" has size 2, the second round starts at
    // 2 and finds an empty segment. For "a/b" the start becomes 4, past the size of 3, and the
    // loop ends.
    while (start <= relativePath.size()) {
        size_t end = relativePath.find('/', start);
        if (end == std::string_view::npos) end = relativePath.size();
        const std::string_view segment = relativePath.substr(start, end - start);
        if (segment.empty()) reject("empty segment");
        // Only a segment that is exactly ".." is refused; a name such as "..a" passes.
        if (segment == "..") reject("leaves its folder");
        start = end + 1;
    }
    return base / fs::path(std::string(relativePath));
}

std::vector<uint8_t> FileSystem::readBytes(const fs::path& path) const {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) failErrno(path, "cannot open", errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) failErrno(path, "cannot read", errno);
    if (!S_ISREG(info.st_mode)) throw FileError(path.string() + ": not a regular file", path);
    std::vector<uint8_t> bytes;
    // The size is just a hint to avoid regrowth. The loop reads until read() returns 0, so a file
    // that grows or shrinks meanwhile is still read to its end.
    bytes.reserve(static_cast<size_t>(info.st_size));
    uint8_t buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the call before it read anything, so it is simply made again.
            if (errno == EINTR) continue;
            failErrno(path, "cannot read", errno);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

std::string FileSystem::readText(const fs::path& path) const {
    const std::vector<uint8_t> bytes = readBytes(path);
    size_t skip = 0;
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) skip = 3;
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(skip), bytes.end());
}

void FileSystem::writeBytes(const fs::path& path, std::span<const uint8_t> bytes) {
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    mkdirs(dir);
    // The temporary file is in the target's own folder because rename() works only within one file
    // system. mkostemp() writes the real name over the X's, so temp names the file from then on.
    std::string temp = (dir / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    UniqueFd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0) failErrno(path, "cannot create a temporary file", errno);
    bool renamed = false;
    // Removes the temporary file when a step below throws. It holds references, so it sees the
    // name and the flag as they are when the function is left.
    struct RemoveTemp {
        const std::string& name;
        const bool& renamed;
        ~RemoveTemp() {
            if (!renamed) ::unlink(name.c_str());
        }
    } removeTemp{temp, renamed};

    ::fchmod(fd.get(), 0644);
    size_t written = 0;
    while (written < bytes.size()) {
        // write() may take fewer bytes than asked for; the next round goes on from where it
        // stopped.
        const ssize_t n = ::write(fd.get(), bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            failErrno(path, "cannot write", errno);
        }
        written += static_cast<size_t>(n);
    }
    // The content must be on disk before the rename; otherwise a crash could leave the new name on
    // a file with missing data.
    if (::fsync(fd.get()) != 0) failErrno(path, "cannot flush", errno);
    // release() gives up ownership, so the descriptor is not closed a second time by UniqueFd, and
    // close() can still report a late write error.
    if (::close(fd.release()) != 0) failErrno(path, "cannot write", errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) failErrno(path, "cannot replace", errno);
    renamed = true;
    // Make the rename itself durable.
    UniqueFd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dirFd.get() >= 0) ::fsync(dirFd.get());
}

void FileSystem::writeText(const fs::path& path, std::string_view text) {
    writeBytes(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool FileSystem::exists(const fs::path& path) const {
    std::error_code ec;
    // With the error code version a failed check, such as a folder that may not be searched, gives
    // false and does not throw.
    return fs::exists(path, ec);
}

void FileSystem::mkdirs(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) throw FileError(dir.string() + ": cannot create folder: " + ec.message(), dir);
    if (!fs::is_directory(dir, ec)) throw FileError(dir.string() + ": not a folder", dir);
}

std::vector<std::string> FileSystem::list(const fs::path& dir) const {
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) throw FileError(dir.string() + ": cannot list: " + ec.message(), dir);
    std::vector<std::string> names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        names.push_back(it->path().filename().string());
    }
    // An error while advancing ends the loop, so it is looked at here: a listing cut short throws
    // and does not pass for a complete one.
    if (ec) throw FileError(dir.string() + ": cannot list: " + ec.message(), dir);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace zarrow::platform
