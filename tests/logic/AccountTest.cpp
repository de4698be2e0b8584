/*
 * Checks the life of an Account record in the current format: the first start, reading it back,
 * defaults, the rules for achievements, gates and streaks, and what happens when the record or its
 * key cannot be used. Tests either let a new Account make its own record or plant one with the
 * marker and version of a finished run. Setters save to the encrypted store, so a second Account
 * after stores.restart() shows what was really kept. Events and reports about set-aside records
 * are read from services.
 */
#include "logic/AchivementsVO.h"
#include "logic/GateSummaryValueObject.h"
#include "logic/concrete/offline/entities/Account.h"
#include "platform/device/SecretKeyFile.h"
#include "platform/object/ObjectValue.h"

#include "LogicTest.h"

#include <filesystem>

using namespace zarrow;
using platform::ObjectValue;

namespace {

using Keyhole = GateSummaryValueObject::Keyhole;

class AccountStorage : public LogicTest {
protected:
    // A record as a run of this version left it.
    void plant(const ObjectValue& record) {
        // Marker and current version together make the start an ordinary one: the record is
        // neither discarded as left over from an earlier installation nor converted.
        stores.kv().set("installed", "true");
        stores.kv().set("zarrowDataVersion", "1.65");
        stores.kv().flush();
        stores.encrypted().setItem("zarrowData", platform::encodeObject(record));
    }
    ObjectValue storedRecord() {
        // Looks in the store and not in an Account, so a test sees what was saved and not what is
        // merely in memory. A missing record gives null.
        const auto bytes = stores.encrypted().getItem("zarrowData");
        return bytes ? platform::decodeObject(*bytes) : ObjectValue();
    }
    // Region groups of the current book, each with achievement ids and their done flags.
    static ObjectValue regions(std::initializer_list<std::pair<const char*, std::vector<std::pair<const char*, bool>>>> groups) {
        // Starting from an explicit array keeps an empty list an array; a default ObjectValue
        // would be null.
        ObjectValue list = ObjectValue::array();
        for (const auto& [name, entries] : groups) {
            ObjectValue achievements = ObjectValue::array();
            for (const auto& [id, done] : entries) achievements.push_back({{"type", id}, {"progress", 0}, {"done", done}});
            list.push_back({{"name", name}, {"achievements", achievements}});
        }
        return list;
    }
};

} // namespace

TEST_F(AccountStorage, FirstStartMakesANewAccountAndTheSecondReadsItBack) {
    {
        // The first account ends with this scope, so the second one below cannot take anything
        // from its memory.
        Account account;
        EXPECT_EQ(account.lives(), 5);
        EXPECT_EQ(account.lastLiveTimestamp(), now());
        EXPECT_EQ(account.countryResidence(), "XXX");
        EXPECT_EQ(account.hammerPowerup() + account.pavinaPowerup() + account.timePowerup() + account.movesPowerup(), 4);
        EXPECT_EQ(account.offlineHammerPowerup() + account.offlineMovesPowerup() + account.offlineLives(), 0);
        EXPECT_EQ(account.musicState(), "on");
        EXPECT_EQ(account.effectsState(), "on");
        // An unknown date is NaN, which is unequal even to itself, so EXPECT_EQ could not check
        // it.
        EXPECT_TRUE(std::isnan(account.registerDate()));
        // A new account counts as adapted from the beginning, which keeps the conversion of the
        // single-book form away from it on later starts.
        EXPECT_EQ(account.currentData()["adaptationVellumar"], "true");
        EXPECT_FALSE(account.currentData().contains("gates_3_0"));

        const auto gates = account.getGatesFormat("Vellumar");
        ASSERT_EQ(gates.size(), 4u);
        for (const auto& gate : gates) {
            EXPECT_FALSE(gate.open());
            for (const Keyhole& keyhole : gate.keyholes()) EXPECT_FALSE(keyhole.enabled);
        }
        EXPECT_EQ(services->totalKeys(), 0);
        EXPECT_EQ(services->tracker, (std::vector<std::string>{"install", "open"})) << "a new installation";
        EXPECT_TRUE(services->setAsides.empty());
        // 3 differs from the default of 5, so reading it back proves that the record was stored
        // and found again.
        account.setLives(3);
    }
    stores.restart();
    services->tracker.clear();
    Account again;
    EXPECT_EQ(again.lives(), 3);
    EXPECT_EQ(again.getGates("Vellumar").size(), 4u);
    EXPECT_EQ(services->tracker, std::vector<std::string>{"open"}) << "one install per installation";
    EXPECT_EQ(stores.kv().get("zarrowDataVersion"), "1.65");
}

TEST_F(AccountStorage, AVersionWithoutARecordStartsWithDefaults) {
    // The marker and the record are judged separately: the missing record brings the defaults,
    // while the marker alone prevents an install event.
    stores.kv().set("installed", "true");
    stores.kv().set("zarrowDataVersion", "1.65");
    stores.kv().flush();
    Account account;
    EXPECT_EQ(account.lives(), 5);
    EXPECT_EQ(account.getGates("Vellumar").size(), 4u);
    EXPECT_EQ(services->tracker, std::vector<std::string>{"open"}) << "installed before";
}

TEST_F(AccountStorage, ANewInstallationDiscardsDataLeftInTheEncryptedStore) {
    // No installation marker is set here. That makes the record a leftover, and the account starts
    // with 5 lives although 2 are stored.
    stores.encrypted().setItem("zarrowData", platform::encodeObject({{"lives", 2}}));
    stores.encrypted().setItem("password", std::vector<uint8_t>{'p'});
    Account account;
    EXPECT_EQ(account.lives(), 5);
    EXPECT_TRUE(stores.encrypted().getItem("password")) << "the device account's password stays";
    EXPECT_EQ(stores.kv().get("installed"), "true");
    EXPECT_EQ(stores.kv().get("shownTutorials"), "");
}

TEST_F(AccountStorage, ValuesWithoutAStoredKeyReadTheirDefaults) {
    Account account;
    // 20 is the value before anything is stored; completing regions lowers it one step at a time.
    EXPECT_EQ(account.timerNewLife(), 20);
    account.setTimerNewLife(19);
    EXPECT_EQ(account.timerNewLife(), 19);
    // Pavina has its own default of 9 levels, while the other two books read 88.
    EXPECT_EQ(account.getLevelsAvailable("Pavina"), 9);
    EXPECT_EQ(account.getLevelsAvailable("Vellumar"), 88);
    EXPECT_EQ(account.getLevelsAvailable("Tobrel"), 88);
    // -1 means that no level was passed yet.
    EXPECT_EQ(account.getLastLevelPassed("Pavina"), -1);
    EXPECT_TRUE(account.getAchievements("Pavina").empty());
    EXPECT_FALSE(account.books()["Pavina"].contains("achievements")) << "only the current book builds its list";
}

TEST_F(AccountStorage, ShownTutorialsLiveInTheKeyValueStoreOnly) {
    Account account;
    // The list begins with one empty entry, and showing a tutorial twice adds it twice. Code using
    // the list should look for an id and not rely on the number of entries.
    EXPECT_EQ(account.getShownTutorials(), std::vector<std::string>{""});
    account.adviseTutorialShown("t1");
    account.adviseTutorialShown("t1");
    EXPECT_EQ(account.getShownTutorials(), (std::vector<std::string>{"", "t1", "t1"}));
    // None of the calls above needs the record, so it has not been read from the encrypted store
    // yet.
    EXPECT_FALSE(account.loaded());
}

TEST_F(AccountStorage, CompletingARegionShortensTheLifeIntervalOnce) {
    // The planted record holds no timer value, so the interval starts at its default of 20.
    plant({{"adaptationVellumar", "true"}});
    Account account;
    // Three situations side by side: Pellanland lacks one achievement, Hollisar lacks two, and
    // Verrant is complete before any update arrives.
    account.setAchievements("Vellumar", regions({{"Pellanland", {{"a1", true}, {"a2", false}}},
                                                 {"Hollisar", {{"b1", false}, {"b2", false}}},
                                                 {"Verrant", {{"c1", true}}}}));
    account.updatePlayerAchivement("Vellumar", "b1", 1, true);
    EXPECT_EQ(account.timerNewLife(), 20) << "Hollisar is not complete; Verrant's completion is not this update's";
    // a1 was done already, so a2 completes Pellanland and the interval drops from 20 to 19.
    account.updatePlayerAchivement("Vellumar", "a2", 1, true);
    EXPECT_EQ(account.timerNewLife(), 19);
    account.updatePlayerAchivement("Vellumar", "a2", 2, true);
    EXPECT_EQ(account.timerNewLife(), 19) << "already done";
    // Ids stand in the order of completion, and the repeated update of a2 did not list it again.
    EXPECT_EQ(account.getNewAchivements("Vellumar"), (ObjectValue{"b1", "a2"}));
    // An update can also take the done flag back; the entry is then stored as not done.
    account.updatePlayerAchivement("Vellumar", "a2", 0, false);
    EXPECT_EQ(account.getAchievements("Vellumar")[0]["achievements"][1]["done"], false);
}

TEST_F(AccountStorage, CommonAchievementsApplyToEveryBook) {
    plant({{"adaptationVellumar", "true"}});
    Account account;
    account.setAchievements("Vellumar", regions({{"Social", {{"social_achievement0", false}}}}));
    account.setAchievements("Pavina", regions({{"Social", {{"social_achievement0", false}, {"social_achievement1", false}}}}));
    // The update names one book but marks the entry in both. It completes the group of Vellumar,
    // 20 to 19, while Pavina still lacks social_achievement1.
    account.updatePlayerAchivement("Vellumar", "social_achievement0", 1000, true);
    EXPECT_EQ(account.timerNewLife(), 19) << "only the first book's social group is complete";
    EXPECT_EQ(account.getNewAchivements("Pavina"), (ObjectValue{"social_achievement0"}));
    // This completes the group of Pavina, 19 to 18. Vellumar has no entry with this id, so nothing
    // is added to its list of new achievements.
    account.updatePlayerAchivement("Pavina", "social_achievement1", 200, true);
    EXPECT_EQ(account.timerNewLife(), 18);
    // Removal reaches every book as well: called for Vellumar, it also takes the id out of
    // Pavina's list, where only social_achievement1 remains.
    account.removePlayerNewAchivements("Vellumar", "social_achievement0");
    EXPECT_TRUE(account.getNewAchivements("Vellumar").empty());
    EXPECT_EQ(account.getNewAchivements("Pavina"), (ObjectValue{"social_achievement1"}));
}

TEST_F(AccountStorage, AClosedGateRightAheadHoldsThePlayerBack) {
    Account account;
    // With 18 levels won the next one is 19, exactly the first level behind the gates built below.
    account.setLevels("Vellumar", ObjectValue(std::vector<ObjectValue>(18, {{"stars", 1}, {"score", 10}})));
    // Every keyhole is filled in both gates, so it is the open flag and not the number of keys
    // that decides between 18 and 19.
    const std::vector<Keyhole> keyholes = {{true, true}, {true, true}, {true, true}};
    const GateSummaryValueObject closed(1, 0, false, true, 19, keyholes);
    const GateSummaryValueObject open(1, 0, true, true, 19, keyholes);
    EXPECT_EQ(account.calculateCurrentLevel("Vellumar", {closed}), 18);
    EXPECT_EQ(account.calculateCurrentLevel("Vellumar", {open}), 19);

    const auto gates = account.getGatesFormat("Vellumar");
    // Only the gate directly ahead of the player can be touched; the one after it has to wait.
    EXPECT_TRUE(gates[0].touchable());
    EXPECT_FALSE(gates[1].touchable());
    EXPECT_EQ(account.calculateCurrentLevel("Vellumar", gates), 18);
}

TEST_F(AccountStorage, GateListsCountOnlyTheirOwnKeys) {
    Account account;
    ObjectValue gates = ObjectValue::array();
    for (int id = 1; id <= 2; ++id)
        gates.push_back({{"id", id}, {"type", 3}, {"opened", false}, {"firstLevelAfterGate", 19 * id},
                         {"keyholes", {{{"visible", true}, {"enabled", true}}, {{"visible", true}, {"enabled", id == 1}},
                                       {{"visible", true}, {"enabled", true}}}}});
    // The stored gates use the key "opened", unlike the older gates_2_0 lists with "open". Gate 1
    // has 3 enabled keyholes and gate 2 has 2, because its middle one is enabled only for id 1.
    account.setGates("Vellumar", gates);
    // A false total set beforehand shows that reading the gates replaces it with 3 + 2 = 5 and
    // does not add to it.
    services->setTotalKeys(41);
    const auto records = account.getGatesFormat("Vellumar");
    EXPECT_EQ(services->totalKeys(), 5);
    // Writing the read gates into another book must give back the same stored list, so a field
    // known only at run time may not slip into it.
    account.setGatesFormat("Pavina", records);
    EXPECT_EQ(account.getGates("Pavina"), gates) << "touchable is not stored";
}

TEST_F(AccountStorage, PuzzlesStreaksAndBooksAreKeptOnce) {
    Account account;
    account.setPuzzleUpdate("Pavina", "p1", 3, 3, 5, "a");
    account.setPuzzleUpdate("Pavina", "p2", 3, 3, 5, "b");
    // An id that is already there is updated in place: p1 keeps its first position and takes the
    // data "c". The three numbers do not appear in the stored entries.
    account.setPuzzleUpdate("Pavina", "p1", 3, 3, 6, "c");
    EXPECT_EQ(account.getPuzzles("Pavina"), (ObjectValue{{{"id", "p1"}, {"data", "c"}}, {{"id", "p2"}, {"data", "b"}}}));

    account.updateLevelsWonInARow("Vellumar", "Pellanland", 4);
    // A second update for the same country reuses its entry, even with a level of 0.
    account.updateLevelsWonInARow("Vellumar", "Pellanland", 0);
    EXPECT_EQ(account.getLevelsWonInARow("Vellumar").size(), 1u);
    // An empty country with level -1 clears the streaks of the whole book.
    account.updateLevelsWonInARow("Vellumar", "", -1);
    EXPECT_TRUE(account.getLevelsWonInARow("Vellumar").empty());

    account.setBookCompleted("Vellumar");
    account.setBookCompleted("Vellumar");
    EXPECT_EQ(account.getCompletedBooks(), std::vector<std::string>{"Vellumar"});
}

TEST_F(AccountStorage, EverySetterSavesTheWholeRecord) {
    Account account;
    account.setHammerPowerup(7);
    // getLevels gives access to the record itself, so the new level is in memory at once. Changing
    // it this way bypasses the setters, which is why saveDataAccount has to follow.
    account.getLevels("Vellumar").push_back({{"stars", 3}});
    account.saveDataAccount();
    EXPECT_EQ(storedRecord()["hammerPowerup"], 7);
    EXPECT_EQ(storedRecord()["books"]["Vellumar"]["levels"].size(), 1u);
}

// ---- records that cannot be used ----

TEST_F(AccountStorage, ARecordThatCannotBeDecodedIsKeptAsideAndReported) {
    stores.kv().set("installed", "true");
    stores.kv().set("zarrowDataVersion", "1.65");
    stores.kv().flush();
    // setItem seals these bytes normally, so the store hands them back intact and the failure
    // comes from decoding them.
    const std::vector<uint8_t> damaged = {0xa2, 0x65, 'l', 'i', 'v'};
    stores.encrypted().setItem("zarrowData", damaged);

    Account account;
    EXPECT_EQ(account.lives(), 5) << "a new account starts after the report";
    ASSERT_EQ(services->setAsides.size(), 1u);
    const AccountSetAside report = services->setAsides[0];
    // The same report is available from the account and from the services.
    EXPECT_EQ(account.setAside()->keptAs, report.keptAs);
    // rfind with position 0 tests for a prefix; what follows the dot is left open, so the key has
    // to be taken from the report.
    EXPECT_EQ(report.keptAs.rfind("zarrowDataSetAside.", 0), 0u);
    EXPECT_EQ(stores.encrypted().getItem(report.keptAs), damaged);
}

TEST_F(AccountStorage, ARecordSealedWithAnotherKeyIsQuarantinedWhole) {
    {
        Account account;
        account.setLives(2);
    }
    const auto keyFile = stores.dir() / platform::EncryptedLocalStore::KEY_FILE_NAME;
    const std::vector<uint8_t> rightKey = TempDataDirectory::read(keyFile);
    // A new key file in place of the old one leaves a usable store whose existing record can no
    // longer be opened.
    std::filesystem::remove(keyFile);
    ASSERT_TRUE(platform::SecretKeyFile::create(keyFile));
    stores.restart();

    Account account;
    EXPECT_EQ(account.lives(), 5);
    ASSERT_EQ(services->setAsides.size(), 1u);
    EXPECT_EQ(services->setAsides[0].reason, "sealed with a different key");
    // Here the database keeps the record as a quarantined row and the report names the row's id,
    // whereas an undecodable record moves to another key of the encrypted store.
    const auto quarantined = stores.db().quarantined();
    ASSERT_EQ(quarantined.size(), 1u);
    EXPECT_EQ(quarantined[0].key, "zarrowData");
    EXPECT_EQ(services->setAsides[0].keptAs, "quarantined record " + std::to_string(quarantined[0].id));
    // Confirms that the key really changed and that the old one was not put back.
    EXPECT_NE(TempDataDirectory::read(keyFile), rightKey);
}

TEST_F(AccountStorage, AKeyFileThatCannotServeStopsTheAccountAndDestroysNothing) {
    {
        Account account;
        account.setLives(2);
    }
    const auto keyFile = stores.dir() / platform::EncryptedLocalStore::KEY_FILE_NAME;
    const std::vector<uint8_t> key = TempDataDirectory::read(keyFile);
    // Three bytes cannot serve as a key. Unlike a valid but different key, this must raise an
    // error: replacing the file or starting a new account would lose a record that the right key
    // still opens.
    TempDataDirectory::write(keyFile, {1, 2, 3});
    stores.restartDatabaseOnly();
    {
        Account account;
        EXPECT_THROW(account.lives(), platform::SecretKeyError);
    }
    EXPECT_EQ(TempDataDirectory::read(keyFile), (std::vector<uint8_t>{1, 2, 3}));

    TempDataDirectory::write(keyFile, key);
    // Dropping the installed store makes the next access start afresh with the restored key file.
    // The 2 lives then show that the failed attempt left the record alone.
    platform::EncryptedLocalStore::install(nullptr);
    Account account;
    EXPECT_EQ(account.lives(), 2);
    EXPECT_TRUE(services->setAsides.empty());
}

TEST_F(AccountStorage, ADamagedInstallationMarkerIsNoNewInstallation) {
    {
        Account account;
        account.setLives(2);
    }
    // Written by SQL directly to put bytes in the marker that are not its usual text.
    stores.db()
        .query("UPDATE kv SET value = ? WHERE store = 'Zarrow' AND key = 'installed'")
        .bind(1, std::vector<uint8_t>{0xff, 0xff})
        .run();
    // The restart makes the marker be read from the database again and not from values held in
    // memory.
    stores.restart();
    Account account;
    // Taking the unreadable marker for a missing one would have discarded the record and given 5
    // lives. It counts as present and is written anew as "true".
    EXPECT_EQ(account.lives(), 2);
    EXPECT_EQ(stores.kv().get("installed"), "true");
}
