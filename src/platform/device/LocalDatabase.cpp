/*
 * Keeps the program's saved data in one SQLite file and recovers it when that file turns out
 * damaged. open() makes the directory, then loops over openChecked(), which opens the file, runs
 * the checks of prepareSchema() and reports bad content as DamagedDatabase; open() answers by
 * moving the file aside and putting the copy written by keepGoodCopy() in its place. Work on an
 * open store goes through query(), which lends cached statements to one user at a time, and
 * transaction(), which joins nested calls into one commit and runs the onRollback() undos on
 * failure.
 */
#include "platform/device/LocalDatabase.h"

#include "platform/core/Clock.h"
#include "platform/device/KeyValueStore.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zarrow::platform {

namespace {

constexpr int SCHEMA_VERSION = 1;
// How long a statement waits for a lock held by another connection before it fails with
// SQLITE_BUSY.
constexpr int BUSY_TIMEOUT_MS = 5000;

// Thrown while opening when the file's content, not its access, is at fault; the file is then set aside.
class DamagedDatabase : public StoreError {
public:
    using StoreError::StoreError;
};

// Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267
// & 0xff is 11, SQLITE_CORRUPT. Comparing without the mask would miss such variants.
bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The last connection to close normally copies the WAL into the database and deletes it. Holding
// both files unchanged takes both switches: one keeps the WAL file, the other skips the
// checkpoint.
void setKeepFilesOnClose(sqlite3* handle, bool keep) {
    int persist = keep ? 1 : 0;
    sqlite3_file_control(handle, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
}

// Gives every LocalDatabase object its own number, so a database made later can be told from an
// earlier one even at the same address.
std::atomic<uint64_t> s_nextSerial{1};

// Holder of the instance that i() returns and install() swaps. It is empty until one of them fills
// it.
std::unique_ptr<LocalDatabase>& slot() {
    static std::unique_ptr<LocalDatabase> db;
    return db;
}

// Creates each missing component of `dir` with mode 0700; existing components are left as they are.
void createPrivateDirectory(const std::filesystem::path& dir) {
    std::filesystem::path prefix;
    // Walks from the root down: "/a/b" tries "/", "/a" and "/a/b". EEXIST is the normal answer for
    // the parts already there.
    for (const auto& part : dir) {
        prefix /= part;
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST)
            throw StoreError("cannot create the data directory " + prefix.string() + ": " + std::strerror(errno));
    }
    // mkdir also answers EEXIST when the name belongs to a plain file, so the final path is
    // checked to be a directory.
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        throw StoreError("the data directory " + dir.string() + " is not a directory");
}

// Formats wall time in UTC, dropping the milliseconds. The result has to fit 32 bytes with its
// terminator, since strftime leaves the buffer unspecified when it does not; a longer format needs
// a larger buffer.
std::string utcText(int64_t wallMs, const char* format) {
    const std::time_t seconds = static_cast<std::time_t>(wallMs / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}

std::string utcStamp(int64_t wallMs) { return utcText(wallMs, "%Y%m%dT%H%M%SZ"); }

// Flushes a file's or a directory's content to the disk.
void syncPath(const std::filesystem::path& path, bool directory) {
    // A directory can be opened for reading only, hence the two modes. O_NOFOLLOW makes the open
    // fail if the last component is a symbolic link.
    const int fd = ::open(path.c_str(), (directory ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) throw StoreError("cannot open " + path.string() + " to sync it: " + std::strerror(errno));
    const int rc = ::fsync(fd);
    // Saved before close(), which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (rc != 0) throw StoreError("cannot sync " + path.string() + ": " + std::strerror(error));
}

// Removes the database (the empty suffix) and its companions. Missing files are no error, and
// other failures are ignored, so callers cannot take the files' absence for granted.
void removeDatabaseFiles(const std::filesystem::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ec);
}

// The rename replaces an existing target in one step; syncing the parent directory afterwards
// makes the new name survive a power loss.
void renameSynced(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec) throw StoreError("cannot rename " + from.string() + " to " + to.string() + ": " + ec.message());
    syncPath(to.parent_path(), true);
}

// Answers 0 when the file cannot be examined. Seconds and nanoseconds combine to milliseconds: 5 s
// and 250,000,000 ns give 5250.
int64_t modifiedMs(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return 0;
    return int64_t(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1'000'000;
}

// Writes the database open on `source` into `target` with SQLite's online backup, through a temporary file that
// is synced before it is renamed into place: a crash leaves `target` as it was or whole.
void backupInto(sqlite3* source, const std::filesystem::path& target) {
    // Lies beside the target, so that the final rename stays within one file system.
    const std::filesystem::path temporary = target.string() + ".tmp";
    // An earlier copy cut short may have left a partial file and a journal that SQLite would roll back into the
    // new one.
    removeDatabaseFiles(temporary);
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(temporary.c_str(), &copy,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
                             nullptr);
    std::string error;
    if (rc == SQLITE_OK) {
        if (sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main")) {
            // -1 copies all pages in a single step. Success is SQLITE_DONE here, not SQLITE_OK.
            rc = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            // After a complete copy the result of finish decides; otherwise the step's own code is
            // kept, so a busy or full disk is not hidden.
            rc = rc == SQLITE_DONE ? finished : rc;
        } else {
            // A failed init returns null and leaves its error on the destination connection.
            rc = sqlite3_errcode(copy);
        }
        // The message belongs to the connection, so it is copied before the close below.
        if (rc != SQLITE_OK) error = sqlite3_errmsg(copy);
    } else {
        error = copy ? sqlite3_errmsg(copy) : sqlite3_errstr(rc);
    }
    const int closed = sqlite3_close_v2(copy);
    if (rc == SQLITE_OK && closed != SQLITE_OK) {
        rc = closed;
        error = sqlite3_errstr(closed);
    }
    if (rc != SQLITE_OK) {
        removeDatabaseFiles(temporary);
        throw StoreError("cannot copy the local database to " + target.string() + ": " + error);
    }
    // The content must reach the disk before the rename; in the other order a crash could leave
    // the target's name on a file with missing pages.
    syncPath(temporary, false);
    renameSynced(temporary, target);
}

// A synced byte copy of `from` at `to` (replacing what is there).
void copySynced(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Copies the main file alone, without any WAL. The new directory entry is not synced here; the
    // renameSynced() that follows in open() does that.
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) throw StoreError("cannot read " + from.string() + ": " + ec.message());
    syncPath(to, false);
}

// Renames the database and its journal files to "<file>.damaged-<UTC time>[-n]", keeping the WAL beside it under
// the name SQLite expects, so the set-aside copy still opens with everything it had committed.
DatabaseSetAside moveAside(const std::filesystem::path& file, const std::string& reason) {
    // A second file set aside within the same second gets "-2", a third "-3". A leftover "-wal"
    // also counts as taken, because SQLite would pair it with the newly moved database.
    const std::string stem = file.string() + ".damaged-" + utcStamp(Clock::i().wallTimeMs());
    std::string target = stem;
    for (int n = 2; std::filesystem::exists(target) || std::filesystem::exists(target + "-wal"); ++n)
        target = stem + "-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    if (ec) throw StoreError("cannot set aside the damaged database " + file.string() + ": " + ec.message());
    // Each companion takes the new base name plus its own suffix, as SQLite finds a WAL or journal
    // by name. Leaving one behind would attach it to whatever file next gets the old name.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path companion = file.string() + suffix;
        if (std::filesystem::exists(companion, ec)) {
            std::filesystem::rename(companion, target + suffix, ec);
            if (ec)
                throw StoreError("cannot set aside " + companion.string() + " of the damaged database: " +
                                 ec.message());
        }
    }
    DatabaseSetAside setAside;
    setAside.keptAs = target;
    setAside.reason = reason;
    return setAside;
}

// True when some table of the open database holds a row.
bool holdsRows(sqlite3* handle) {
    std::vector<std::string> tables;
    sqlite3_stmt* list = nullptr;
    // Names beginning with "sqlite" are left out, because SQLite's internal tables may hold rows
    // in a store without data. If the list cannot be read, the answer is false.
    if (sqlite3_prepare_v2(handle, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'",
                           -1, &list, nullptr) != SQLITE_OK) {
        sqlite3_finalize(list);
        return false;
    }
    while (sqlite3_step(list) == SQLITE_ROW)
        if (const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(list, 0))) tables.emplace_back(name);
    sqlite3_finalize(list);
    for (const std::string& table : tables) {
        // The name is an identifier from the file itself, quoted as one.
        std::string quoted = "\"";
        // Doubles quotes inside the name: a"b becomes "a""b".
        for (char c : table) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        const std::string sql = "SELECT 1 FROM " + quoted + "\" LIMIT 1";
        sqlite3_stmt* probe = nullptr;
        // A table that cannot be read counts as holding no row, and the search goes on with the
        // next.
        const bool row = sqlite3_prepare_v2(handle, sql.c_str(), -1, &probe, nullptr) == SQLITE_OK &&
                         sqlite3_step(probe) == SQLITE_ROW;
        sqlite3_finalize(probe);
        if (row) return true;
    }
    return false;
}

// Opens a copy read-only and tells what keeps it from serving: "" when it passes the integrity check; with
// `rows`, whether it holds any.
std::string copyProblem(const std::filesystem::path& copy, bool* rows = nullptr) {
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(copy.c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
                             nullptr);
    std::string problem;
    sqlite3_stmt* check = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(handle, "PRAGMA integrity_check(8)", -1, &check, nullptr);
    // The check yields a single row "ok", or up to 8 rows that each describe a problem; these are
    // joined with "; ".
    while (rc == SQLITE_OK) {
        const int step = sqlite3_step(check);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) {
            rc = step;
            break;
        }
        const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (line && std::strcmp(line, "ok") != 0) problem += (problem.empty() ? "" : "; ") + std::string(line);
    }
    sqlite3_finalize(check);
    // An SQLite error replaces the findings gathered so far, since the check did not run to its
    // end.
    if (rc != SQLITE_OK) problem = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
    // With a problem, *rows is left untouched, so callers set it beforehand and look at the
    // returned text first.
    if (problem.empty() && rows) *rows = holdsRows(handle);
    sqlite3_close_v2(handle);
    return problem;
}

} // namespace

// ---- Query ----

LocalDatabase::Query::Query(Query&& other) noexcept : m_db(other.m_db), m_stmt(other.m_stmt) { other.m_stmt = nullptr; }

// Hands the statement back to the cache: the reset ends its read and releases locks, clearing the
// bindings keeps old values out of the next use, and the erase lets query() lend it again. A
// moved-from Query has no statement and does nothing, so this happens once per loan.
LocalDatabase::Query::~Query() {
    if (!m_stmt) return;
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    m_db->m_busyStatements.erase(m_stmt);
}

// Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's
// buffer may go away before step().
LocalDatabase::Query& LocalDatabase::Query::bind(int index, std::string_view text) {
    const int rc = sqlite3_bind_text64(m_stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (rc != SQLITE_OK) m_db->fail(rc, "cannot bind a text");
    return *this;
}

// SQLite binds NULL for a null pointer whatever the length, and an empty span may have one.
// Pointing at a dummy byte with length 0 stores an empty blob, which the NOT NULL columns accept.
LocalDatabase::Query& LocalDatabase::Query::bind(int index, std::span<const uint8_t> blob) {
    static const uint8_t empty = 0;
    const int rc = sqlite3_bind_blob64(m_stmt, index, blob.empty() ? &empty : blob.data(), blob.size(),
                                       SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) m_db->fail(rc, "cannot bind a value");
    return *this;
}

LocalDatabase::Query& LocalDatabase::Query::bind(int index, int64_t number) {
    const int rc = sqlite3_bind_int64(m_stmt, index, number);
    if (rc != SQLITE_OK) m_db->fail(rc, "cannot bind a number");
    return *this;
}

// True while a row is ready to be read, false at the end. Anything else throws through fail(), as
// a damage error or a plain StoreError depending on the code.
bool LocalDatabase::Query::step() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    m_db->fail(rc, "statement failed");
}

void LocalDatabase::Query::run() {
    while (step()) {
    }
}

// The text is fetched before its length, because fetching may convert the value and change the
// byte count. Using the length keeps embedded zero bytes; NULL reads as an empty string.
std::string LocalDatabase::Query::text(int column) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(m_stmt, column))) : std::string();
}

// SQLite returns a null pointer for an empty blob as well as for NULL, so both give an empty
// vector; isNull() tells them apart.
std::vector<uint8_t> LocalDatabase::Query::blob(int column) const {
    const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(m_stmt, column));
    return p ? std::vector<uint8_t>(p, p + sqlite3_column_bytes(m_stmt, column)) : std::vector<uint8_t>();
}

int64_t LocalDatabase::Query::integer(int column) const { return sqlite3_column_int64(m_stmt, column); }

// Ask this before text(), blob() or integer() on the same column: once a value has been converted,
// SQLite no longer defines its type.
bool LocalDatabase::Query::isNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }

// ---- LocalDatabase ----

std::filesystem::path LocalDatabase::defaultDataDirectory() {
    // A relative XDG_DATA_HOME is ignored, and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "zarrow";
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        // Without an absolute HOME, the home directory comes from the user database; it must pass
        // the same test for an absolute path below.
        const passwd* pw = ::getpwuid(::getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    if (!home || home[0] != '/') throw StoreError("no data directory: neither XDG_DATA_HOME nor HOME is set");
    return std::filesystem::path(home) / ".local" / "share" / "zarrow";
}

// Takes ownership of the handle. The commit hook stores this object's address, so the object must
// stay where it was created. An empty directory marks an in-memory database.
LocalDatabase::LocalDatabase(sqlite3* handle, std::filesystem::path directory)
    : m_handle(handle), m_directory(std::move(directory)), m_serial(s_nextSerial++) {
    sqlite3_commit_hook(m_handle, &LocalDatabase::onCommit, this);
}

// Runs inside SQLite's commit, before it has taken effect. The count already includes this commit
// when the hook sees it, and is taken back if the hook throws. The COMMIT then fails, so
// transaction() passes on a StoreError instead of the hook's own exception.
int LocalDatabase::onCommit(void* db) {
    auto* self = static_cast<LocalDatabase*>(db);
    ++self->m_commits;
    if (!self->m_commitHook) return 0;
    try {
        self->m_commitHook(self->m_commits);
    } catch (...) {
        // Nothing may unwind through SQLite; a non-zero answer turns the commit into a rollback.
        --self->m_commits;
        return 1;
    }
    return 0;
}

// Stores go first, as they refer to this database. Statements are finalized before the close,
// because sqlite3_close_v2 would otherwise keep the connection alive until the last one is gone.
LocalDatabase::~LocalDatabase() {
    m_keyValueStores.clear();
    for (auto& [sql, stmt] : m_statements) sqlite3_finalize(stmt);
    sqlite3_close_v2(m_handle);
}

// Call this directly after the failing SQLite call, since a later call on the handle may replace
// its error message. The detail is added only where it says more than the code's general text.
// Codes for damage become DamagedDatabase, which open() can recover from.
void LocalDatabase::fail(int code, const std::string& what) const {
    std::string message = "local database";
    if (!m_directory.empty()) message += " " + (m_directory / FILE_NAME).string();
    message += ": " + what + ": " + sqlite3_errstr(code);
    if (const char* detail = sqlite3_errmsg(m_handle); detail && std::strcmp(detail, sqlite3_errstr(code)) != 0)
        message += std::string(" (") + detail + ")";
    if (isDamage(code)) throw DamagedDatabase(message);
    throw StoreError(message);
}

std::unique_ptr<LocalDatabase> LocalDatabase::openChecked(const std::filesystem::path& directory,
                                                          const OpenOptions& options) {
    const std::filesystem::path file = directory / FILE_NAME;
    sqlite3* handle = nullptr;
    // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not use it at
    // once.
    const int rc = sqlite3_open_v2(file.c_str(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX |
                                       SQLITE_OPEN_NOFOLLOW,
                                   nullptr);
    if (rc != SQLITE_OK) {
        // A failed open may still return a handle; it carries the message and has to be closed.
        const std::string detail = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        sqlite3_close_v2(handle);
        throw StoreError("cannot open the local database " + file.string() + ": " + detail);
    }
    // Until the file has passed its checks, closing must leave it and its WAL exactly as found: no checkpoint
    // into a damaged file, no deleting of a WAL that may hold the last commits.
    setKeepFilesOnClose(handle, true);
    // The object owns the handle from here, so a throw from the checks below closes it while the
    // keep-files setting still holds.
    std::unique_ptr<LocalDatabase> db(new LocalDatabase(handle, directory));
    db->prepareSchema();
    // A store that holds nothing while the copy of the last good start holds one has lost its writes (a WAL lost
    // or damaged before they reached the file).
    const std::filesystem::path goodCopy = directory / GOOD_COPY_NAME;
    std::error_code ec;
    if (std::filesystem::exists(goodCopy, ec) && !holdsRows(handle)) {
        // Only a copy that is sound and has rows proves a loss. With an unreadable or empty copy,
        // the empty store is accepted as it is.
        bool copyRows = false;
        if (copyProblem(goodCopy, &copyRows).empty() && copyRows)
            throw DamagedDatabase("it holds nothing while the copy of the last good start holds the saved data; its "
                                  "last writes were lost");
    }
    setKeepFilesOnClose(handle, false);
    // From here on the file holds all that was committed, and each later commit too when asked.
    sqlite3_wal_checkpoint_v2(handle, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // A threshold of one page has SQLite try to move the WAL into the file after each commit.
    if (options.checkpointEachCommit) sqlite3_wal_autocheckpoint(handle, 1);
    return db;
}

std::unique_ptr<LocalDatabase> LocalDatabase::open(const std::filesystem::path& directory) {
    return open(directory, OpenOptions{});
}

std::unique_ptr<LocalDatabase> LocalDatabase::open(const std::filesystem::path& directory, const OpenOptions& options) {
    createPrivateDirectory(directory);
    const std::filesystem::path file = directory / FILE_NAME;
    const std::filesystem::path goodCopy = directory / GOOD_COPY_NAME;
    const std::filesystem::path restoring = file.string() + ".restoring";
    std::error_code ec;
    // A crash between setting a damaged file aside and renaming the (already whole) copy into its place.
    if (!std::filesystem::exists(file, ec) && std::filesystem::exists(restoring, ec)) renameSynced(restoring, file);

    // Once filled, it also records that the original file has been moved: a second failure is then
    // handled as that of a replacement, and no second file is set aside.
    std::optional<DatabaseSetAside> setAside;
    bool restored = false;
    // Runs at most three rounds: the file as found, the restored copy, then a new database if the
    // copy is damaged too and freshWhenDamaged is set. Damage in a new database ends the loop with
    // an error.
    for (;;) {
        try {
            // SQLite takes an empty file for a new database; ours is never empty once made, so with a copy to go
            // back to, an emptied file is damage.
            if (!setAside && std::filesystem::exists(goodCopy, ec) && std::filesystem::is_regular_file(file, ec) &&
                std::filesystem::file_size(file, ec) == 0) {
                throw DamagedDatabase("the file is empty");
            }
            std::unique_ptr<LocalDatabase> db = openChecked(directory, options);
            db->m_setAside = setAside;
            return db;
        } catch (const DamagedDatabase& e) {
            // Nothing moves unless a sound copy can take the file's place, or a fresh start is allowed.
            if (!options.freshWhenDamaged && !setAside) {
                // The copy is checked while the damaged file is still in place, so a refusal here
                // leaves the directory's databases as they were.
                const std::string problem = std::filesystem::exists(goodCopy, ec)
                                                ? copyProblem(goodCopy)
                                                : std::string("there is none");
                if (!problem.empty())
                    throw StoreError("the local database " + file.string() + " is damaged (" + e.what() +
                                     ") and the copy of the last good start cannot replace it (" + problem + ")");
            }
            if (restored) {
                // The copy is damaged too. It is a copy: the good-copy file still holds the same bytes.
                if (!options.freshWhenDamaged)
                    throw StoreError("the local database was damaged and kept as " + setAside->keptAs.string() +
                                     "; the copy of the last good start cannot replace it either (" + e.what() + ")");
                // Deletes the restored copy, not the player's original, which lies under keptAs.
                // With no file there, the next round creates an empty database.
                removeDatabaseFiles(file);
                setAside->copyProblem = std::string("damaged too: ") + e.what();
                setAside->restoredFrom.clear();
                setAside->restoredCopyTimeMs = 0;
                restored = false;
                continue;
            }
            if (setAside) throw StoreError(std::string("a fresh local database is damaged too: ") + e.what());
            // The copy is made whole before the damaged file moves, so a crash never leaves neither.
            std::string copyProblem;
            bool haveCopy = false;
            if (std::filesystem::exists(goodCopy, ec)) {
                try {
                    // Leftovers of an interrupted restore go first, including a journal that
                    // SQLite would apply to the new copy.
                    removeDatabaseFiles(restoring);
                    copySynced(goodCopy, restoring);
                    haveCopy = true;
                } catch (const StoreError& copyError) {
                    copyProblem = copyError.what();
                }
            }
            setAside = moveAside(file, e.what());
            setAside->copyProblem = copyProblem;
            if (haveCopy) {
                renameSynced(restoring, file);
                setAside->restoredFrom = goodCopy;
                setAside->restoredCopyTimeMs = modifiedMs(goodCopy);
                // The next round opens the restored file through the same checks as any other.
                restored = true;
            }
        } catch (const StoreError& e) {
            // If nothing has been moved, the error passes unchanged; otherwise the message must
            // also tell where the original data now lies.
            if (!setAside) throw;
            throw StoreError(std::string(e.what()) + " (the damaged database was kept as " +
                             setAside->keptAs.string() + ")");
        }
    }
}

// Replaces the copy that the next open() compares with and restores from. Its modification time is
// what the restore message shows. An in-memory database has no directory and is skipped.
void LocalDatabase::keepGoodCopy() {
    if (m_directory.empty()) return;
    backupInto(m_handle, m_directory / GOOD_COPY_NAME);
}

// Three endings: the copy was restored, the copy existed but failed, or there was none. The last
// two both announce a new game.
std::string DatabaseSetAside::message(const std::filesystem::path& database) const {
    std::string text = "The saved game " + database.string() + " was damaged (" + reason + "). It was kept as " +
                       keptAs.string() + ".";
    if (!restoredFrom.empty()) {
        text += " The copy made after the last good start (" + utcText(restoredCopyTimeMs, "%Y-%m-%d %H:%M UTC") +
                ", " + restoredFrom.string() + ") was restored: play goes on from there.";
        return text;
    }
    if (!copyProblem.empty()) text += " The copy made after the last good start could not be used (" + copyProblem + ").";
    return text + " A new game begins.";
}

std::unique_ptr<LocalDatabase> LocalDatabase::openInMemory() {
    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(handle);
        throw StoreError(std::string("cannot open an in-memory database: ") + sqlite3_errstr(rc));
    }
    std::unique_ptr<LocalDatabase> db(new LocalDatabase(handle, {}));
    db->prepareSchema();
    return db;
}

void LocalDatabase::prepareSchema() {
    sqlite3_busy_timeout(m_handle, BUSY_TIMEOUT_MS);
    // The first read of the file: a file that is not a database fails here.
    query("PRAGMA journal_mode=WAL").run();
    // Syncs the WAL at every commit, so a finished transaction survives a power loss.
    query("PRAGMA synchronous=FULL").run();

    {
        // The inner scope returns the statement before the tables are created; the same is done
        // for user_version below.
        Query check = query("PRAGMA integrity_check(8)");
        std::string problems;
        while (check.step()) {
            const std::string line = check.text(0);
            if (line != "ok") problems += (problems.empty() ? "" : "; ") + line;
        }
        if (!problems.empty()) throw DamagedDatabase("integrity check failed: " + problems);
    }

    int64_t version = 0;
    {
        Query q = query("PRAGMA user_version");
        if (q.step()) version = q.integer(0);
    }
    // Deliberately not a DamagedDatabase: open() would set aside a healthy file that this program
    // merely cannot read.
    if (version > SCHEMA_VERSION)
        throw StoreError("the local database was written by a newer version of the program (schema " +
                         std::to_string(version) + ")");

    // Tables and version number are committed together, so a crash cannot leave the number without
    // its tables. IF NOT EXISTS lets this run at every start.
    transaction([&] {
        query("CREATE TABLE IF NOT EXISTS kv (id INTEGER PRIMARY KEY, store TEXT NOT NULL, key TEXT NOT NULL, "
              "value BLOB NOT NULL, UNIQUE (store, key))")
            .run();
        query("CREATE TABLE IF NOT EXISTS encrypted (key TEXT PRIMARY KEY NOT NULL, key_id BLOB NOT NULL, "
              "nonce BLOB NOT NULL, box BLOB NOT NULL)")
            .run();
        query("CREATE TABLE IF NOT EXISTS quarantine (id INTEGER PRIMARY KEY, tbl TEXT NOT NULL, store TEXT NOT NULL, "
              "key TEXT NOT NULL, value BLOB NOT NULL, reason TEXT NOT NULL, time INTEGER NOT NULL)")
            .run();
        if (version < SCHEMA_VERSION) query("PRAGMA user_version=1").run();
    });

    // Tables of the same names but another shape make the file unusable as ours.
    for (const char* probe : {"SELECT id, store, key, value FROM kv LIMIT 0",
                              "SELECT key, key_id, nonce, box FROM encrypted LIMIT 0",
                              "SELECT id, tbl, store, key, value, reason, time FROM quarantine LIMIT 0"}) {
        // Preparing alone makes SQLite resolve the table and column names, so no row is read.
        // Going around query() keeps the probes out of the cache and lets a mismatch count as
        // damage rather than an ordinary error.
        sqlite3_stmt* stmt = nullptr;
        const int rc = sqlite3_prepare_v2(m_handle, probe, -1, &stmt, nullptr);
        sqlite3_finalize(stmt);
        if (rc != SQLITE_OK)
            throw DamagedDatabase(std::string("tables of an unknown shape: ") + sqlite3_errmsg(m_handle));
    }
}

// Statements are cached by their SQL text until the database closes. Pass values through bind():
// building them into the text would add a cache entry for each value.
LocalDatabase::Query LocalDatabase::query(const char* sql) {
    auto it = m_statements.find(std::string_view(sql));
    if (it == m_statements.end()) {
        sqlite3_stmt* stmt = nullptr;
        const int rc = sqlite3_prepare_v3(m_handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(stmt);
            fail(rc, "cannot prepare a statement");
        }
        it = m_statements.emplace(sql, stmt).first;
    }
    // A statement has one cursor and one set of bindings, so the same SQL cannot be used again
    // while an earlier Query for it lives, for example inside its own step() loop. Other SQL may
    // run meanwhile.
    if (!m_busyStatements.insert(it->second).second)
        throw std::logic_error(std::string("statement already in use: ") + sql);
    return Query(*this, it->second);
}

// A nested call joins the outer transaction and has no rollback of its own: if the outer body
// catches its exception and goes on, the writes made before the throw are committed with the rest.
void LocalDatabase::transaction(const std::function<void()>& body) {
    if (m_transactionDepth > 0) {
        body();
        return;
    }
    // Takes the write lock at the start, so waiting for another writer happens here and not
    // halfway through the body.
    query("BEGIN IMMEDIATE").run();
    m_transactionDepth = 1;
    try {
        body();
        // Inside the try, so a refused commit is rolled back and undone like a failing body.
        query("COMMIT").run();
    } catch (...) {
        m_transactionDepth = 0;
        // SQLite may have rolled back by itself, for instance after a full disk or a refusing
        // commit hook; a second ROLLBACK would then be an error.
        if (!sqlite3_get_autocommit(m_handle)) sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
        std::vector<std::function<void()>> undos = std::move(m_rollbackUndos);
        m_rollbackUndos.clear();
        // Newest first: undos registered as A, B, C run C, B, A, so each finds the state its own
        // change left behind.
        for (auto it = undos.rbegin(); it != undos.rend(); ++it) (*it)();
        throw;
    }
    m_transactionDepth = 0;
    m_rollbackUndos.clear();
}

// Registers how to take back a change made in memory alongside the database writes. Undos run if
// the outermost transaction fails and are dropped once it commits.
void LocalDatabase::onRollback(std::function<void()> undo) {
    if (m_transactionDepth == 0) throw std::logic_error("LocalDatabase::onRollback outside a transaction");
    m_rollbackUndos.push_back(std::move(undo));
}

// Adds a record and leaves the source row alone; a caller that also removes the row should do both
// in one transaction().
QuarantinedRecord LocalDatabase::quarantine(std::string_view table, std::string_view store, std::string_view key,
                                            std::span<const uint8_t> bytes, std::string_view reason) {
    QuarantinedRecord record;
    record.table = table;
    record.store = store;
    record.key = key;
    record.reason = reason;
    record.timeMs = Clock::i().wallTimeMs();
    query("INSERT INTO quarantine (tbl, store, key, value, reason, time) VALUES (?, ?, ?, ?, ?, ?)")
        .bind(1, table)
        .bind(2, store)
        .bind(3, key)
        .bind(4, bytes)
        .bind(5, reason)
        .bind(6, record.timeMs)
        .run();
    // The id column is the table's rowid, so this is the new record's id. It must be read before
    // another insert on this connection.
    record.id = sqlite3_last_insert_rowid(m_handle);
    return record;
}

std::vector<QuarantinedRecord> LocalDatabase::quarantined() {
    std::vector<QuarantinedRecord> out;
    // Lists the records in order of id, without their stored bytes.
    Query q = query("SELECT id, tbl, store, key, reason, time FROM quarantine ORDER BY id");
    while (q.step()) out.push_back({q.integer(0), q.text(1), q.text(2), q.text(3), q.text(4), q.integer(5)});
    return out;
}

// Creates the store at its first request. Later calls return the same object, and the reference
// stays valid while this database lives.
KeyValueStore& LocalDatabase::keyValueStore(const std::string& name) {
    auto it = m_keyValueStores.find(name);
    if (it == m_keyValueStores.end())
        it = m_keyValueStores.emplace(name, std::unique_ptr<KeyValueStore>(new KeyValueStore(*this, name))).first;
    return *it->second;
}

// Opens the default database at first use. If that throws, the slot stays empty and the next call
// tries again.
LocalDatabase& LocalDatabase::i() {
    auto& db = slot();
    if (!db) db = open(defaultDataDirectory());
    return *db;
}

// Swaps in the given database and hands the previous one, possibly null, to the caller, who then
// decides how long references taken from it stay valid. Installing null makes the next i() open
// the default again.
std::unique_ptr<LocalDatabase> LocalDatabase::install(std::unique_ptr<LocalDatabase> db) {
    std::swap(slot(), db);
    return db;
}

} // namespace zarrow::platform
