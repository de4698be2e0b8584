/*
 * Forks a child that writes to a real database without pause, kills it with SIGKILL, and then
 * opens what is left in the parent. The child reports each finished save or copy through a pipe,
 * and parseLog turns those lines into the last version known to be complete. That version or the
 * next one must be found on disk, since a kill can fall between a commit and its report. The same
 * directory serves all rounds, so each child continues from what the previous kill left.
 */
#include "platform/device/EncryptedLocalStore.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/LocalDatabase.h"
#include "platform/device/TempDataDirectory.h"
#include "platform/object/ObjectValue.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace zarrow::platform;

// A child process saves the account record in a loop and is killed at random moments; after every kill the record
// must be exactly the last one committed or the one being saved, never a damaged or mixed one.

namespace {

// XORs in each byte and then multiplies, letting the unsigned product wrap. Reading the bytes as
// unsigned char keeps a negative char from setting the high bits.
uint64_t checksum(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (const unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// About the size of an account record; length and content change with every version.
std::string payloadFor(int64_t version) {
    // Seeding with the version makes the payload reproducible, so the parent can rebuild the
    // expected text from the version alone.
    std::mt19937_64 gen(static_cast<uint64_t>(version));
    std::string text(18000 + static_cast<size_t>(version % 4096), ' ');
    for (char& c : text) c = static_cast<char>('a' + gen() % 26);
    return text;
}

ObjectValue recordFor(int64_t version) {
    std::string payload = payloadFor(version);
    // Computed before the payload is moved into the record below.
    const uint64_t sum = checksum(payload);
    return {{"version", version}, {"payload", std::move(payload)}, {"checksum", sum}};
}

// Writes one line such as "c 12" in a single unbuffered call. Bytes handed to the pipe outlive the
// child, so a kill right after the write does not lose the report.
void report(int fd, char what, int64_t version) {
    const std::string line = std::string(1, what) + " " + std::to_string(version) + "\n";
    [[maybe_unused]] const ssize_t n = ::write(fd, line.data(), line.size());
}

// The child: what the account does on every save, as fast as it can, until it is killed.
[[noreturn]] void saveForever(const std::filesystem::path& dir, int out) {
    try {
        auto db = LocalDatabase::open(dir);
        auto store = EncryptedLocalStore::open(*db);
        KeyValueStore& kv = db->keyValueStore("Zarrow");
        int64_t version = 0;
        // Resumes from the stored record, so versions keep rising from round to round. Without a
        // record it starts at 0 and first saves 1.
        if (auto bytes = store->getItem("zarrowData")) version = decodeObject(*bytes)["version"].get<int64_t>();
        report(out, 'o', version);
        for (;;) {
            ++version;
            // The key-value store is flushed before the record is saved, so a kill between the two
            // leaves it one version ahead. The parent's last check relies on this order.
            kv.set("zarrowDataVersion", version);
            kv.flush();
            store->setItem("zarrowData", encodeObject(recordFor(version)));
            // Sent after setItem has returned, so a reported version must be found on disk. A kill
            // just before this line leaves a commit that was not reported.
            report(out, 'c', version);
        }
    } catch (const std::exception& e) {
        // The process then leaves through _exit, which skips the exit handlers and buffered output
        // inherited from the test process.
        report(out, 'e', 0);
    }
    ::_exit(1);
}

struct ChildLog {
    // Empty when the child was killed before it finished its first save or copy.
    std::optional<int64_t> lastCommitted;
    bool failed = false;
};

ChildLog parseLog(const std::string& log) {
    ChildLog out;
    size_t pos = 0;
    while (pos < log.size()) {
        const size_t end = log.find('\n', pos);
        if (end == std::string::npos) break; // a line cut by the kill
        const char what = log[pos];
        // Skips the letter and the space: for "c 12" at position 0 the newline is at 4, and
        // substr(2, 2) gives "12".
        const int64_t value = std::stoll(log.substr(pos + 2, end - pos - 2));
        if (what == 'c') out.lastCommitted = value;
        if (what == 'e') out.failed = true;
        pos = end + 1;
    }
    return out;
}

} // namespace

TEST(StoreCrash, EveryKillLeavesTheLastCommittedOrTheInFlightRecord) {
    TempDataDirectory dir;
    const unsigned seed = std::random_device{}();
    // Shown with a failure, so that the delays can be repeated; where a kill lands in the child's
    // work still depends on scheduling.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    constexpr int ROUNDS = 50;
    // The version found on disk in the latest round that had a record; no later round may fall
    // below it.
    int64_t stored = 0;
    int roundsWithCommits = 0;

    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        // The parent's database and store are local to the loop body, so they are closed by now.
        // An SQLite connection must not be carried across a fork.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            saveForever(dir.path(), fds[1]);
        }
        ::close(fds[1]);

        std::string log;
        char buf[4096];
        // Most rounds die somewhere in the save loop; every fifth one may die while still opening.
        if (round % 5 != 0) {
            // Waits for the first finished save or an error; the opening line "o" does not end the
            // wait. If the child dies early, read returns 0 and the loop stops.
            while (log.find("c ") == std::string::npos && log.find("e ") == std::string::npos) {
                const ssize_t n = ::read(fds[0], buf, sizeof buf);
                if (n <= 0) break;
                log.append(buf, static_cast<size_t>(n));
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 10000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Collects the reports made between the wait and the kill. This ends because the parent
        // closed its own write end and the child is dead, so read reaches the end of the pipe.
        for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) log.append(buf, static_cast<size_t>(n));
        ::close(fds[0]);

        const ChildLog childLog = parseLog(log);
        ASSERT_FALSE(childLog.failed) << "the child could not save";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
        if (childLog.lastCommitted) ++roundsWithCommits;
        // A child that reported no commit may have changed nothing, so the version from the
        // earlier rounds counts as the last one known.
        const int64_t base = childLog.lastCommitted.value_or(stored);

        auto db = LocalDatabase::open(dir.path());
        ASSERT_FALSE(db->setAside()) << db->setAside()->reason;
        auto store = EncryptedLocalStore::open(*db);
        std::optional<std::vector<uint8_t>> bytes;
        ASSERT_NO_THROW(bytes = store->getItem("zarrowData"));
        ASSERT_TRUE(db->quarantined().empty());
        // No record is acceptable only while no save is known, when the kill came before the first
        // one finished.
        if (!bytes) {
            ASSERT_EQ(base, 0) << "the record vanished";
            continue;
        }
        const ObjectValue record = decodeObject(*bytes);
        const int64_t version = record["version"].get<int64_t>();
        // If the last report was "c 41", the record may be 41, or 42 when the kill came before 42
        // could be reported.
        ASSERT_TRUE(version == base || version == base + 1) << "stored " << version << ", committed " << base;
        ASSERT_GE(version, stored);
        const std::string payload = record["payload"].get<std::string>();
        ASSERT_EQ(record["checksum"].get<uint64_t>(), checksum(payload));
        // The checksum would also match a whole payload stored with its own checksum under another
        // version; rebuilding the text from the version rules that out.
        ASSERT_EQ(payload, payloadFor(version));

        const int64_t kvVersion = db->keyValueStore("Zarrow").get("zarrowDataVersion").get<int64_t>();
        ASSERT_TRUE(kvVersion == version || kvVersion == version + 1) << "key-value " << kvVersion;
        stored = version;
    }
    // Rounds 0, 5, 10 and so on up to 45 do not wait, which leaves 40 of the 50 that must show a
    // commit.
    EXPECT_GE(roundsWithCommits, ROUNDS * 4 / 5); // the rounds that waited for a commit
    std::cout << "[ crash    ] " << ROUNDS << " kills, last version " << stored << "\n";
}

namespace {

// The child: saves a new version of a large record and copies the database aside, over and over, until killed.
[[noreturn]] void copyForever(const std::filesystem::path& dir, int out) {
    try {
        auto db = LocalDatabase::open(dir);
        KeyValueStore& kv = db->keyValueStore("Zarrow");
        // A fresh store gives null for the key, which has to be tested before the conversion to a
        // number.
        int64_t version = kv.get("version").is_null() ? 0 : kv.get("version").get<int64_t>();
        // About a megabyte, so that a copy takes long enough to be cut.
        kv.set("bulk", std::string(1 << 20, 'b'));
        report(out, 'o', version);
        for (;;) {
            ++version;
            kv.set("version", version);
            kv.flush();
            // The version is flushed first, so the copy contains it, and the report follows the
            // finished copy. The database itself is thus never behind its copy.
            db->keepGoodCopy();
            report(out, 'c', version);
        }
    } catch (const std::exception& e) {
        report(out, 'e', 0);
    }
    ::_exit(1);
}

} // namespace

TEST(StoreCrash, AKillWhileTheDatabaseIsCopiedLeavesThePreviousCopyWhole) {
    TempDataDirectory dir;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    constexpr int ROUNDS = 25;
    int64_t copied = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            copyForever(dir.path(), fds[1]);
        }
        ::close(fds[1]);
        std::string log;
        char buf[4096];
        // Here each round waits for a finished copy, so the parent can count on a copy file being
        // there.
        while (log.find("c ") == std::string::npos && log.find("e ") == std::string::npos) {
            const ssize_t n = ::read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            log.append(buf, static_cast<size_t>(n));
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) log.append(buf, static_cast<size_t>(n));
        ::close(fds[0]);
        const ChildLog childLog = parseLog(log);
        ASSERT_FALSE(childLog.failed) << "the child could not copy";
        ASSERT_TRUE(childLog.lastCommitted);

        // The copy opens as a sound database holding the last finished copy or the one that was being made.
        TempDataDirectory other;
        // Opened in a directory of its own, so that the check neither changes the copy nor touches
        // the database that the next child continues with.
        std::filesystem::copy_file(dir / LocalDatabase::GOOD_COPY_NAME, other / LocalDatabase::FILE_NAME);
        auto copy = LocalDatabase::open(other.path());
        ASSERT_FALSE(copy->setAside()) << copy->setAside()->reason;
        const int64_t version = copy->keyValueStore("Zarrow").get("version").get<int64_t>();
        // The version may be one ahead when the kill fell after the new copy was in place but
        // before its report.
        ASSERT_TRUE(version == *childLog.lastCommitted || version == *childLog.lastCommitted + 1)
            << "copy of " << version << ", last finished " << *childLog.lastCommitted;
        // A later round must not bring back an older copy than one already seen.
        ASSERT_GE(version, copied);
        copied = version;
    }
    std::cout << "[ crash    ] " << ROUNDS << " kills while copying, last copy of version " << copied << "\n";
}
