#pragma once

#include "logic/LogicServices.h"
#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

class AchivementsVO;
class GateSummaryValueObject;
class TreasureChestsVO;
class TreasureRewardVO;

// Everything the player owns on this device: one record of top-level values and one record per book, loaded on
// first use, completed with defaults, converted from earlier forms and saved whole, synchronously, after every
// change; the changes of one operation go in one batch, so that they are one durable write. The record lives
// sealed in the encrypted local store; its version, the installation marker and the shown tutorials live in the
// key-value store "Zarrow". A stored record that cannot be used is kept aside, never overwritten, and reported
// before a new account starts.
//
// List getters hand out the stored list itself; who changes one in place saves afterwards. Per-book getters store
// the key's default on first read. Store failures (platform::StoreError, a key file that cannot serve) are thrown.
class Account {
public:
    static inline const std::string STORE_NAME = "Zarrow";
    static inline const std::string INSTALLED = "installed";
    static inline const std::string DATA_VERSION = "zarrowDataVersion";
    static inline const std::string SHOWN_TUTORIALS = "shownTutorials";
    static inline const std::string SOCIAL_CONNECT = "socialConnect";
    static inline const std::string DATA = "zarrowData";
    static inline const std::string DATA_BACKUP = "zarrowDataBackup";
    // A stored record that could not be decoded is kept in the encrypted store under this prefix, "." and the
    // time it was found.
    static inline const std::string DATA_SET_ASIDE = "zarrowDataSetAside";

    Account() = default;
    Account(const Account&) = delete;
    Account& operator=(const Account&) = delete;

    // The loaded record, loading it first when needed.
    platform::ObjectValue& currentData();
    bool loaded() const { return m_loaded; }
    // What the load had to keep aside; none when the stored record was used.
    const std::optional<AccountSetAside>& setAside() const { return m_setAside; }

    // ---- top-level values; every setter saves ----
    int32_t lives();
    void setLives(int32_t lives);
    // Milliseconds since 1970, -1 while lives are full.
    double lastLiveTimestamp();
    void setLastLiveTimestamp(double timestamp);
    int32_t offlineLives();
    void setOfflineLives(int32_t lives);
    // Minutes per regenerated life; FREE_LIFE_INTERVAL while the record holds none.
    int32_t timerNewLife();
    void setTimerNewLife(int32_t minutes);
    // Not-a-number until the server sent one.
    double registerDate();
    void setRegisterDate(double seconds);
    std::string countryResidence();
    // Also sets the central object's country.
    void setCountryResidence(const std::string& country);
    int32_t hammerPowerup();
    void setHammerPowerup(int32_t count);
    int32_t pavinaPowerup();
    void setPavinaPowerup(int32_t count);
    int32_t timePowerup();
    void setTimePowerup(int32_t count);
    int32_t movesPowerup();
    void setMovesPowerup(int32_t count);
    int32_t offlineHammerPowerup();
    void setOfflineHammerPowerup(int32_t count);
    int32_t offlinePavinaPowerup();
    void setOfflinePavinaPowerup(int32_t count);
    int32_t offlineTimePowerup();
    void setOfflineTimePowerup(int32_t count);
    int32_t offlineMovesPowerup();
    void setOfflineMovesPowerup(int32_t count);
    std::string musicState();
    void setMusicState(const std::string& state);
    std::string effectsState();
    void setEffectsState(const std::string& state);
    platform::ObjectValue& completedBooks();
    void setCompletedBooks(platform::ObjectValue books);
    platform::ObjectValue& unlockedBooks();
    void setUnlockedBooks(platform::ObjectValue books);
    // One record per catalogue book, completed from the catalogue on every read.
    platform::ObjectValue& books();

    // The stock and the offline use counter of a booster by its key; false from isPowerupKey for anything else,
    // whose stock reads 0 and is never stored.
    static bool isPowerupKey(const std::string& boosterKey);
    int32_t powerupStock(const std::string& boosterKey);
    void setPowerupStock(const std::string& boosterKey, int32_t count);
    int32_t offlinePowerupUse(const std::string& boosterKey);
    void setOfflinePowerupUse(const std::string& boosterKey, int32_t count);

    // ---- per-book values; every setter saves ----
    // Entry i is level i + 1: {stars, score, and the 16 level counters}.
    platform::ObjectValue& getLevels(const std::string& book);
    void setLevels(const std::string& book, platform::ObjectValue levels);
    int32_t getCurrentLevelAttemps(const std::string& book);
    void setCurrentLevelAttemps(const std::string& book, int32_t attempts);
    int32_t getLevelsAvailable(const std::string& book);
    void setLevelsAvailable(const std::string& book, int32_t levels);
    int32_t getLastLevelPassed(const std::string& book);
    void setLastLevelPassed(const std::string& book, int32_t level);
    int32_t getLastStarsObtained(const std::string& book);
    void setLastStarsObtained(const std::string& book, int32_t stars);
    // Region groups {name, achievements: [{type, progress, done}]}; built from the catalogue for the current book.
    platform::ObjectValue& getAchievements(const std::string& book);
    void setAchievements(const std::string& book, platform::ObjectValue achievements);
    platform::ObjectValue& getNewAchivements(const std::string& book);
    void setNewAchivements(const std::string& book, platform::ObjectValue ids);
    // Entries {country, level}.
    platform::ObjectValue& getLevelsWonInARow(const std::string& book);
    void setLevelsWonInARow(const std::string& book, platform::ObjectValue levels);
    // Entries {id, data}.
    platform::ObjectValue& getPuzzles(const std::string& book);
    void setPuzzles(const std::string& book, platform::ObjectValue puzzles);
    // Entries {id, type, opened, firstLevelAfterGate, keyholes: [{visible, enabled}]}.
    platform::ObjectValue& getGates(const std::string& book);
    void setGates(const std::string& book, platform::ObjectValue gates);

    // ---- operations ----
    // The number of levels won + 1, or one less while a closed gate that the player stands before bars it.
    int32_t calculateCurrentLevel(const std::string& book, const std::vector<GateSummaryValueObject>& gates);
    int32_t getPlayerMaxScore(const std::string& book);
    // The levels won over the books in play.
    int32_t getPlayerMaxLevel();
    // The stored ids split at ","; the first element is always empty. Touch only the key-value store.
    std::vector<std::string> getShownTutorials();
    void adviseTutorialShown(const std::string& tutorialId);
    std::shared_ptr<AchivementsVO> getPlayerAchivements(const std::string& book);
    // Sets progress and done; a common achievement in every book. Completing the last open achievement of a region
    // shortens the life interval by a minute.
    void updatePlayerAchivement(const std::string& book, const std::string& id, int32_t progress, bool done);
    void removePlayerNewAchivements(const std::string& book, const std::string& id);
    void updateLevelsWonInARow(const std::string& book, const std::string& country, int32_t level);
    platform::ObjectValue getUnlockedBooks();
    void setBookCompleted(const std::string& book);
    std::vector<std::string> getCompletedBooks();
    // Rows, columns and enabled are not stored.
    void setPuzzleUpdate(const std::string& book, const std::string& puzzleId, int32_t rows, int32_t columns,
                         int32_t enabled, const std::string& data);
    // The book's gate records; the central key total becomes their keys.
    std::vector<GateSummaryValueObject> getGatesFormat(const std::string& book);
    void setGatesFormat(const std::string& book, const std::vector<GateSummaryValueObject>& gates);

    // Entries {level, data}: the chests opened in a level, as decimal numbers joined by commas.
    platform::ObjectValue& getAllChests(const std::string& book);
    // The level's entry, or null.
    const platform::ObjectValue* getChests(const std::string& book, int32_t level);
    void setChests(const std::string& book, int32_t level, const std::string& data);
    TreasureChestsVO getChestsData(const std::string& book, int32_t level);
    // None when the chest was opened before.
    std::optional<TreasureRewardVO> openChest(const std::string& book, int32_t level, int32_t chest,
                                              int32_t rewardLimit);

    void saveDataAccount();
    // Runs `changes` with the setters' saves held back, in one transaction of the local database that ends with
    // one save: they reach the device together or not at all, as one durable write. When `changes` throws, the
    // record returns to what it was and nothing is written. A batch inside a batch joins it.
    void batch(const std::function<void()>& changes);

    // The synchronisation sent and not yet acknowledged: its id and what it reported; null when none.
    const platform::ObjectValue& pendingSync();
    void setPendingSync(platform::ObjectValue pending);
    // A debug reset of the stores; the loaded record stays as it is.
    void eraseData();

private:
    static constexpr int32_t FREE_LIFE_INTERVAL = 20;

    void readData();
    platform::ObjectValue chooseRecord(const std::optional<std::vector<uint8_t>>& bytes, bool hasVersion);
    void keepAside(std::string reason, std::string keptAs);
    void adaptDataToThisVersion();
    // Saves now, or at the end of the batch that runs.
    void saveData();
    // The record and its version, in one transaction (the caller's, when one runs).
    void storeRecord();

    int32_t topInt(const std::string& key, int32_t fallback);
    void setTop(const std::string& key, platform::ObjectValue value);
    platform::ObjectValue& topList(const std::string& key);
    platform::ObjectValue& bookRecord(const std::string& book);
    int32_t bookInt(const std::string& book, const std::string& key, int32_t fallback);
    platform::ObjectValue& bookList(const std::string& book, const std::string& key);
    void setBookValue(const std::string& book, const std::string& key, platform::ObjectValue value);
    platform::ObjectValue* findChests(const std::string& book, int32_t level);
    // A fresh empty list handed out where the record's value is none; it is not part of the record.
    platform::ObjectValue& scratchList();

    platform::ObjectValue m_data = platform::ObjectValue::object();
    platform::ObjectValue m_scratch;
    bool m_loaded = false;
    int m_batchDepth = 0;
    bool m_batchDirty = false;
    // The record being loaded was converted from the first format.
    bool m_converted = false;
    std::optional<AccountSetAside> m_setAside;
};

} // namespace zarrow
