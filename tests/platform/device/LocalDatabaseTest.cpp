/*
 * Runs the database against real files in temporary directories, mostly by spoiling a file by hand
 * and reopening it. Opening is the step under test: it must tell a sound file from a damaged one,
 * move the damaged one aside byte for byte, and bring back the good copy or begin afresh, with
 * setAside() carrying the report. The tests close a database before touching its files, unless
 * they want the state a crash leaves, since SQLite folds the WAL into the main file on an orderly
 * close. The last tests cover transactions, commit counting and the data directory, which depends
 * on process-wide environment variables.
 */
#include "platform/device/LocalDatabase.h"

#include "platform/core/Clock.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/TempDataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

using namespace zarrow::platform;

namespace {

std::filesystem::path dbFile(const TempDataDirectory& dir) { return dir / LocalDatabase::FILE_NAME; }

// A database of several pages, closed so that everything sits in the main file.
void writeSeveralPages(const TempDataDirectory& dir) {
    // The connection closes when db leaves this function, so callers may rewrite the file as soon
    // as it returns.
    auto db = LocalDatabase::open(dir.path());
    KeyValueStore& kv = db->keyValueStore("Zarrow");
    // 200 values of 500 characters make about 100,000 characters, more than the pages that the
    // damage cases overwrite. The letter follows from the number: field3 holds 500 times 'd' ('a'
    // + 3), which a later test reads back.
    for (int n = 0; n < 200; ++n) kv.set("field" + std::to_string(n), std::string(500, static_cast<char>('a' + n % 26)));
    kv.flush();
}

} // namespace

TEST(LocalDatabase, CreatesAPrivateDirectoryAndUsesWalWithFullSync) {
    TempDataDirectory dir;
    // Neither "share" nor "zarrow" exists yet, so open has to create both levels, and both are
    // checked for access by the owner alone.
    const auto nested = dir / "share/zarrow";
    auto db = LocalDatabase::open(nested);

    struct stat st {};
    ASSERT_EQ(::stat(nested.c_str(), &st), 0);
    // The mask drops the file type bits that stat puts in the same field.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((dir / "share").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    auto mode = db->query("PRAGMA journal_mode");
    ASSERT_TRUE(mode.step());
    EXPECT_EQ(mode.text(0), "wal");
    // SQLite keeps this setting per connection and not in the file, so it has to be asked of the
    // connection under test.
    auto sync = db->query("PRAGMA synchronous");
    ASSERT_TRUE(sync.step());
    EXPECT_EQ(sync.integer(0), 2); // FULL
    EXPECT_FALSE(db->setAside());
}

TEST(LocalDatabase, DamagedFileIsKeptAsideUnchangedAndAFreshOneOpens) {
    // The damage is a plain function pointer, which works because none of the lambdas captures
    // anything.
    struct Case {
        const char* name;
        void (*damage)(const TempDataDirectory&);
    };
    const Case cases[] = {
        {"not a database", [](const TempDataDirectory& dir) {
             // The bytes lack the header that each SQLite file starts with.
             TempDataDirectory::write(dbFile(dir), std::vector<uint8_t>(5000, 0x5a));
         }},
        {"damaged page", [](const TempDataDirectory& dir) {
             writeSeveralPages(dir);
             auto bytes = TempDataDirectory::read(dbFile(dir));
             // The fill below runs up to offset 16384, so a smaller file would be written past its
             // end.
             ASSERT_GT(bytes.size(), 4u * 4096);
             // With 4096-byte pages this overwrites offsets 8200 to 16383: the third page except
             // its first 8 bytes, and the whole fourth. The file header and the schema on the
             // first page stay intact, so the damage lies deeper than the header.
             std::fill(bytes.begin() + 2 * 4096 + 8, bytes.begin() + 4 * 4096, 0xa5);
             TempDataDirectory::write(dbFile(dir), bytes);
         }},
        {"damaged page under a WAL of recent commits", [](const TempDataDirectory& dir) {
             writeSeveralPages(dir);
             // Holds the snapshot outside dir, because the closing of the database in dir would
             // change the files there.
             TempDataDirectory crashed;
             {
                 auto db = LocalDatabase::open(dir.path());
                 db->keyValueStore("Zarrow").set("field7", "changed");
                 db->keyValueStore("Zarrow").flush();
                 // The files as a crash would leave them, WAL and all.
                 std::filesystem::copy_file(dbFile(dir), dbFile(crashed));
                 // Must be copied while db is still open: an orderly close of the last connection
                 // removes the WAL.
                 std::filesystem::copy_file(dir / "zarrow.db-wal", crashed / "zarrow.db-wal");
             }
             auto bytes = TempDataDirectory::read(dbFile(crashed));
             // Covers the third to the eighth page. SQLite takes a page from the WAL when a valid
             // newer version is there, which hides damage to the same page in the main file, so
             // the damage spans more pages than the WAL case could easily cover.
             std::fill(bytes.begin() + 2 * 4096 + 8, bytes.begin() + 8 * 4096, 0xa5);
             TempDataDirectory::write(dbFile(dir), bytes);
             // The database in dir is closed by now, so the files are not swapped under a live
             // connection. Overwriting is allowed so that a WAL already there does not make the
             // copy throw.
             std::filesystem::copy_file(crashed / "zarrow.db-wal", dir / "zarrow.db-wal",
                                        std::filesystem::copy_options::overwrite_existing);
         }},
        {"foreign tables", [](const TempDataDirectory& dir) {
             {
                 // The result is a sound SQLite file whose table has the wrong columns, so a check
                 // of the file's integrity alone would accept it. The block closes the database
                 // before the test reads the file.
                 auto db = LocalDatabase::open(dir.path());
                 db->query("DROP TABLE encrypted").run();
                 db->query("CREATE TABLE encrypted (something TEXT)").run();
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDataDirectory dir;
        c.damage(dir);
        // An ASSERT inside a damage function returns from that function and no further, so the
        // test has to look for the failure itself before going on.
        if (testing::Test::HasFatalFailure()) return;
        // Read before open, which moves the file away; these bytes are what the kept file is
        // compared with.
        const auto damaged = TempDataDirectory::read(dbFile(dir));
        const auto wal = TempDataDirectory::read(dir / "zarrow.db-wal");
        // The name of the kept file contains the wall clock time, so the clock is fixed to make
        // the name predictable.
        ScopedManualClock clock(0, 1'700'000'000'000); // 2023-11-14 22:13:20 UTC

        auto db = LocalDatabase::open(dir.path());
        ASSERT_TRUE(db->setAside());
        EXPECT_FALSE(db->setAside()->reason.empty());
        EXPECT_EQ(db->setAside()->keptAs, dir / "zarrow.db.damaged-20231114T221320Z");
        EXPECT_EQ(TempDataDirectory::read(db->setAside()->keptAs), damaged);
        // The WAL may hold commits that the main file lacks, so it has to be kept beside it, under
        // the kept name plus "-wal".
        EXPECT_EQ(TempDataDirectory::read(db->setAside()->keptAs.string() + "-wal"), wal);

        db->keyValueStore("Zarrow").set("installed", "true");
        db->keyValueStore("Zarrow").flush();
        // Closes the fresh database before the second open. That open must report nothing, which
        // shows that the replacement is sound and that a report belongs to the open that found the
        // damage.
        db.reset();
        db = LocalDatabase::open(dir.path());
        EXPECT_FALSE(db->setAside());
        EXPECT_EQ(db->keyValueStore("Zarrow").get("installed"), "true");
    }
}

// The fills 1, 2 and 3 tell the files apart, so the checks show which file ended up under which
// name.
TEST(LocalDatabase, SecondDamageInTheSameSecondGetsItsOwnNameAndTheWalGoesAlong) {
    TempDataDirectory dir;
    ScopedManualClock clock(0, 1'700'000'000'000);
    TempDataDirectory::write(dbFile(dir), std::vector<uint8_t>(100, 1));
    // This open sets the first file aside and creates a fresh database; the reset closes it at
    // once so that the next lines can overwrite it.
    LocalDatabase::open(dir.path()).reset();
    TempDataDirectory::write(dbFile(dir), std::vector<uint8_t>(100, 2));
    TempDataDirectory::write(dir / "zarrow.db-wal", std::vector<uint8_t>(10, 3));

    auto db = LocalDatabase::open(dir.path());
    ASSERT_TRUE(db->setAside());
    const auto second = db->setAside()->keptAs;
    // The clock stands still, so the name for this second is already taken and "-2" is appended.
    // The WAL suffix comes after that number: "zarrow.db.damaged-20231114T221320Z-2-wal".
    EXPECT_EQ(second, dir / "zarrow.db.damaged-20231114T221320Z-2");
    EXPECT_EQ(TempDataDirectory::read(second), std::vector<uint8_t>(100, 2));
    EXPECT_EQ(TempDataDirectory::read(second.string() + "-wal"), std::vector<uint8_t>(10, 3));
    // The file set aside first must not have been overwritten by the second.
    EXPECT_EQ(TempDataDirectory::read(dir / "zarrow.db.damaged-20231114T221320Z"), std::vector<uint8_t>(100, 1));
}

TEST(LocalDatabase, FileThatCannotBeOpenedOrIsNewerIsReportedAndLeftInPlace) {
    {
        TempDataDirectory dir;
        // A directory at the database path cannot be opened as a file. That is an error for the
        // caller and not damage, so nothing may be moved or replaced.
        std::filesystem::create_directory(dbFile(dir));
        EXPECT_THROW(LocalDatabase::open(dir.path()), StoreError);
        EXPECT_TRUE(std::filesystem::is_directory(dbFile(dir)));
    }
    {
        TempDataDirectory dir;
        // Temporaries are destroyed in reverse order at the end of the statement: first the query,
        // then the database. The file is therefore closed and complete when it is read below.
        LocalDatabase::open(dir.path())->query("PRAGMA user_version=99").run();
        const auto before = TempDataDirectory::read(dbFile(dir));
        // Written out instead of EXPECT_THROW because the message matters too: it has to tell the
        // player that the file is from a newer version.
        try {
            LocalDatabase::open(dir.path());
            ADD_FAILURE() << "a newer database was opened";
        } catch (const StoreError& e) {
            EXPECT_NE(std::string(e.what()).find("newer version"), std::string::npos) << e.what();
        }
        EXPECT_EQ(TempDataDirectory::read(dbFile(dir)), before);
        // A newer database is sound, so no kept file may appear, not even as an additional copy.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
    }
}

TEST(LocalDatabase, ADamagedFileGivesWayToTheCopyOfTheLastGoodStart) {
    struct Case {
        const char* name;
        void (*damage)(const std::filesystem::path& file);
    };
    // The emptied file is the subtle case: SQLite takes a file of zero bytes for a new database
    // and opens it without an error, so the loss shows only by other means than an SQLite error.
    const Case cases[] = {
        {"not a database", [](const std::filesystem::path& file) {
             TempDataDirectory::write(file, std::vector<uint8_t>(5000, 0x5a));
         }},
        {"emptied", [](const std::filesystem::path& file) { TempDataDirectory::write(file, {}); }},
        {"cut short", [](const std::filesystem::path& file) {
             auto bytes = TempDataDirectory::read(file);
             // The header survives and still gives the old page count, while two thirds of the
             // pages are gone.
             bytes.resize(bytes.size() / 3);
             TempDataDirectory::write(file, bytes);
         }},
        {"damaged pages", [](const std::filesystem::path& file) {
             auto bytes = TempDataDirectory::read(file);
             std::fill(bytes.begin() + 2 * 4096 + 8, bytes.begin() + 4 * 4096, 0xa5);
             TempDataDirectory::write(file, bytes);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDataDirectory dir;
        writeSeveralPages(dir);
        {
            // This clock ends with the block, so the later one can start 100 seconds on (100,000
            // ms).
            ScopedManualClock clock(0, 1'700'000'000'000);
            auto db = LocalDatabase::open(dir.path());
            db->keyValueStore("Zarrow").set("level", 12);
            db->keyValueStore("Zarrow").flush();
            // The copy is taken at level 12. The flush before it matters, as the value has to be
            // in the database to be copied.
            db->keepGoodCopy();
            // Played on after the copy: lost with the damage, since the copy is what the last start left.
            db->keyValueStore("Zarrow").set("level", 13);
            db->keyValueStore("Zarrow").flush();
        }
        c.damage(dbFile(dir));
        const auto damaged = TempDataDirectory::read(dbFile(dir));
        // Both snapshots precede the open, so the checks can show that restoring altered neither
        // the damaged bytes nor the good copy.
        const auto copy = TempDataDirectory::read(dir / LocalDatabase::GOOD_COPY_NAME);

        ScopedManualClock clock(0, 1'700'000'100'000);
        auto db = LocalDatabase::open(dir.path());
        ASSERT_TRUE(db->setAside());
        const DatabaseSetAside& report = *db->setAside();
        EXPECT_EQ(TempDataDirectory::read(report.keptAs), damaged) << "kept unchanged";
        EXPECT_EQ(report.restoredFrom, dir / LocalDatabase::GOOD_COPY_NAME);
        EXPECT_EQ(db->keyValueStore("Zarrow").get("level"), 12);
        // This value was written by an earlier connection than the level, so the copy holds the
        // whole store and not just the latest change.
        EXPECT_EQ(db->keyValueStore("Zarrow").get("field3"), std::string(500, 'd'));
        EXPECT_EQ(TempDataDirectory::read(dir / LocalDatabase::GOOD_COPY_NAME), copy) << "the copy stays";
        // The message receives the path of the database and must name both the kept file and the
        // copy, so that the player can find them.
        const std::string told = report.message(dbFile(dir));
        EXPECT_NE(told.find(report.keptAs.string()), std::string::npos) << told;
        EXPECT_NE(told.find(report.restoredFrom.string()), std::string::npos) << told;
        EXPECT_NE(told.find("was restored"), std::string::npos) << told;
        db.reset();
        EXPECT_FALSE(LocalDatabase::open(dir.path())->setAside()) << "the restored file is a sound database";
    }
}

TEST(LocalDatabase, WithoutAUsableCopyAFreshDatabaseBeginsAndThePlayerIsToldWhy) {
    {
        TempDataDirectory dir;
        TempDataDirectory::write(dbFile(dir), std::vector<uint8_t>(5000, 0x5a));
        auto db = LocalDatabase::open(dir.path());
        ASSERT_TRUE(db->setAside());
        EXPECT_TRUE(db->setAside()->restoredFrom.empty());
        // Both fields empty means that there was no copy at all; a copy that exists but fails
        // fills copyProblem, as in the second block.
        EXPECT_TRUE(db->setAside()->copyProblem.empty());
        const std::string told = db->setAside()->message(dbFile(dir));
        EXPECT_NE(told.find(db->setAside()->keptAs.string()), std::string::npos) << told;
        EXPECT_NE(told.find("A new game begins."), std::string::npos) << told;
    }
    {
        TempDataDirectory dir;
        TempDataDirectory::write(dbFile(dir), std::vector<uint8_t>(5000, 0x5a));
        // A different fill from the database file, so the last check also shows that the damaged
        // file did not replace the copy.
        TempDataDirectory::write(dir / LocalDatabase::GOOD_COPY_NAME, std::vector<uint8_t>(5000, 0x3c));
        auto db = LocalDatabase::open(dir.path());
        ASSERT_TRUE(db->setAside());
        EXPECT_TRUE(db->setAside()->restoredFrom.empty());
        EXPECT_NE(db->setAside()->copyProblem.find("damaged too"), std::string::npos) << db->setAside()->copyProblem;
        // Nothing from either damaged file may leak into the store that begins here.
        EXPECT_TRUE(db->keyValueStore("Zarrow").data().empty()) << "fresh";
        EXPECT_NE(db->setAside()->message(dbFile(dir)).find("could not be used"), std::string::npos);
        EXPECT_EQ(TempDataDirectory::read(dir / LocalDatabase::GOOD_COPY_NAME), std::vector<uint8_t>(5000, 0x3c));
    }
}

TEST(LocalDatabase, ACopyCutShortLeavesThePreviousCopyAndNothingThatSpoilsTheNext) {
    TempDataDirectory dir;
    auto db = LocalDatabase::open(dir.path());
    db->keyValueStore("Zarrow").set("level", 1);
    db->keyValueStore("Zarrow").flush();
    db->keepGoodCopy();
    // The bytes of the finished copy, to compare with after the leftovers have been placed beside
    // it.
    const auto first = TempDataDirectory::read(dir / LocalDatabase::GOOD_COPY_NAME);
    // What a crash halfway through the next copy leaves: a partial file and a journal SQLite would roll back.
    const std::string temporary = (dir / LocalDatabase::GOOD_COPY_NAME).string() + ".tmp";
    // The first half of a real copy, so the leftover starts with a valid SQLite header and could
    // pass for a database at first sight.
    TempDataDirectory::write(temporary, std::vector<uint8_t>(first.begin(), first.begin() + first.size() / 2));
    // SQLite looks for a rollback journal under the database's name plus "-journal", so a stale
    // one would concern the next file written under the temporary name.
    TempDataDirectory::write(temporary + "-journal", std::vector<uint8_t>(3000, 0x77));
    EXPECT_EQ(TempDataDirectory::read(dir / LocalDatabase::GOOD_COPY_NAME), first);

    db->keyValueStore("Zarrow").set("level", 2);
    db->keyValueStore("Zarrow").flush();
    db->keepGoodCopy();
    // Both leftovers have to be gone after a completed copy, or they would burden the one after
    // it.
    EXPECT_FALSE(std::filesystem::exists(temporary));
    EXPECT_FALSE(std::filesystem::exists(temporary + "-journal"));
    db.reset();
    // The new copy serves as the database.
    TempDataDirectory other;
    // Only the one file is copied, so the good copy must be complete without a WAL beside it.
    std::filesystem::copy_file(dir / LocalDatabase::GOOD_COPY_NAME, dbFile(other));
    auto restored = LocalDatabase::open(other.path());
    EXPECT_FALSE(restored->setAside());
    EXPECT_EQ(restored->keyValueStore("Zarrow").get("level"), 2);
    // An in-memory database has nowhere to keep a copy.
    EXPECT_NO_THROW(LocalDatabase::openInMemory()->keepGoodCopy());
}

TEST(LocalDatabase, ACrashBetweenSettingTheDamageAsideAndRestoringFinishesAtTheNextOpen) {
    TempDataDirectory dir;
    {
        auto db = LocalDatabase::open(dir.path());
        db->keyValueStore("Zarrow").set("level", 5);
        db->keyValueStore("Zarrow").flush();
        db->keepGoodCopy();
    }
    // The damaged file is already set aside; the whole copy waits under its temporary name.
    std::filesystem::rename(dbFile(dir), dir / "zarrow.db.damaged-x");
    // The filesystem's remove returns false for a missing file and does not throw, so it does not
    // matter whether the close has already deleted these two.
    std::filesystem::remove(dir / "zarrow.db-wal");
    std::filesystem::remove(dir / "zarrow.db-shm");
    std::filesystem::copy_file(dir / LocalDatabase::GOOD_COPY_NAME, dir / "zarrow.db.restoring");
    // No main file exists at this point. Open must finish the interrupted restore and not create
    // an empty database in its place.
    auto db = LocalDatabase::open(dir.path());
    EXPECT_EQ(db->keyValueStore("Zarrow").get("level"), 5);
    // The temporary name has to be free again, or a later open could take the old data for another
    // interrupted restore.
    EXPECT_FALSE(std::filesystem::exists(dir / "zarrow.db.restoring"));
}

// What a kill leaves: the files as they stand while the database is open. A WAL whose header is then overwritten
// takes nothing with it, as each commit reached the main file; a main file that holds nothing while the good copy
// holds a store has lost its writes, and the copy comes back.
TEST(LocalDatabase, AStoreThatLostItsWalKeepsItsCommitsOrGoesBackToItsGoodCopy) {
    TempDataDirectory dir;
    // Receives the files as they stand before the close, which then tidies up in dir alone.
    TempDataDirectory killed;
    {
        auto db = LocalDatabase::open(dir.path());
        db->keyValueStore("Zarrow").set("level", 12);
        db->keyValueStore("Zarrow").flush();
        db->keepGoodCopy();
        // Written after the copy, so the two levels tell where the data came from: 13 from the
        // main file, 12 from the good copy.
        db->keyValueStore("Zarrow").set("level", 13);
        db->keyValueStore("Zarrow").flush();
        for (const char* name : {"zarrow.db", "zarrow.db-wal", LocalDatabase::GOOD_COPY_NAME})
            if (std::filesystem::exists(dir / name)) std::filesystem::copy_file(dir / name, killed / name);
    }
    auto wal = TempDataDirectory::read(killed / "zarrow.db-wal");
    ASSERT_GE(wal.size(), 32u) << "the kill left a WAL";
    // The WAL header is 32 bytes long. With it overwritten SQLite finds no valid frames and
    // ignores the rest, so level 13 below can come from the main file alone.
    std::fill(wal.begin(), wal.begin() + 32, 0xee);
    TempDataDirectory::write(killed / "zarrow.db-wal", wal);
    {
        auto db = LocalDatabase::open(killed.path());
        EXPECT_FALSE(db->setAside());
        EXPECT_EQ(db->keyValueStore("Zarrow").get("level"), 13);
    }

    // A main file with the tables and none of the rows.
    TempDataDirectory empty;
    // The returned database is destroyed at once, which leaves a closed file with tables and no
    // rows.
    LocalDatabase::open(empty.path());
    // copy_file throws when the target exists, so the old file goes first. The WAL goes too, as it
    // belongs to the file being replaced.
    std::filesystem::remove(dbFile(killed));
    std::filesystem::remove(killed / "zarrow.db-wal");
    std::filesystem::copy_file(dbFile(empty), dbFile(killed));
    auto db = LocalDatabase::open(killed.path());
    // The file is sound in itself; comparing it with the good copy, which does hold rows, is what
    // gives the loss away.
    ASSERT_TRUE(db->setAside());
    EXPECT_EQ(db->setAside()->restoredFrom, killed / LocalDatabase::GOOD_COPY_NAME);
    EXPECT_EQ(db->keyValueStore("Zarrow").get("level"), 12);
    EXPECT_NE(db->setAside()->message(dbFile(killed)).find("was restored"), std::string::npos);
}

TEST(LocalDatabase, TransactionRollsBackEverythingWhenItsBodyThrows) {
    auto db = LocalDatabase::openInMemory();
    // The query is destroyed when the lambda returns, so no open read statement lingers into the
    // next transaction.
    auto count = [&] {
        auto q = db->query("SELECT COUNT(*) FROM kv");
        q.step();
        return q.integer(0);
    };
    EXPECT_THROW(db->transaction([&] {
        db->query("INSERT INTO kv (store, key, value) VALUES ('a', 'b', x'00')").run();
        // The inner transaction ends normally, yet its row has to vanish with the outer one:
        // nesting joins the outer transaction and does not commit on its own.
        db->transaction([&] { db->query("INSERT INTO kv (store, key, value) VALUES ('a', 'c', x'00')").run(); });
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    EXPECT_EQ(count(), 0);
    // Shows that the connection is usable after the rollback and that a body which returns
    // normally is committed.
    db->transaction([&] { db->query("INSERT INTO kv (store, key, value) VALUES ('a', 'b', x'00')").run(); });
    EXPECT_EQ(count(), 1);
}

// Each commit is one durable write, whether of a transaction or of a statement on its own; a transaction that
// rolls back is none, and a hook that refuses a commit leaves nothing of it.
TEST(LocalDatabase, CountsEachCommitAndAHookMayRefuseOne) {
    auto db = LocalDatabase::openInMemory();
    auto rows = [&] {
        auto q = db->query("SELECT COUNT(*) FROM kv");
        q.step();
        return q.integer(0);
    };
    std::vector<uint64_t> seen;
    db->setCommitHook([&](uint64_t commit) { seen.push_back(commit); });
    // Opening may have committed already, for example to create the tables, so the test counts
    // from here and not from zero.
    const uint64_t start = db->commits();
    // Two inserts in nested transactions count as one commit, the outer one.
    db->transaction([&] {
        db->query("INSERT INTO kv (store, key, value) VALUES ('a', 'b', x'00')").run();
        db->transaction([&] { db->query("INSERT INTO kv (store, key, value) VALUES ('a', 'c', x'00')").run(); });
    });
    // Outside a transaction SQLite commits each writing statement by itself, so this is the second
    // commit.
    db->query("INSERT INTO kv (store, key, value) VALUES ('a', 'd', x'00')").run();
    EXPECT_THROW(db->transaction([&] {
        db->query("INSERT INTO kv (store, key, value) VALUES ('a', 'e', x'00')").run();
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    EXPECT_EQ(db->commits() - start, 2u);
    // The hook is given the number that its commit brings the count to, and is not called for the
    // transaction that rolled back.
    EXPECT_EQ(seen, (std::vector<uint64_t>{start + 1, start + 2}));

    // The hook throws a runtime_error, but the caller of transaction() receives a StoreError.
    db->setCommitHook([](uint64_t) { throw std::runtime_error("refused"); });
    EXPECT_THROW(db->transaction([&] {
        db->query("INSERT INTO kv (store, key, value) VALUES ('a', 'f', x'00')").run();
    }),
                 StoreError);
    // A refused commit must not advance the count.
    EXPECT_EQ(db->commits() - start, 2u);
    db->setCommitHook(nullptr);
    // The rows b, c and d remain; e was rolled back and f was refused.
    EXPECT_EQ(rows(), 3);
}

TEST(LocalDatabase, DefaultDataDirectoryFollowsXdgDataHome) {
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copied into strings before the first setenv, which may invalidate the pointers from getenv.
    // The null check is needed because a string cannot be built from a null pointer.
    const std::string xdg = savedXdg ? savedXdg : "";
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", "/home/player", 1);

    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(LocalDatabase::defaultDataDirectory(), "/data/home/zarrow");
    ::setenv("XDG_DATA_HOME", "relative/dir", 1); // not absolute: ignored
    EXPECT_EQ(LocalDatabase::defaultDataDirectory(), "/home/player/.local/share/zarrow");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(LocalDatabase::defaultDataDirectory(), "/home/player/.local/share/zarrow");

    // When the variable was not set at the start, the unsetenv above has already restored that
    // state.
    if (savedXdg) ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    ::setenv("HOME", home.c_str(), 1);
}
