/*
 * Tests the key-value store that seals its values in a LocalDatabase with a key kept in a separate
 * file. Values go in through setItem and come back through getItem, while the helpers read the raw
 * rows to see what is really stored. A value that cannot be opened is moved to the quarantine
 * table and reported once by an UnreadableRecordError; a key file that cannot serve stops the
 * store from opening at all. Tests with a directory get a fresh one, and the others use an
 * in-memory database.
 */
#include "platform/device/EncryptedLocalStore.h"

#include "platform/device/SecretKeyFile.h"
#include "platform/device/TempDataDirectory.h"
#include "platform/object/ObjectValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

using namespace zarrow::platform;

namespace {

std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::filesystem::path keyFile(const TempDataDirectory& dir) { return dir / EncryptedLocalStore::KEY_FILE_NAME; }

// Uses lstat so that a symbolic link is described itself rather than its target, and keeps only
// the permission bits with the setuid, setgid and sticky bits.
mode_t modeOf(const std::filesystem::path& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// The three stored parts of one sealed value, exactly as the row holds them.
struct SealedRow {
    std::vector<uint8_t> keyId, nonce, box;
};

// Bypasses the store to fetch the raw columns. A missing row gives three empty vectors, so callers
// can test for presence with box.empty().
SealedRow sealedRow(LocalDatabase& db, const std::string& key) {
    auto q = db.query("SELECT key_id, nonce, box FROM encrypted WHERE key = ?");
    q.bind(1, key);
    if (!q.step()) return {};
    return {q.blob(0), q.blob(1), q.blob(2)};
}

// Reads the set-aside bytes by record id, or returns an empty vector when there is no such record.
std::vector<uint8_t> quarantinedBytes(LocalDatabase& db, int64_t id) {
    auto q = db.query("SELECT value FROM quarantine WHERE id = ?");
    q.bind(1, id);
    return q.step() ? q.blob(0) : std::vector<uint8_t>();
}

} // namespace

TEST(EncryptedLocalStore, ItemsComeBackAfterReopenAndAreNeverStoredInTheClear) {
    TempDataDirectory dir;
    const std::string secret = "9F1C2D3E-4A5B-4C6D-8E7F-0123456789AB";
    std::vector<uint8_t> binary(20000);
    // The pattern runs through all 256 byte values, zero included, because 7 and 256 share no
    // factor. It shows that values are treated as binary, not as text.
    for (size_t n = 0; n < binary.size(); ++n) binary[n] = static_cast<uint8_t>(n * 7);
    {
        // The inner scope closes the first session before the reopen below. The store is declared
        // after the database it works on and is therefore destroyed first.
        auto db = LocalDatabase::open(dir.path());
        auto store = EncryptedLocalStore::open(*db);
        store->setItem("password", bytesOf(secret));
        store->setItem("zarrowData", binary);
        store->setItem("empty", {});
        store->setItem("replaced", bytesOf("first"));
        store->setItem("replaced", bytesOf("second"));
        store->setItem("removed", bytesOf("x"));
        store->removeItem("removed");
        // Removing a key that does not exist is not an error.
        store->removeItem("never there");
    }
    struct stat st {};
    ASSERT_EQ(::stat(keyFile(dir).c_str(), &st), 0);
    // Only the owner may read or write the key file.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(st.st_size, 32);
    const auto keyBytes = TempDataDirectory::read(keyFile(dir));

    auto db = LocalDatabase::open(dir.path());
    auto store = EncryptedLocalStore::open(*db);
    EXPECT_EQ(TempDataDirectory::read(keyFile(dir)), keyBytes) << "the key file was rewritten";
    EXPECT_EQ(store->getItem("password"), bytesOf(secret));
    EXPECT_EQ(store->getItem("zarrowData"), binary);
    // An empty value is a real entry and must not be confused with the nullopt of a missing key.
    EXPECT_EQ(store->getItem("empty"), std::vector<uint8_t>());
    EXPECT_EQ(store->getItem("replaced"), bytesOf("second"));
    EXPECT_EQ(store->getItem("removed"), std::nullopt);
    EXPECT_EQ(store->getItem("absent"), std::nullopt);

    // Searches each file in the directory, not just the database, since the open database may keep
    // further files beside it.
    for (const auto& file : std::filesystem::directory_iterator(dir.path())) {
        const auto content = TempDataDirectory::read(file.path());
        EXPECT_EQ(std::search(content.begin(), content.end(), secret.begin(), secret.end()), content.end())
            << "the password is readable in " << file.path();
    }
}

TEST(EncryptedLocalStore, EqualValuesAreSealedWithFreshNonces) {
    auto db = LocalDatabase::openInMemory();
    auto store = EncryptedLocalStore::open(*db);
    store->setItem("a", bytesOf("same"));
    store->setItem("b", bytesOf("same"));
    const SealedRow a = sealedRow(*db, "a"), b = sealedRow(*db, "b");
    // A fresh nonce per value makes equal plaintexts look different, so the stored rows do not
    // reveal that two values match.
    EXPECT_NE(a.nonce, b.nonce);
    EXPECT_NE(a.box, b.box);
}

TEST(EncryptedLocalStore, ResetKeepsOnlyThePassword) {
    auto db = LocalDatabase::openInMemory();
    auto store = EncryptedLocalStore::open(*db);
    // "passwords" and "Password" differ from the kept key by one letter or by case, so a prefix
    // match or a case-insensitive comparison in reset would spare them and fail the test.
    for (const char* key : {"zarrowData", "zarrowDataBackup", "password", "passwords", "Password"})
        store->setItem(key, bytesOf(key));
    store->reset();
    EXPECT_EQ(store->getItem("password"), bytesOf("password"));
    for (const char* key : {"zarrowData", "zarrowDataBackup", "passwords", "Password"})
        EXPECT_EQ(store->getItem(key), std::nullopt) << key;
}

TEST(EncryptedLocalStore, InjectionLookingKeysAreKeptVerbatim) {
    auto db = LocalDatabase::openInMemory();
    auto store = EncryptedLocalStore::open(*db);
    // These would alter or widen a statement built by pasting text together: quotes, a comment
    // marker and a LIKE wildcard. The empty string must work as a key too.
    const std::vector<std::string> keys = {"x'); DROP TABLE encrypted; --", "' OR key <> 'password", "%", ""};
    for (const auto& key : keys) store->setItem(key, bytesOf("v" + key));
    // Matches no stored key. If it were read as SQL, the condition would be true for every row and
    // delete them all.
    store->removeItem("' OR '1'='1");
    for (const auto& key : keys) EXPECT_EQ(store->getItem(key), bytesOf("v" + key)) << key;
}

TEST(EncryptedLocalStore, KeyFileThatCannotServeIsReportedAndLeftAsItIs) {
    struct Case {
        const char* name;
        std::vector<uint8_t> content;
        mode_t mode;
    };
    // The first three have a wrong length, 31, 33 and 0 bytes instead of 32; the last two have the
    // right length but grant access beyond the owner.
    const Case cases[] = {
        {"too short", std::vector<uint8_t>(31, 1), 0600},
        {"too long", std::vector<uint8_t>(33, 1), 0600},
        {"empty", {}, 0600},
        {"readable by the group", std::vector<uint8_t>(32, 1), 0640},
        {"readable by everyone", std::vector<uint8_t>(32, 1), 0644},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDataDirectory dir;
        auto db = LocalDatabase::open(dir.path());
        // Opening once creates a proper key and seals a value with it, so there is data to lose
        // when the key file is overwritten next.
        EncryptedLocalStore::open(*db)->setItem("zarrowData", bytesOf("record"));
        TempDataDirectory::write(keyFile(dir), c.content);
        ::chmod(keyFile(dir).c_str(), c.mode);

        // The store must throw rather than create a new key, since a new key could not open the
        // value already sealed.
        EXPECT_THROW(EncryptedLocalStore::open(*db), SecretKeyError);
        EXPECT_EQ(TempDataDirectory::read(keyFile(dir)), c.content);
        EXPECT_EQ(modeOf(keyFile(dir)), c.mode);
        EXPECT_FALSE(sealedRow(*db, "zarrowData").box.empty()) << "the sealed value was touched";
    }
    {
        SCOPED_TRACE("symbolic link to a good key");
        TempDataDirectory dir;
        auto db = LocalDatabase::open(dir.path());
        // The link's target is a valid key, so the refusal can only be due to the link.
        ASSERT_TRUE(SecretKeyFile::create(dir / "elsewhere.key"));
        std::filesystem::create_symlink(dir / "elsewhere.key", keyFile(dir));
        EXPECT_THROW(EncryptedLocalStore::open(*db), SecretKeyError);
        EXPECT_TRUE(std::filesystem::is_symlink(keyFile(dir)));
    }
}

TEST(EncryptedLocalStore, CreatingAKeyNeverReplacesAnExistingFile) {
    TempDataDirectory dir;
    ASSERT_TRUE(SecretKeyFile::create(keyFile(dir)));
    const auto first = TempDataDirectory::read(keyFile(dir));
    // False reports that a file was already there; its bytes must stay as they were.
    EXPECT_FALSE(SecretKeyFile::create(keyFile(dir)));
    EXPECT_EQ(TempDataDirectory::read(keyFile(dir)), first);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "a temporary file was left";
}

TEST(EncryptedLocalStore, WrongKeyFileSetsTheValueAsideWithItsSealIntact) {
    TempDataDirectory dir;
    auto db = LocalDatabase::open(dir.path());
    EncryptedLocalStore::open(*db)->setItem("zarrowData", bytesOf("the account"));
    // Captured while the right key is in place, for comparison with what reaches quarantine.
    const SealedRow before = sealedRow(*db, "zarrowData");

    // The right key is moved away, not deleted, and a different one takes its name. The new file
    // is valid in itself, so opening succeeds and the mismatch shows only when the value is read.
    std::filesystem::rename(keyFile(dir), dir / "right.key");
    ASSERT_TRUE(SecretKeyFile::create(keyFile(dir)));
    auto store = EncryptedLocalStore::open(*db);
    try {
        store->getItem("zarrowData");
        FAIL() << "a value sealed with another key was read";
    } catch (const UnreadableRecordError& e) {
        EXPECT_EQ(e.record().key, "zarrowData");
        EXPECT_EQ(e.record().table, "encrypted");
        EXPECT_EQ(e.record().reason, "sealed with a different key");
        // Quarantine packs the key id, nonce and box into one encoded object. With all three
        // unchanged, the value could still be opened should the right key return.
        const ObjectValue kept = decodeObject(quarantinedBytes(*db, e.record().id));
        EXPECT_EQ(kept["keyId"].get_binary(), before.keyId);
        EXPECT_EQ(kept["nonce"].get_binary(), before.nonce);
        EXPECT_EQ(kept["box"].get_binary(), before.box);
    }
    // The failed read took the row out of the main table, so the next read finds nothing instead
    // of throwing again.
    EXPECT_EQ(store->getItem("zarrowData"), std::nullopt);

    // A new record goes beside the quarantined one, never over it.
    store->setItem("zarrowData", bytesOf("a new account"));
    EXPECT_EQ(store->getItem("zarrowData"), bytesOf("a new account"));
    ASSERT_EQ(db->quarantined().size(), 1u);
    EXPECT_EQ(decodeObject(quarantinedBytes(*db, db->quarantined()[0].id))["box"].get_binary(), before.box);
}

TEST(EncryptedLocalStore, DamagedValuesAreSetAsideAndReported) {
    struct Case {
        const char* name;
        // Each statement replaces one column of the row with the blob bound as parameter 1.
        const char* sql;
        const char* reason;
    };
    const Case cases[] = {
        {"flipped byte", "UPDATE encrypted SET box = ? WHERE key = 'zarrowData'",
         "damaged: the sealed value does not authenticate"},
        {"short nonce", "UPDATE encrypted SET nonce = ? WHERE key = 'zarrowData'", "damaged: malformed sealed value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto db = LocalDatabase::openInMemory();
        auto store = EncryptedLocalStore::open(*db);
        store->setItem("zarrowData", bytesOf("the account record"));
        store->setItem("password", bytesOf("pw"));
        // The first case starts from the real box, so a single changed bit is its only fault. The
        // second uses 5 bytes as a nonce, where the wrong length is what counts and the content
        // does not matter.
        std::vector<uint8_t> damaged = std::string(c.name) == "flipped byte" ? sealedRow(*db, "zarrowData").box
                                                                             : std::vector<uint8_t>(5, 0);
        // Flips the lowest bit of the middle byte. For the 5-byte nonce that is index 5 / 2 = 2.
        damaged[damaged.size() / 2] ^= 0x01;
        db->query(c.sql).bind(1, damaged).run();

        try {
            store->getItem("zarrowData");
            FAIL() << "a damaged value was read";
        } catch (const UnreadableRecordError& e) {
            EXPECT_EQ(e.record().reason, c.reason);
            EXPECT_NE(std::string(e.what()).find("zarrowData"), std::string::npos);
        }
        EXPECT_EQ(store->getItem("zarrowData"), std::nullopt);
        // Damage to one row leaves the others readable, and only the bad one is set aside.
        EXPECT_EQ(store->getItem("password"), bytesOf("pw"));
        EXPECT_EQ(db->quarantined().size(), 1u);
    }
}

TEST(EncryptedLocalStore, DefaultInstanceFollowsTheInstalledDatabase) {
    // Install hands back the previous instance, which is kept so that the process-wide state can
    // be restored at the end.
    auto previousDb = LocalDatabase::install(LocalDatabase::openInMemory());
    // Clearing the slot makes the next i() build a store on the database installed now.
    auto previousStore = EncryptedLocalStore::install(nullptr);
    EncryptedLocalStore::i().setItem("zarrowData", bytesOf("one"));
    EXPECT_EQ(&EncryptedLocalStore::i().database(), &LocalDatabase::i());

    LocalDatabase::install(LocalDatabase::openInMemory());
    // The default store must notice the swap; one that stayed bound to the first database would
    // still find "one".
    EXPECT_EQ(&EncryptedLocalStore::i().database(), &LocalDatabase::i());
    EXPECT_EQ(EncryptedLocalStore::i().getItem("zarrowData"), std::nullopt);

    // The store goes back first, so the one bound to the temporary database is released while that
    // database is still installed.
    EncryptedLocalStore::install(std::move(previousStore));
    LocalDatabase::install(std::move(previousDb));
}
