#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zarrow::platform {

class KeyValueStore;

// A local store that cannot be read or written (I/O error, full disk, locked by another process, no access).
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A database file found damaged at open, moved aside (never deleted). The copy kept at the last good start took
// its place when there was one that opened cleanly; otherwise a fresh database began.
struct DatabaseSetAside {
    std::filesystem::path keptAs;
    std::string reason;
    // The good copy that now serves, and when it was made (wall-clock ms); empty when a fresh database began.
    std::filesystem::path restoredFrom;
    int64_t restoredCopyTimeMs = 0;
    // Why an existing good copy could not serve (damaged too, unreadable); empty otherwise.
    std::string copyProblem;

    // What happened, in words for the player.
    std::string message(const std::filesystem::path& database) const;
};

// A stored value that could not be read, moved out of its table into the quarantine table with its bytes unchanged.
struct QuarantinedRecord {
    int64_t id = 0;
    std::string table; // "kv" or "encrypted"
    std::string store; // the key-value store's name; empty for the encrypted store
    std::string key;
    std::string reason;
    int64_t timeMs = 0; // wall-clock time it was set aside
};

// The one SQLite database that holds the device's local stores: the named key-value stores, the encrypted store and
// the quarantine of records that could not be read. WAL journal, synchronous FULL; every write is one transaction;
// SQL text is always a constant of this layer and every key or value goes in as a bound parameter.
class LocalDatabase {
public:
    static constexpr const char* FILE_NAME = "zarrow.db";
    // The copy of the database made after the last good start, which replaces a damaged one.
    static constexpr const char* GOOD_COPY_NAME = "zarrow.db.good";

    // A prepared statement borrowed from the database's cache; reset and unbound when the Query goes away.
    class Query {
    public:
        Query(Query&& other) noexcept;
        Query& operator=(Query&&) = delete;
        ~Query();

        // Parameters are numbered from 1.
        Query& bind(int index, std::string_view text);
        Query& bind(int index, std::span<const uint8_t> blob);
        Query& bind(int index, int64_t number);
        // Advances to the next row; false when there is none.
        bool step();
        // Runs a statement that returns no rows.
        void run();

        std::string text(int column) const;
        std::vector<uint8_t> blob(int column) const;
        int64_t integer(int column) const;
        bool isNull(int column) const;

    private:
        friend class LocalDatabase;
        Query(LocalDatabase& db, sqlite3_stmt* stmt) : m_db(&db), m_stmt(stmt) {}
        LocalDatabase* m_db;
        sqlite3_stmt* m_stmt;
    };

    // $XDG_DATA_HOME/zarrow when XDG_DATA_HOME is an absolute path, else ~/.local/share/zarrow.
    static std::filesystem::path defaultDataDirectory();

    struct OpenOptions {
        // Without a sound good copy, a damaged file is set aside and a fresh database begins; when false the open
        // throws StoreError instead and leaves the damaged file where it is, for its owner to decide.
        bool freshWhenDamaged = true;
        // Each commit is copied from the WAL into the database file at once, so that a WAL lost or damaged after
        // a crash takes nothing with it; what it costs is a second sync per commit.
        bool checkpointEachCommit = true;
    };

    // Opens (creating the directory with mode 0700 and the file when missing) the database in `directory`. A file
    // found damaged, or holding nothing while the good copy (GOOD_COPY_NAME) holds a store (its last writes were
    // lost), is renamed with a timestamp, the good copy takes its place when it opens cleanly, and both are
    // reported through setAside(); other failures throw StoreError. What the WAL holds is copied into the file
    // before the open returns.
    static std::unique_ptr<LocalDatabase> open(const std::filesystem::path& directory);
    static std::unique_ptr<LocalDatabase> open(const std::filesystem::path& directory, const OpenOptions& options);
    // A database that lives only as long as the object; for tests and tools.
    static std::unique_ptr<LocalDatabase> openInMemory();

    // The installed database; by default the one in defaultDataDirectory(), opened on first use.
    static LocalDatabase& i();
    // Replaces the installed database; returns the previous one.
    static std::unique_ptr<LocalDatabase> install(std::unique_ptr<LocalDatabase> db);

    ~LocalDatabase();
    LocalDatabase(const LocalDatabase&) = delete;
    LocalDatabase& operator=(const LocalDatabase&) = delete;

    // The data directory; empty for an in-memory database.
    const std::filesystem::path& directory() const { return m_directory; }
    const std::optional<DatabaseSetAside>& setAside() const { return m_setAside; }
    // Tells database instances apart, also after one is destroyed and another takes its address.
    uint64_t serial() const { return m_serial; }

    // `sql` must be a constant: statements are prepared once and kept by their text.
    Query query(const char* sql);
    // Runs body in one transaction: committed when it returns, rolled back when it throws. Nested calls join the
    // outer transaction.
    void transaction(const std::function<void()>& body);
    // True while a transaction() runs.
    bool inTransaction() const { return m_transactionDepth > 0; }
    // Runs `undo` if the transaction now running rolls back, so that what its writers keep in memory follows it;
    // nothing when it commits. Must be called inside transaction().
    void onRollback(std::function<void()> undo);

    // The durable writes made on this database since it was opened: every commit, of a transaction() or of a
    // statement run on its own.
    uint64_t commits() const { return m_commits; }
    // Called at each commit, with its number (as commits() counts it), just before the commit becomes durable;
    // what a test uses to stop the process at a given write. A hook that throws refuses the commit, which then
    // fails as a StoreError. Lives as long as the database; none by default.
    using CommitHook = std::function<void(uint64_t commit)>;
    void setCommitHook(CommitHook hook) { m_commitHook = std::move(hook); }

    // Moves a record into the quarantine table (in the caller's transaction, when there is one); returns its entry.
    QuarantinedRecord quarantine(std::string_view table, std::string_view store, std::string_view key,
                                 std::span<const uint8_t> bytes, std::string_view reason);
    // Everything ever set aside, oldest first (the bytes stay in the table).
    std::vector<QuarantinedRecord> quarantined();

    // Copies the database as it stands (SQLite's online backup) to GOOD_COPY_NAME beside it: written under a
    // temporary name, synced, then renamed over the previous copy, so that a crash while copying leaves the previous
    // copy whole. Does nothing for an in-memory database. Throws StoreError when the copy cannot be made.
    void keepGoodCopy();

    // The key-value store of that name on this database (see KeyValueStore::getLocal); lives as long as the database.
    KeyValueStore& keyValueStore(const std::string& name);

private:
    LocalDatabase(sqlite3* handle, std::filesystem::path directory);
    // Opens the file and runs the checks of open(); throws DamagedDatabase (a StoreError) for a damaged file.
    static std::unique_ptr<LocalDatabase> openChecked(const std::filesystem::path& directory, const OpenOptions& options);
    void prepareSchema();
    [[noreturn]] void fail(int code, const std::string& what) const;
    static int onCommit(void* db);

    sqlite3* m_handle;
    std::filesystem::path m_directory;
    std::optional<DatabaseSetAside> m_setAside;
    uint64_t m_serial;
    int m_transactionDepth = 0;
    std::vector<std::function<void()>> m_rollbackUndos;
    uint64_t m_commits = 0;
    CommitHook m_commitHook;
    std::map<std::string, sqlite3_stmt*, std::less<>> m_statements;
    std::set<sqlite3_stmt*> m_busyStatements;
    std::map<std::string, std::unique_ptr<KeyValueStore>, std::less<>> m_keyValueStores;
};

} // namespace zarrow::platform
