/*
 * Holds the player's account as one tree of values, m_data, and stores it whole, encrypted, at
 * each save. currentData loads it on first use, and the accessors reach it through that call, so a
 * load can happen inside any of them. Getters that return a reference give the live part of the
 * tree: an edit made through it is kept only after saveData, which the setters call themselves.
 * Inside batch, or during the load, saveData just notes that a write is due, and the record is
 * written once at the end. Callbacks to LogicServices about a load or a save come after the write.
 */
#include "logic/concrete/offline/entities/Account.h"

#include "Constants.h"
#include "foundation/NumberUtil.h"
#include "logic/AchivementsVO.h"
#include "logic/GateSummaryValueObject.h"
#include "logic/RecordValue.h"
#include "logic/TreasureChestsVO.h"
#include "logic/TreasureRewardVO.h"
#include "logic/concrete/offline/entities/AccountUpdater.h"
#include "logic/concrete/offline/entities/ChestsDataHelper.h"
#include "logic/concrete/offline/entities/GatesAccountHelper.h"
#include "platform/core/Clock.h"
#include "platform/device/EncryptedLocalStore.h"
#include "platform/device/KeyValueStore.h"
#include "progress/AchivementType.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zarrow {

using platform::ObjectValue;
using R = RecordValue;

namespace {

// Ties the key by which a booster is asked for to the two top-level account fields that hold its
// stock and its offline use counter.
struct PowerupFields {
    const char* key;
    const char* stock;
    const char* offline;
};

// A booster key need not equal its stock field: "hammer" is kept in hammerPowerup and
// "pavinaMachine" in pavinaPowerup, while "timePowerup" and "movesPowerup" are the same in both.
constexpr PowerupFields POWERUPS[] = {{"hammer", "hammerPowerup", "offlineHammerPowerup"},
                                      {"pavinaMachine", "pavinaPowerup", "offlinePavinaPowerup"},
                                      {"timePowerup", "timePowerup", "offlineTimePowerup"},
                                      {"movesPowerup", "movesPowerup", "offlineMovesPowerup"}};

// The pointer refers to the constant table, so it stays valid. An unknown key gives nullptr, which
// the accessors below turn into a stock of 0 or an ignored write.
const PowerupFields* powerupFields(const std::string& key) {
    for (const PowerupFields& fields : POWERUPS)
        if (key == fields.key) return &fields;
    return nullptr;
}

platform::KeyValueStore& keyValues() {
    return platform::KeyValueStore::getLocal(Account::STORE_NAME);
}

// Tells a field that was written but could not be read from one that was never written; a plain
// get returns null for both.
bool wasSetAside(const platform::KeyValueStore& store, const std::string& key) {
    const auto& aside = store.setAside();
    return std::any_of(aside.begin(), aside.end(), [&](const platform::QuarantinedRecord& r) { return r.key == key; });
}

bool isCommonAchievement(const std::string& id) {
    const auto& common = AchivementType::COMMON_ACHIEVEMENTS();
    return std::find(common.begin(), common.end(), id) != common.end();
}

// The per-book records an achievement id applies to.
std::vector<std::string> booksOf(Account& account, const std::string& book, const std::string& id) {
    // A common achievement is kept in every book's record, so its id spreads to all of them, while
    // any other id touches just the given book.
    if (!isCommonAchievement(id)) return {book};
    std::vector<std::string> all;
    // The keys are copied out first, so callers may change the records while they go through the
    // list. books() has already added a record for each known book.
    for (const auto& [key, record] : account.books().items()) all.push_back(key);
    return all;
}

// A stored id or key compared as text; numbers in their decimal form.
std::string asText(const ObjectValue& value) {
    // Lets an id stored as the number 12 match the text "12". Null, booleans and lists give empty
    // text.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return NumberUtil::decimalText(value.get<double>());
    return {};
}

} // namespace

// ---- loading and saving ----

ObjectValue& Account::currentData() {
    // Loads on first access. If the load throws, m_loaded stays false and the next access tries
    // again.
    if (!m_loaded) readData();
    return m_data;
}

void Account::readData() {
    platform::EncryptedLocalStore& store = platform::EncryptedLocalStore::i();
    platform::LocalDatabase& db = store.database();
    platform::KeyValueStore& kv = db.keyValueStore(STORE_NAME);
    LogicServices& services = LogicServices::i();

    // The whole load is one write: a new installation's reset, a conversion with its backup and adaptations, and
    // the first save. Cut short, it leaves the stores as they were, never a marker without its reset nor a
    // converted record without its gates.
    const ObjectValue fieldsBefore = kv.data();
    // Makes saveData hold back during the load, so the setters used by the adaptations write
    // nothing on their own; storeRecord below writes directly, past this check.
    m_batchDepth = 1;
    // Told to the tracker once the load is written: one install per installation, an update for a converted record.
    bool freshInstall = false;
    m_converted = false;
    try {
        db.transaction([&] {
            // A marker that was set aside as unreadable was written once, so this is no new installation.
            if (kv.get(INSTALLED).is_null() && !wasSetAside(kv, INSTALLED)) {
                // Without the marker the version, the tutorials and the social field are cleared
                // together with the encrypted store, and the account starts again from the
                // defaults of adaptDataToThisVersion.
                freshInstall = true;
                kv.set(INSTALLED, "true");
                kv.remove(DATA_VERSION);
                kv.set(SHOWN_TUTORIALS, "");
                kv.remove(SOCIAL_CONNECT);
                kv.flush();
                store.reset();
            } else if (kv.get(INSTALLED).is_null()) {
                // Only the marker is written again; the account and its version stay as they are
                // and no install is reported.
                kv.set(INSTALLED, "true");
                kv.flush();
            }

            // A version that was set aside was still written by a version that saves this record's form.
            const bool hasVersion = !kv.get(DATA_VERSION).is_null() || wasSetAside(kv, DATA_VERSION);
            // Stays empty both when nothing is stored and when the sealed value cannot be read;
            // chooseRecord starts a new record in either case.
            std::optional<std::vector<uint8_t>> bytes;
            try {
                bytes = store.getItem(DATA);
            } catch (const platform::UnreadableRecordError& error) {
                // The store has already moved the sealed value aside, whole.
                keepAside(error.record().reason, "quarantined record " + std::to_string(error.record().id));
            }

            m_data = chooseRecord(bytes, hasVersion);
            // Must be set before the adaptations: they use setters that go through currentData,
            // which would otherwise start a second load from within this one.
            m_loaded = true;
            adaptDataToThisVersion();
            // Writes the version along with the record, so the next load finds it and does not
            // convert the record a second time.
            storeRecord();
        });
    } catch (...) {
        // The members are not part of the database transaction, so they are put back by hand; with
        // m_loaded false the next access loads from the start.
        m_batchDepth = 0;
        m_batchDirty = false;
        m_loaded = false;
        m_data = ObjectValue::object();
        m_setAside.reset();
        // Restores the fields held in memory too. An INSTALLED marker left over from the failed
        // attempt would make a retry skip the reset of a new installation.
        kv.data() = fieldsBefore;
        throw;
    }
    // Cleared before the services are called, so a save made from one of their callbacks is
    // written at once. A due write noted by the adaptations is dropped because storeRecord has
    // covered it.
    m_batchDepth = 0;
    m_batchDirty = false;
    if (freshInstall) services.onInstall();
    if (m_converted) services.onUpdate();
    services.onOpen();
    services.synchronizeExternalSave(m_data);
}

// Picks the record to go on with: the decoded one, a converted one, or an empty object that the
// adaptations fill with defaults. Bytes it cannot use are first copied under another key, because
// readData then stores the chosen record over DATA.
ObjectValue Account::chooseRecord(const std::optional<std::vector<uint8_t>>& bytes, bool hasVersion) {
    platform::EncryptedLocalStore& store = platform::EncryptedLocalStore::i();
    if (!bytes) return ObjectValue::object();
    // Stored bytes without a version are in the older form. They are copied to the backup before
    // the conversion, so they survive whether it succeeds or not.
    if (!hasVersion) {
        store.setItem(DATA_BACKUP, *bytes);
        try {
            ObjectValue record = AccountUpdater::get_1_0_Data(*bytes);
            // Set only after the conversion has returned, so a record that could not be converted
            // is not reported as an update.
            m_converted = true;
            return record;
        } catch (const AccountFormatError& error) {
            // The backup written above already holds the bytes, so only its key is noted here.
            keepAside(error.what(), DATA_BACKUP);
            return ObjectValue::object();
        }
    }
    std::string reason;
    try {
        ObjectValue record = platform::decodeObject(*bytes, DATA);
        // Bytes can decode well and still be a list or a number; these take the same way out as
        // malformed ones.
        if (record.is_object()) return record;
        reason = "the stored account is no record";
    } catch (const platform::ObjectFormatError& error) {
        reason = error.what();
    }
    // The time in milliseconds makes the key differ from one occasion to the next, so a record set
    // aside earlier is not overwritten by a later one.
    const std::string keptAs = DATA_SET_ASIDE + "." + std::to_string(platform::Clock::i().wallTimeMs());
    store.setItem(keptAs, *bytes);
    keepAside(reason, keptAs);
    return ObjectValue::object();
}

// Reached at most once per load: when the sealed value is unreadable there are no bytes, and
// chooseRecord returns before its own checks.
void Account::keepAside(std::string reason, std::string keptAs) {
    m_setAside = AccountSetAside{std::move(reason), std::move(keptAs)};
    LogicServices::i().accountSetAside(*m_setAside);
}

// Brings a new, converted or older record to the present form in two parts: missing fields get
// defaults at every load, and the move from a single book to several is done once per record.
void Account::adaptDataToThisVersion() {
    const double now = static_cast<double>(platform::Clock::i().wallTimeMs());
    const std::pair<const char*, ObjectValue> defaults[] = {
        {"lives", 5},
        {"lastLiveTimestamp", now},
        {"countryResidence", "XXX"},
        {"hammerPowerup", 1},
        {"pavinaPowerup", 1},
        {"timePowerup", 1},
        {"movesPowerup", 1},
        {"offlineHammerPowerup", 0},
        {"offlinePavinaPowerup", 0},
        {"offlineTimePowerup", 0},
        {"offlineMovesPowerup", 0},
        {"musicState", "on"},
        {"effectsState", "on"},
        {"offlineLives", 0},
        {"completedBooks", ObjectValue::array()},
        {"unlockedBooks", ObjectValue::array()},
    };
    // Only absent keys are filled. A player who has used up the hammers has hammerPowerup 0 stored
    // and is not given the starting 1 again.
    for (const auto& [key, value] : defaults)
        if (!m_data.contains(key)) m_data[key] = value;

    // The old top-level values stay in the record after the move, so running it again would
    // overwrite the book's newer progress with them. This marker prevents that.
    if (m_data.contains("adaptationVellumar")) return;
    m_data["adaptationVellumar"] = "true";
    // Single-book records kept the first book's data at the top level.
    const std::string& book = LogicServices::INITIAL_BOOK;
    for (const char* key : {"levels", "currentLevelAttemps", "lastLevelPassed", "lastStarsObtained", "achievements",
                            "newAchivements", "levelsWonInARow", "levelsAvailable"}) {
        // The value is passed as a copy, made before setBookValue reaches into m_data and possibly
        // adds the books to it.
        if (m_data.contains(key)) setBookValue(book, key, m_data[key]);
    }
    // Comes after the loop, so the first book's levels are already in their new place when the
    // helper gets the account.
    GatesAccountHelper::adaptGatesToThisVersion(*this, m_data, book);
}

// Outside a batch each call encodes and writes the whole record, so several changes that belong
// together are better made inside batch, which writes once.
void Account::saveData() {
    if (m_batchDepth > 0) {
        m_batchDirty = true;
        return;
    }
    storeRecord();
    LogicServices::i().synchronizeExternalSave(m_data);
}

// Writes at once, whatever the batch depth; readData and batch call it within their own
// transactions. The record is encoded before the transaction starts, so a failure to encode leaves
// the stores untouched.
void Account::storeRecord() {
    const std::vector<uint8_t> bytes = platform::encodeObject(m_data);
    platform::EncryptedLocalStore& store = platform::EncryptedLocalStore::i();
    platform::KeyValueStore& kv = store.database().keyValueStore(STORE_NAME);
    // The record and the version that tells its form go in together, so a crash cannot pair one with the other's
    // predecessor.
    store.database().transaction([&] {
        store.setItem(DATA, bytes);
        kv.set(DATA_VERSION, Constants::VERSION);
        kv.flush();
    });
}

// Loads first: saving an account that was not loaded yet would replace the stored record with an
// empty one.
void Account::saveDataAccount() {
    currentData();
    saveData();
}

// Runs the changes as one unit: either all are stored with a single write, or an exception puts
// the account back as it was and goes on to the caller.
void Account::batch(const std::function<void()>& changes) {
    // The load has to be over before the depth is raised, because readData sets the depth back to
    // 0 when it ends and would close this batch early.
    currentData();
    if (m_batchDepth > 0) {
        // An inner batch has no copy of its own. Its changes are stored or undone with the
        // outermost one, so an exception caught between the two leaves them in place.
        changes();
        return;
    }
    // A full copy of the record, so a batch costs more than a single setter even when it changes
    // little.
    ObjectValue before = m_data;
    m_batchDepth = 1;
    m_batchDirty = false;
    try {
        // Any other write that `changes` makes joins the same transaction.
        platform::EncryptedLocalStore::i().database().transaction([&] {
            changes();
            // Edits made through a reference without a saveData call do not count as a due write;
            // they remain in memory until some later save.
            if (m_batchDirty) storeRecord();
        });
    } catch (...) {
        m_batchDepth = 0;
        m_batchDirty = false;
        // Replaces the whole tree, so references and pointers obtained from the getters before the
        // exception must not be used afterwards.
        m_data = std::move(before);
        throw;
    }
    m_batchDepth = 0;
    // Done after the commit, so the external save is not given changes that were rolled back.
    if (m_batchDirty) LogicServices::i().synchronizeExternalSave(m_data);
    m_batchDirty = false;
}

// Returns a null value when nothing is pending or when the stored entry is not an object, so
// callers need only one test. The static value gives the reference something lasting to point to.
const ObjectValue& Account::pendingSync() {
    static const ObjectValue none;
    const ObjectValue& data = currentData();
    const auto it = data.find("pendingSync");
    return it != data.end() && it->is_object() ? *it : none;
}

void Account::setPendingSync(ObjectValue pending) {
    // Null means that nothing is pending any more: the field is removed instead of being stored as
    // null.
    if (pending.is_null()) {
        currentData().erase("pendingSync");
        saveData();
    } else {
        setTop("pendingSync", std::move(pending));
    }
}

void Account::eraseData() {
    platform::KeyValueStore& kv = keyValues();
    // Keeps the marker, so the next load does not take the erased account for a new installation
    // and report an install.
    kv.set(INSTALLED, "true");
    kv.remove(DATA_VERSION);
    kv.flush();
    platform::EncryptedLocalStore::i().reset();
}

// ---- value access ----

ObjectValue& Account::scratchList() {
    // Stands in for a list that must not be created or replaced in the record. There is one for
    // the whole account: each call empties it, and what a caller puts in is not saved.
    m_scratch = ObjectValue::array();
    return m_scratch;
}

// Leaves the record as it is when the field is missing, whereas bookInt stores the fallback.
int32_t Account::topInt(const std::string& key, int32_t fallback) {
    return R::intOf(R::field(currentData(), key), fallback);
}

void Account::setTop(const std::string& key, ObjectValue value) {
    currentData()[key] = std::move(value);
    saveData();
}

// Creates the list when it is missing or has another type, so callers can loop over it or append
// without a check. That repair is in memory until the next save.
ObjectValue& Account::topList(const std::string& key) {
    ObjectValue& value = currentData()[key];
    if (!value.is_array()) value = ObjectValue::array();
    return value;
}

// Adds an empty record for each known book on every call, so books introduced after the account
// was stored appear without a separate adaptation.
ObjectValue& Account::books() {
    ObjectValue& data = currentData();
    ObjectValue& books = data["books"];
    if (!books.is_object()) books = ObjectValue::object();
    for (const std::string& key : LogicServices::i().bookKeys())
        if (!books.contains(key)) books[key] = ObjectValue::object();
    return books;
}

// A key outside the known books gets a record too, so a misspelt key creates a new book instead of
// failing.
ObjectValue& Account::bookRecord(const std::string& book) {
    ObjectValue& record = books()[book];
    if (!record.is_object()) record = ObjectValue::object();
    return record;
}

// Writes the fallback into the record, and the next save stores it. A default changed in code
// later therefore does not reach books whose value was read and saved before.
int32_t Account::bookInt(const std::string& book, const std::string& key, int32_t fallback) {
    ObjectValue& record = bookRecord(book);
    if (!record.contains(key)) record[key] = fallback;
    return R::intOf(record[key], fallback);
}

// A value of the wrong type is replaced by an empty list, unlike in getLevels and getAchievements,
// which leave it stored and answer with the scratch list.
ObjectValue& Account::bookList(const std::string& book, const std::string& key) {
    ObjectValue& value = bookRecord(book)[key];
    if (!value.is_array()) value = ObjectValue::array();
    return value;
}

void Account::setBookValue(const std::string& book, const std::string& key, ObjectValue value) {
    bookRecord(book)[key] = std::move(value);
    saveData();
}

// ---- top-level values ----

int32_t Account::lives() { return topInt("lives", 0); }
void Account::setLives(int32_t lives) { setTop("lives", lives); }

double Account::lastLiveTimestamp() {
    // NaN marks a missing time, since 0 would be a valid one. Comparisons with it are false, so
    // callers have to test for it.
    return R::numberOf(R::field(currentData(), "lastLiveTimestamp"), std::numeric_limits<double>::quiet_NaN());
}
void Account::setLastLiveTimestamp(double timestamp) { setTop("lastLiveTimestamp", timestamp); }

int32_t Account::offlineLives() { return topInt("offlineLives", 0); }
void Account::setOfflineLives(int32_t lives) { setTop("offlineLives", lives); }

// Minutes until a free life; it starts at FREE_LIFE_INTERVAL and is shortened by
// updatePlayerAchivement.
int32_t Account::timerNewLife() { return topInt("timerNewLife", FREE_LIFE_INTERVAL); }
void Account::setTimerNewLife(int32_t minutes) { setTop("timerNewLife", minutes); }

// In seconds, while lastLiveTimestamp gets its default from a clock in milliseconds. NaN when no
// date was stored.
double Account::registerDate() {
    return R::numberOf(R::field(currentData(), "registerTime"), std::numeric_limits<double>::quiet_NaN());
}
void Account::setRegisterDate(double seconds) { setTop("registerTime", seconds); }

std::string Account::countryResidence() { return R::textOf(R::field(currentData(), "countryResidence")); }
void Account::setCountryResidence(const std::string& country) {
    setTop("countryResidence", country);
    LogicServices::i().setCountryResidence(country);
}

bool Account::isPowerupKey(const std::string& boosterKey) { return powerupFields(boosterKey) != nullptr; }

int32_t Account::powerupStock(const std::string& boosterKey) {
    const PowerupFields* fields = powerupFields(boosterKey);
    return fields ? topInt(fields->stock, 0) : 0;
}
// An unknown key changes nothing and saves nothing. The use counter is not touched, so code that
// spends a booster has to update both, in one batch if they must be stored together.
void Account::setPowerupStock(const std::string& boosterKey, int32_t count) {
    if (const PowerupFields* fields = powerupFields(boosterKey)) setTop(fields->stock, count);
}
int32_t Account::offlinePowerupUse(const std::string& boosterKey) {
    const PowerupFields* fields = powerupFields(boosterKey);
    return fields ? topInt(fields->offline, 0) : 0;
}
void Account::setOfflinePowerupUse(const std::string& boosterKey, int32_t count) {
    if (const PowerupFields* fields = powerupFields(boosterKey)) setTop(fields->offline, count);
}

// These accessors reach the same fields as the ones that take a key: hammerPowerup() and
// powerupStock("hammer") read one value.
int32_t Account::hammerPowerup() { return topInt("hammerPowerup", 0); }
void Account::setHammerPowerup(int32_t count) { setTop("hammerPowerup", count); }
int32_t Account::pavinaPowerup() { return topInt("pavinaPowerup", 0); }
void Account::setPavinaPowerup(int32_t count) { setTop("pavinaPowerup", count); }
int32_t Account::timePowerup() { return topInt("timePowerup", 0); }
void Account::setTimePowerup(int32_t count) { setTop("timePowerup", count); }
int32_t Account::movesPowerup() { return topInt("movesPowerup", 0); }
void Account::setMovesPowerup(int32_t count) { setTop("movesPowerup", count); }
int32_t Account::offlineHammerPowerup() { return topInt("offlineHammerPowerup", 0); }
void Account::setOfflineHammerPowerup(int32_t count) { setTop("offlineHammerPowerup", count); }
int32_t Account::offlinePavinaPowerup() { return topInt("offlinePavinaPowerup", 0); }
void Account::setOfflinePavinaPowerup(int32_t count) { setTop("offlinePavinaPowerup", count); }
int32_t Account::offlineTimePowerup() { return topInt("offlineTimePowerup", 0); }
void Account::setOfflineTimePowerup(int32_t count) { setTop("offlineTimePowerup", count); }
int32_t Account::offlineMovesPowerup() { return topInt("offlineMovesPowerup", 0); }
void Account::setOfflineMovesPowerup(int32_t count) { setTop("offlineMovesPowerup", count); }

std::string Account::musicState() { return R::textOf(R::field(currentData(), "musicState")); }
void Account::setMusicState(const std::string& state) { setTop("musicState", state); }
std::string Account::effectsState() { return R::textOf(R::field(currentData(), "effectsState")); }
void Account::setEffectsState(const std::string& state) { setTop("effectsState", state); }

ObjectValue& Account::completedBooks() { return topList("completedBooks"); }
void Account::setCompletedBooks(ObjectValue books) { setTop("completedBooks", std::move(books)); }
ObjectValue& Account::unlockedBooks() { return topList("unlockedBooks"); }
void Account::setUnlockedBooks(ObjectValue books) { setTop("unlockedBooks", std::move(books)); }

// ---- per-book values ----

ObjectValue& Account::getLevels(const std::string& book) {
    // One entry per level won: the size of this list serves as the number of levels won in
    // calculateCurrentLevel, getPlayerMaxLevel and getGatesFormat.
    ObjectValue& record = bookRecord(book);
    if (!record.contains("levels")) record["levels"] = ObjectValue::array();
    ObjectValue& levels = record["levels"];
    return levels.is_array() ? levels : scratchList();
}
void Account::setLevels(const std::string& book, ObjectValue levels) { setBookValue(book, "levels", std::move(levels)); }

int32_t Account::getCurrentLevelAttemps(const std::string& book) { return bookInt(book, "currentLevelAttemps", 0); }
void Account::setCurrentLevelAttemps(const std::string& book, int32_t attempts) {
    setBookValue(book, "currentLevelAttemps", attempts);
}

int32_t Account::getLevelsAvailable(const std::string& book) {
    // Without a stored value BOOK_PAVINA has 9 levels available and any other book 88; the number
    // is then kept in the book's record.
    return bookInt(book, "levelsAvailable", book == LogicServices::BOOK_PAVINA ? 9 : 88);
}
void Account::setLevelsAvailable(const std::string& book, int32_t levels) {
    setBookValue(book, "levelsAvailable", levels);
}

int32_t Account::getLastLevelPassed(const std::string& book) { return bookInt(book, "lastLevelPassed", -1); }
void Account::setLastLevelPassed(const std::string& book, int32_t level) {
    setBookValue(book, "lastLevelPassed", level);
}

int32_t Account::getLastStarsObtained(const std::string& book) { return bookInt(book, "lastStarsObtained", 0); }
void Account::setLastStarsObtained(const std::string& book, int32_t stars) {
    setBookValue(book, "lastStarsObtained", stars);
}

// The list is grouped by country: each group has a name and its achievements, and each of these a
// type, a progress and a done flag. It is built on first access and stored with the next save.
ObjectValue& Account::getAchievements(const std::string& book) {
    ObjectValue& record = bookRecord(book);
    if (!record.contains("achievements")) {
        // Only the current book's catalogue is loaded; another book gets its list from the server.
        if (book != LogicServices::i().book()) return scratchList();
        // Everything starts at progress 0 and not done. A country without a catalogue still gets
        // its group, with an empty list.
        ObjectValue groups = ObjectValue::array();
        for (int32_t i = 0; i < AchivementType::getNumberCountries(); ++i) {
            const std::string name = AchivementType::getCountryName(i);
            ObjectValue entries = ObjectValue::array();
            if (const auto* types = AchivementType::getAchievementsForCountry(name))
                for (const auto& type : *types)
                    entries.push_back({{"type", type->id()}, {"progress", 0}, {"done", false}});
            groups.push_back({{"name", name}, {"achievements", std::move(entries)}});
        }
        record["achievements"] = std::move(groups);
    }
    ObjectValue& value = record["achievements"];
    return value.is_array() ? value : scratchList();
}
void Account::setAchievements(const std::string& book, ObjectValue achievements) {
    setBookValue(book, "achievements", std::move(achievements));
}

ObjectValue& Account::getNewAchivements(const std::string& book) { return bookList(book, "newAchivements"); }
void Account::setNewAchivements(const std::string& book, ObjectValue ids) {
    setBookValue(book, "newAchivements", std::move(ids));
}

ObjectValue& Account::getLevelsWonInARow(const std::string& book) { return bookList(book, "levelsWonInARow"); }
void Account::setLevelsWonInARow(const std::string& book, ObjectValue levels) {
    setBookValue(book, "levelsWonInARow", std::move(levels));
}

ObjectValue& Account::getPuzzles(const std::string& book) { return bookList(book, "puzzles"); }
void Account::setPuzzles(const std::string& book, ObjectValue puzzles) {
    setBookValue(book, "puzzles", std::move(puzzles));
}

ObjectValue& Account::getGates(const std::string& book) { return bookList(book, "gates"); }
void Account::setGates(const std::string& book, ObjectValue gates) { setBookValue(book, "gates", std::move(gates)); }

// ---- operations ----

int32_t Account::calculateCurrentLevel(const std::string& book, const std::vector<GateSummaryValueObject>& gates) {
    // The next level is one past those won, unless a closed gate stands right before it. With 20
    // levels won the result is 21, but 20 while a touchable gate whose first level is 21 is
    // closed.
    const auto next = static_cast<int32_t>(getLevels(book).size()) + 1;
    for (const GateSummaryValueObject& gate : gates)
        if (!gate.open() && gate.touchable() && gate.firstLevelAfterGate() == next) return next - 1;
    return next;
}

int32_t Account::getPlayerMaxScore(const std::string& book) {
    int32_t best = 0;
    for (const ObjectValue& level : getLevels(book)) best = std::max(best, R::intOf(R::field(level, "score")));
    return best;
}

// Adds up the levels won in all available books; it is not the highest level number. Ten in one
// book and four in another give 14.
int32_t Account::getPlayerMaxLevel() {
    int32_t count = 0;
    for (const std::string& book : LogicServices::BOOKS_AVAILABLE())
        count += static_cast<int32_t>(getLevels(book).size());
    return count;
}

// Shown tutorials are kept in the key-value store, outside the account record, so the external
// save does not receive them with m_data.
std::vector<std::string> Account::getShownTutorials() {
    return R::splitAtComma(R::textOf(keyValues().get(SHOWN_TUTORIALS)));
}

void Account::adviseTutorialShown(const std::string& tutorialId) {
    platform::KeyValueStore& kv = keyValues();
    // The ids form one comma-separated text, so an id must not contain a comma. Nothing checks
    // whether the id is already there.
    kv.set(SHOWN_TUTORIALS, R::textOf(kv.get(SHOWN_TUTORIALS)) + "," + tutorialId);
    kv.flush();
}

// Builds a detached copy: later changes to the account do not show in it, nor do changes to it
// reach the account.
std::shared_ptr<AchivementsVO> Account::getPlayerAchivements(const std::string& book) {
    std::vector<AchivementsVO::Region> regions;
    for (const ObjectValue& group : getAchievements(book)) {
        AchivementsVO::Region region{R::textOf(R::field(group, "name")), {}};
        const ObjectValue& entries = R::field(group, "achievements");
        if (entries.is_array())
            for (const ObjectValue& entry : entries)
                region.achievements.emplace_back(asText(R::field(entry, "type")),
                                                 R::intOf(R::field(entry, "progress")),
                                                 R::boolOf(R::field(entry, "done")));
        regions.push_back(std::move(region));
    }
    std::vector<std::string> ids;
    for (const ObjectValue& id : getNewAchivements(book)) ids.push_back(asText(id));
    std::vector<AchivementsVO::WonLevel> streak;
    for (const ObjectValue& won : getLevelsWonInARow(book))
        streak.push_back({R::textOf(R::field(won, "country")), R::intOf(R::field(won, "level"))});
    return std::make_shared<AchivementsVO>(std::move(regions), std::move(ids), std::move(streak));
}

// Sets the entry in each book the id belongs to, then handles what follows from a new completion:
// a shorter wait for lives when a whole group is done, and the id in the book's list of new
// achievements.
void Account::updatePlayerAchivement(const std::string& book, const std::string& id, int32_t progress, bool done) {
    // The entries, a shorter life interval and the new ids are one write.
    batch([&] {
        for (const std::string& key : booksOf(*this, book, id)) {
            bool completed = false;
            for (ObjectValue& group : getAchievements(key)) {
                ObjectValue* entries =
                    group.is_object() && group.contains("achievements") ? &group["achievements"] : nullptr;
                if (!entries || !entries->is_array()) continue;
                bool completedHere = false;
                for (ObjectValue& entry : *entries) {
                    if (!entry.is_object() || asText(R::field(entry, "type")) != id) continue;
                    // The old flag has to be read before it is overwritten below. Only a change
                    // from not done to done counts, so reporting a finished achievement again has
                    // no further effect.
                    if (!R::boolOf(R::field(entry, "done")) && done) completedHere = true;
                    // The values are taken as given, so a lower progress or a cleared done flag
                    // replaces a better one.
                    entry["progress"] = progress;
                    entry["done"] = done;
                }
                // Groups without a new completion are skipped; otherwise a group finished long ago
                // would shorten the interval at each update.
                if (!completedHere) continue;
                completed = true;
                const bool allDone = std::all_of(entries->begin(), entries->end(), [](const ObjectValue& entry) {
                    return R::boolOf(R::field(entry, "done"));
                });
                // One minute less for each group that this call completes. A common achievement
                // that finishes a group in two books takes off two, for example from 30 to 28.
                if (allDone) setTimerNewLife(timerNewLife() - 1);
            }
            if (completed) {
                ObjectValue& ids = getNewAchivements(key);
                // The id is listed once per book, even if it was completed in several groups or is
                // still there from before.
                if (std::none_of(ids.begin(), ids.end(), [&](const ObjectValue& v) { return asText(v) == id; }))
                    ids.push_back(id);
            }
        }
        saveData();
    });
}

void Account::removePlayerNewAchivements(const std::string& book, const std::string& id) {
    for (const std::string& key : booksOf(*this, book, id)) {
        ObjectValue& ids = getNewAchivements(key);
        // Removing the first match is enough, since updatePlayerAchivement does not add an id that
        // is already listed.
        const auto it = std::find_if(ids.begin(), ids.end(), [&](const ObjectValue& v) { return asText(v) == id; });
        if (it != ids.end()) ids.erase(it);
    }
    saveData();
}

void Account::updateLevelsWonInARow(const std::string& book, const std::string& country, int32_t level) {
    ObjectValue& streak = getLevelsWonInARow(book);
    // A level of -1 ends the streak and a positive level extends it. Zero and other negative
    // values leave it unchanged, though the account is still saved.
    if (level == -1) streak = ObjectValue::array();
    else if (level > 0) streak.push_back({{"country", country}, {"level", level}});
    saveData();
}

// Returns a copy with just these four fields, each brought to its expected type. Editing it does
// not change the account, unlike the list from unlockedBooks().
ObjectValue Account::getUnlockedBooks() {
    ObjectValue copy = ObjectValue::array();
    for (const ObjectValue& entry : unlockedBooks())
        copy.push_back({{"name", R::textOf(R::field(entry, "name"))},
                        {"unlocked", R::boolOf(R::field(entry, "unlocked"))},
                        {"enabled", R::boolOf(R::field(entry, "enabled"))},
                        {"level", R::intOf(R::field(entry, "level"))}});
    return copy;
}

void Account::setBookCompleted(const std::string& book) {
    ObjectValue& completed = completedBooks();
    // A book that is completed again is not listed twice.
    if (std::none_of(completed.begin(), completed.end(), [&](const ObjectValue& v) { return asText(v) == book; }))
        completed.push_back(book);
    saveData();
}

std::vector<std::string> Account::getCompletedBooks() {
    std::vector<std::string> keys;
    for (const ObjectValue& key : completedBooks()) keys.push_back(asText(key));
    return keys;
}

// The three unnamed numbers are accepted but not stored; a puzzle is kept as its id and its data.
void Account::setPuzzleUpdate(const std::string& book, const std::string& puzzleId, int32_t, int32_t, int32_t,
                              const std::string& data) {
    ObjectValue& puzzles = getPuzzles(book);
    bool found = false;
    for (ObjectValue& puzzle : puzzles) {
        if (!puzzle.is_object() || asText(R::field(puzzle, "id")) != puzzleId) continue;
        puzzle["data"] = data;
        // The loop goes on after a match, so if an id is stored more than once all its entries get
        // the same data.
        found = true;
    }
    if (!found) puzzles.push_back({{"id", puzzleId}, {"data", data}});
    saveData();
}

// Turns the stored gates into value objects and works out from the levels won which gate the
// player has reached.
std::vector<GateSummaryValueObject> Account::getGatesFormat(const std::string& book) {
    const auto won = static_cast<int32_t>(getLevels(book).size());
    std::vector<GateSummaryValueObject> gates;
    for (const ObjectValue& entry : getGates(book)) {
        std::vector<GateSummaryValueObject::Keyhole> keyholes;
        const ObjectValue& stored = R::field(entry, "keyholes");
        if (stored.is_array())
            for (const ObjectValue& keyhole : stored)
                keyholes.push_back({R::boolOf(R::field(keyhole, "visible")), R::boolOf(R::field(keyhole, "enabled"))});
        const int32_t firstLevelAfterGate = R::intOf(R::field(entry, "firstLevelAfterGate"));
        // The fourth argument is calculated, not stored: with 20 levels won it is true for a gate
        // whose first level is 21 and false for one at 41. It is right only for the moment of the
        // call.
        gates.emplace_back(R::intOf(R::field(entry, "id")), R::intOf(R::field(entry, "type")),
                           R::boolOf(R::field(entry, "opened")), firstLevelAfterGate == won + 1, firstLevelAfterGate,
                           std::move(keyholes));
    }
    // A side effect of reading: the shared key total is set to that of the book asked for last.
    LogicServices::i().setTotalKeys(GateSummaryValueObject::keys(gates));
    return gates;
}

// Replaces the book's whole list, so gates left out of the argument are gone. The calculated
// reached flag is not written, since getGatesFormat derives it again.
void Account::setGatesFormat(const std::string& book, const std::vector<GateSummaryValueObject>& gates) {
    ObjectValue entries = ObjectValue::array();
    for (const GateSummaryValueObject& gate : gates) {
        ObjectValue keyholes = ObjectValue::array();
        for (const auto& keyhole : gate.keyholes())
            keyholes.push_back({{"visible", keyhole.visible}, {"enabled", keyhole.enabled}});
        entries.push_back({{"id", gate.id()},
                           {"type", gate.type()},
                           {"opened", gate.open()},
                           {"firstLevelAfterGate", gate.firstLevelAfterGate()},
                           {"keyholes", std::move(keyholes)}});
    }
    setGates(book, std::move(entries));
}

ObjectValue& Account::getAllChests(const std::string& book) { return bookList(book, "chests"); }

// The pointer leads into the live list and may become invalid when an entry is added, so use it
// before any further change to the chests.
ObjectValue* Account::findChests(const std::string& book, int32_t level) {
    for (ObjectValue& entry : getAllChests(book)) {
        const ObjectValue& stored = R::field(entry, "level");
        // The type is checked first so that an entry without a numeric level is skipped; read with
        // the fallback 0 it would pass for level 0.
        if (R::isNumber(stored) && R::numberOf(stored, 0) == level) return &entry;
    }
    return nullptr;
}

const ObjectValue* Account::getChests(const std::string& book, int32_t level) { return findChests(book, level); }

void Account::setChests(const std::string& book, int32_t level, const std::string& data) {
    // An existing entry keeps its other fields and only gets new data, so a level has one entry
    // however often it is set.
    if (ObjectValue* entry = findChests(book, level)) (*entry)["data"] = data;
    else getAllChests(book).push_back({{"level", level}, {"data", data}});
    saveData();
}

TreasureChestsVO Account::getChestsData(const std::string& book, int32_t level) {
    // The helper receives the account itself and works on the record through it, so no chest state
    // is kept here.
    return ChestsDataHelper::getChestsData(*this, book, level);
}

std::optional<TreasureRewardVO> Account::openChest(const std::string& book, int32_t level, int32_t chest,
                                                   int32_t rewardLimit) {
    return ChestsDataHelper::openChest(*this, book, level, chest, rewardLimit);
}

} // namespace zarrow
