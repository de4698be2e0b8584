/*
 * Checks that named stores of fields keep what was flushed, and nothing else, across closing and
 * reopening a database in a temporary directory. Most tests write in an inner block, whose end
 * closes the database, and then open the same directory again, so the values they compare come
 * from disk and not from memory. The others look at what happens around that path: a rollback, a
 * damaged row and the lookup through the installed database.
 */
#include "platform/device/KeyValueStore.h"

#include "platform/device/ScopedLocalStores.h"
#include "platform/device/TempDataDirectory.h"

#include <gtest/gtest.h>

using namespace zarrow::platform;

TEST(KeyValueStore, FlushedFieldsComeBackAfterReopenInTheirOrder) {
    TempDataDirectory dir;
    // A list of objects inside an object, so that nested values and their inner order make the
    // round trip too.
    const ObjectValue gsCommands = {{"commands", {{{"type", "leaderboard"}, {"leaderboard", "TotalScore"}, {"score", 350}},
                                                  {{"type", "achievement"}, {"achievement", "a1"}}}}};
    {
        auto db = LocalDatabase::open(dir.path());
        KeyValueStore& kv = db->keyValueStore("Zarrow");
        kv.set("installed", "true");
        kv.set("zarrowDataVersion", nullptr);
        kv.set("GSCommands", gsCommands);
        kv.set("skipGoogleLogin", false);
        kv.set("ratio", 0.25);
        kv.flush();
        // Set after the last flush, so closing the database must lose both this and the next
        // field: "installed" has to come back as "true".
        kv.set("installed", "changed but never flushed");
        kv.set("unflushed", 1);
    }
    auto db = LocalDatabase::open(dir.path());
    const KeyValueStore& kv = db->keyValueStore("Zarrow");
    const ObjectValue expected = {{"installed", "true"},
                                  {"zarrowDataVersion", nullptr},
                                  {"GSCommands", gsCommands},
                                  {"skipGoogleLogin", false},
                                  {"ratio", 0.25}};
    EXPECT_EQ(kv.data().dump(), expected.dump()); // dump compares the order too
    // A missing key reads as null and does not throw.
    EXPECT_TRUE(kv.get("absent").is_null());
    EXPECT_TRUE(kv.setAside().empty());
}

TEST(KeyValueStore, RemovedAndClearedFieldsLeaveTheDeviceOnFlush) {
    TempDataDirectory dir;
    {
        auto db = LocalDatabase::open(dir.path());
        KeyValueStore& kv = db->keyValueStore("Zarrow");
        kv.set("a", 1);
        kv.set("b", 2);
        // data() gives access to the live object, so a field added to it directly must be noticed
        // by flush() just like one passed to set().
        kv.data()["c"] = 3;
        kv.flush();
        kv.remove("b");
        kv.data().erase("c");
        // This flush has to delete stored fields as well as write them, both for the key taken out
        // by remove() and for the one erased through data().
        kv.flush();
        KeyValueStore& board = db->keyValueStore("zarrowLeaderboardsVellumar");
        board.set("12", ObjectValue::array());
        board.flush();
        // No flush follows, yet the store must be empty after reopening: unlike set() and
        // remove(), clear() takes effect on disk by itself.
        board.clear();
    }
    auto db = LocalDatabase::open(dir.path());
    EXPECT_EQ(db->keyValueStore("Zarrow").data(), (ObjectValue{{"a", 1}}));
    EXPECT_TRUE(db->keyValueStore("zarrowLeaderboardsVellumar").data().empty());
}

// A flush inside a caller's transaction is written only if that transaction commits; after a rollback the next
// flush writes the fields again instead of taking them for stored.
TEST(KeyValueStore, FieldsFlushedInATransactionThatRollsBackAreWrittenByTheNextFlush) {
    TempDataDirectory dir;
    {
        auto db = LocalDatabase::open(dir.path());
        KeyValueStore& kv = db->keyValueStore("Zarrow");
        kv.set("kept", 1);
        kv.set("dropped", 2);
        kv.flush();
        // The exception leaves transaction() after the rollback. Fields changed inside keep their
        // new values in memory, while the disk is back to "kept" and "dropped".
        EXPECT_THROW(db->transaction([&] {
            kv.set("installed", "true");
            kv.remove("dropped");
            kv.flush();
            kv.set("shownTutorials", ",t1");
            kv.flushField("shownTutorials");
            throw std::runtime_error("stop");
        }),
                     std::runtime_error);
        // Nothing has been set since the rollback. This call must therefore write "installed"
        // again and delete "dropped" again, even though an earlier flush had already handled both.
        kv.flush();
        kv.flushField("shownTutorials");
    }
    auto db = LocalDatabase::open(dir.path());
    EXPECT_EQ(db->keyValueStore("Zarrow").data(),
              (ObjectValue{{"kept", 1}, {"installed", "true"}, {"shownTutorials", ",t1"}}));
}

TEST(KeyValueStore, StoresAreSeparateAndNamesAndKeysAreKeptVerbatim) {
    TempDataDirectory dir;
    // Names with quotes, SQL text, pattern characters and non-ASCII letters, and the empty name.
    // Any of them placed in a statement as text instead of being bound would break it or reach the
    // wrong rows.
    const std::vector<std::string> names = {"Zarrow", "zarrowLeaderboardsVellumar", "x'); DROP TABLE kv; --",
                                            "\" OR 1=1 --", "名前 %_*", ""};
    {
        auto db = LocalDatabase::open(dir.path());
        for (const auto& name : names) {
            KeyValueStore& kv = db->keyValueStore(name);
            // The same key in every store, holding the store's own name, so a mix-up between
            // stores shows in the value.
            kv.set("shared", name);
            kv.set(name + "'; DELETE FROM kv WHERE '1'='1", name.size());
            kv.flush();
        }
    }
    auto db = LocalDatabase::open(dir.path());
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const ObjectValue expected = {{"shared", name}, {name + "'; DELETE FROM kv WHERE '1'='1", name.size()}};
        EXPECT_EQ(db->keyValueStore(name).data(), expected);
    }
}

TEST(KeyValueStore, UnreadableFieldIsSetAsideUnchangedAndTheOthersLoad) {
    TempDataDirectory dir;
    const std::vector<uint8_t> garbage = {0xff, 0x00, 0x13}; // a CBOR break code where a value must start
    {
        auto db = LocalDatabase::open(dir.path());
        KeyValueStore& kv = db->keyValueStore("Zarrow");
        kv.set("userName", "A1B2");
        kv.set("shownTutorials", ",t1");
        kv.flush();
        // Overwrites the stored bytes behind the store's back. It must come after the flush, since
        // before that there is no row to update.
        db->query("UPDATE kv SET value = ? WHERE store = 'Zarrow' AND key = 'shownTutorials'").bind(1, garbage).run();
    }
    {
        auto db = LocalDatabase::open(dir.path());
        KeyValueStore& kv = db->keyValueStore("Zarrow");
        // The bad row is found while the store loads, and it costs only its own field: "userName"
        // is still there.
        ASSERT_EQ(kv.setAside().size(), 1u);
        EXPECT_EQ(kv.setAside()[0].key, "shownTutorials");
        EXPECT_EQ(kv.setAside()[0].store, "Zarrow");
        EXPECT_FALSE(kv.setAside()[0].reason.empty());
        EXPECT_EQ(kv.data(), (ObjectValue{{"userName", "A1B2"}}));

        // Giving the damaged key a new value makes the store readable again, so the next opening
        // sets nothing aside. The old bytes must survive this in the quarantine table.
        kv.set("shownTutorials", "");
        kv.flush();
    }
    auto db = LocalDatabase::open(dir.path());
    EXPECT_TRUE(db->keyValueStore("Zarrow").setAside().empty());
    EXPECT_EQ(db->keyValueStore("Zarrow").get("shownTutorials"), "");
    const auto kept = db->quarantined();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].table, "kv");
    auto q = db->query("SELECT value FROM quarantine WHERE id = ?");
    q.bind(1, kept[0].id);
    ASSERT_TRUE(q.step());
    // Compares the raw bytes, which shows that they were kept as found and not converted or cut at
    // the zero byte.
    EXPECT_EQ(q.blob(0), garbage);
}

TEST(KeyValueStore, GetLocalServesOneObjectPerNameFromTheInstalledDatabase) {
    ScopedLocalStores stores;
    KeyValueStore& a = KeyValueStore::getLocal("Zarrow");
    EXPECT_EQ(&a, &KeyValueStore::getLocal("Zarrow"));
    EXPECT_NE(&a, &KeyValueStore::getLocal("zarrowLeaderboardsPavina"));
    a.set("installed", "true");
    EXPECT_EQ(KeyValueStore::getLocal("Zarrow").get("installed"), "true");

    LocalDatabase::install(LocalDatabase::openInMemory());
    // The field set through a was never flushed and belongs to the earlier database. An empty
    // result shows that getLocal() looks in the database installed now and does not remember
    // stores by name.
    EXPECT_TRUE(KeyValueStore::getLocal("Zarrow").data().empty());
}
