/*
 * Keeps a key in a file of its own, reading it only after checking the file's type, owner, mode
 * and size, and creating it so that it appears under its final name complete. Loading tells a
 * missing file, which gives no key, from an unusable one, which throws. Loading or creating runs
 * in the order load, create, load, so the key returned is the one that is on disk.
 */
#include "platform/device/SecretKeyFile.h"

#include "platform/core/UniqueFd.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zarrow::platform {

namespace {

using Fd = UniqueFd;

[[noreturn]] void fault(const std::filesystem::path& path, const std::string& what) {
    throw SecretKeyError("key file " + path.string() + " " + what);
}

std::string octal(mode_t mode) {
    // Four octal digits and the terminator fit, since the mask leaves 07777 at most; 0100644 comes
    // out as "0644".
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04o", static_cast<unsigned>(mode & 07777));
    return buf;
}

// A write may take only part of the data, so the loop goes on from where it stopped, and one
// interrupted by a signal is repeated. On false, errno still tells why, which create() reports.
bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the new directory entry durable, as syncing the file alone does not cover its name. This
// is best effort: a failure here is not reported. An empty path means the current directory.
void syncDirectory(const std::filesystem::path& dir) {
    Fd fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) ::fsync(fd.get());
}

} // namespace

std::optional<SecretKey> SecretKeyFile::load(const std::filesystem::path& path) {
    // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a symbolic link.
    // O_NONBLOCK keeps a named pipe without a writer from hanging the open, so that the file type
    // check below can refuse it.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        if (errno == ELOOP) fault(path, "is a symbolic link");
        fault(path, std::string("cannot be read: ") + std::strerror(errno));
    }
    struct stat st {};
    // The open descriptor is examined, not the path, so the checks hold for the very file that is
    // read even if the path is replaced meanwhile.
    if (::fstat(fd.get(), &st) != 0) fault(path, std::string("cannot be examined: ") + std::strerror(errno));
    if (!S_ISREG(st.st_mode)) fault(path, "is not a regular file");
    if (st.st_uid != ::geteuid()) fault(path, "belongs to another user");
    // Any permission bit for group or others refuses the file: 0640 & 077 is 040. An owner-only
    // mode such as 0400 passes.
    if ((st.st_mode & 077) != 0) fault(path, "is open to other users (mode " + octal(st.st_mode) + ", expected 0600)");
    if (st.st_size != static_cast<off_t>(SecretKey::SIZE))
        fault(path, "has " + std::to_string(st.st_size) + " bytes, expected " + std::to_string(SecretKey::SIZE));

    std::array<uint8_t, SecretKey::SIZE> bytes{};
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        // Zero means the file ended early, having shrunk since its size was checked.
        if (n <= 0) fault(path, "could not be read whole");
        got += static_cast<size_t>(n);
    }
    SecretKey key(bytes);
    std::fill(bytes.begin(), bytes.end(), 0);
    return key;
}

bool SecretKeyFile::create(const std::filesystem::path& path) {
    // Written under a temporary name and linked into place: link never replaces a file, and a crash leaves at most
    // the temporary behind, never a short key file.
    const std::filesystem::path temp = path.string() + ".new-" + std::to_string(::getpid());
    int raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (raw < 0 && errno == EEXIST) {
        // Left by an earlier process with our pid, which cannot still be running.
        ::unlink(temp.c_str());
        raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    }
    if (raw < 0) fault(path, std::string("cannot be created: ") + std::strerror(errno));
    Fd fd(raw);

    const SecretKey key = SecretKey::random();
    // The umask may have taken bits from the mode given to open, so it is set again exactly. The
    // chain stops at the first failing step, which leaves errno describing that step.
    const bool written = ::fchmod(fd.get(), 0600) == 0 && writeAll(fd.get(), key.data(), SecretKey::SIZE) &&
                         ::fsync(fd.get()) == 0;
    // Saved now, because close and unlink may overwrite errno.
    const int writeErrno = errno;
    ::close(fd.release());
    if (!written) {
        ::unlink(temp.c_str());
        fault(path, std::string("cannot be written: ") + std::strerror(writeErrno));
    }
    const int linked = ::link(temp.c_str(), path.c_str());
    const int linkErrno = errno;
    ::unlink(temp.c_str());
    if (linked != 0) {
        if (linkErrno == EEXIST) return false;
        fault(path, std::string("cannot be created: ") + std::strerror(linkErrno));
    }
    syncDirectory(path.parent_path());
    return true;
}

SecretKey SecretKeyFile::loadOrCreate(const std::filesystem::path& path) {
    if (auto key = load(path)) return *key;
    // The result is ignored on purpose: false means another process created the file since the
    // first load, and the load below then takes that key, so both processes use the same one.
    create(path);
    if (auto key = load(path)) return *key;
    fault(path, "vanished right after it was created");
}

} // namespace zarrow::platform
