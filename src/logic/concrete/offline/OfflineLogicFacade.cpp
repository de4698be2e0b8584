/*
 * Routes game requests down two main paths. Requests about player state read or change the Account
 * directly, group related writes in Account::batch and leave the network to
 * OnlineData::synchronizeData. Requests that need the server are wrapped in a lambda and handed to
 * OnlineData together with the text to report when there is no connection. Lives are not counted
 * by a running timer: regenerateLives works them out from a stored start time when stats are read
 * or a level starts. Callbacks that touch the facade after a wait first test a lifetime token,
 * because the facade may be gone by then.
 */
#include "logic/concrete/offline/OfflineLogicFacade.h"

#include "foundation/Time.h"
#include "logic/AchivementsVO.h"
#include "logic/Country.h"
#include "logic/LevelSummaryVO.h"
#include "logic/LogicServices.h"
#include "logic/PlayerPowerupsVO.h"
#include "logic/RecordValue.h"
#include "logic/StatsVO.h"
#include "logic/TreasureChestsVO.h"
#include "logic/TreasureRewardVO.h"
#include "logic/concrete/platform/MobileFBPlatformFacade.h"
#include "platform/core/Clock.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace zarrow {

using platform::ObjectValue;
using R = RecordValue;

namespace {

// Puts a space after the operation's name: form1("cheat") gives "OnlineData::cheat Connection
// Error".
std::string form1(const char* operation) {
    return std::string("OnlineData::") + operation + " Connection Error";
}

// Differs from form1 only in the separator: form2("forceItem") gives
// "OnlineData::forceItem::Connection Error".
std::string form2(const char* operation) {
    return std::string("OnlineData::") + operation + "::Connection Error";
}

// The bare text, for operations whose error does not name them.
const std::string FORM3 = "Connection Error";

// The shortest life interval counted, in minutes: the server is not expected to send less, and a zero or negative
// interval would refill lives at once or divide by zero.
constexpr int32_t SHORTEST_LIFE_INTERVAL = 1;

// Wall time in milliseconds, so lives go on regenerating while the game is closed. A double holds
// such values exactly and lets the life arithmetic divide without integer truncation.
double now() {
    return static_cast<double>(platform::Clock::i().wallTimeMs());
}

} // namespace

// The online data works on the same account, so the account has to be built first. Members are
// initialised in the order the class declares them, not in the order written here, and destroyed
// in reverse, so the online data also goes before the account it refers to. Keep m_account
// declared above m_onlineData.
OfflineLogicFacade::OfflineLogicFacade(OnlineData::WorkerFactory workerFactory, std::function<std::string()> userID)
    : m_account(std::make_unique<Account>()),
      m_onlineData(std::make_unique<OnlineData>(*m_account, std::move(workerFactory))), m_userID(std::move(userID)) {}

// ---- connection and life cycle ----

bool OfflineLogicFacade::connected() const {
    return m_onlineData->connected();
}

// Ready is reported at once, without waiting for a connection, since the local account can already
// answer.
void OfflineLogicFacade::init(Callback onReady, ErrorHandler onError) {
    // The handler is copied here and moved on the next line; swapping the two lines would give the
    // online data an empty handler.
    m_onlineData->setErrorHandler(onError);
    m_errorHandler = std::move(onError);
    if (onReady) onReady();
}

// Only the online data is told. The facade keeps its account, so requests about player data can
// still be answered afterwards.
void OfflineLogicFacade::disconnect() {
    m_onlineData->disconnect();
}

void OfflineLogicFacade::update() {
    m_onlineData->update();
}

void OfflineLogicFacade::synchronizeData(Callback onOk, Callback onError) {
    m_onlineData->synchronizeData(std::move(onOk), std::move(onError));
}

void OfflineLogicFacade::performReconnection(Callback onOk, Callback onError) {
    m_onlineData->performReconnection(std::move(onOk), std::move(onError));
}

// Unlike the other server calls, a missing worker is reported to the handler passed in here and
// not to the one given to init. The test is for a worker, not for connected().
void OfflineLogicFacade::keepAlive(Callback onOk, ErrorHandler onError) {
    if (m_onlineData->worker()) m_onlineData->forward([&](LogicFacade& w) { w.keepAlive(onOk, onError); });
    else if (onError) onError(form1("keepAlive"));
}

// Null while there is no worker, as for the two getters below, so callers must test the result.
// The worker can change, so ask again when it is needed instead of keeping the pointer.
std::shared_ptr<PlatformFacade> OfflineLogicFacade::getPlatformFacade() const {
    const auto& worker = m_onlineData->worker();
    return worker ? worker->getPlatformFacade() : nullptr;
}

std::shared_ptr<PIOPayments> OfflineLogicFacade::payments() const {
    const auto& worker = m_onlineData->worker();
    return worker ? worker->payments() : nullptr;
}

std::shared_ptr<PIOMessagesHandler> OfflineLogicFacade::persistentMessagesHandler() const {
    const auto& worker = m_onlineData->worker();
    return worker ? worker->persistentMessagesHandler() : nullptr;
}

// Empty when the facade was built without a user id function. The function is asked on each call,
// so a later log-in shows up without telling the facade.
std::string OfflineLogicFacade::getUserID() const {
    return m_userID ? m_userID() : std::string();
}

// Sent with forward, which takes no error text here, while log below goes through passOn and names
// one.
void OfflineLogicFacade::reportException(const std::string& source, const std::string& error) {
    m_onlineData->forward([&](LogicFacade& w) { w.reportException(source, error); });
}

void OfflineLogicFacade::log(const std::string& text) {
    m_onlineData->passOn(FORM3, [&](LogicFacade& w) { w.log(text); });
}

// The lambda captures by reference and moves the callback out, so passOn has to run it before this
// method returns and no more than once. The same holds for the server requests further down.
void OfflineLogicFacade::cheat(const std::string& book, const std::string& text, TextCallback callback) {
    m_onlineData->passOn(form1("cheat"), [&](LogicFacade& w) { w.cheat(book, text, std::move(callback)); });
}

// ---- lives, stats and levels ----

std::string OfflineLogicFacade::countryOf(int32_t level) const {
    // A level that belongs to no country gives an empty name, which then goes into the stats and
    // the streak as it is.
    const auto country = Country::getCountryByLevel(level);
    return country ? country->name() : std::string();
}

// With forceOnline the book argument and the other options are dropped: the later answer uses the
// current book and default options. The same callback serves success and failure, so the caller
// gets its stats even when the server cannot be reached.
void OfflineLogicFacade::getStats(const std::string& book, StatsCallback callback, LogicOptions options) {
    if (options.forceOnline) {
        // Answered for the book current when the synchronisation ends, whatever its outcome.
        Callback answer = [this, alive = m_lifetime.token(), callback] {
            if (alive) statsNow(LogicServices::i().book(), callback, {});
        };
        m_onlineData->synchronizeData(answer, answer);
        return;
    }
    statsNow(book, callback, options);
}

// Brings lives up to date from the time elapsed since the running life started, and returns the
// figures the stats need. It may write lives and the start time, so callers run it inside their
// own batch to save those together with what they change next. A start time of -1 means that no
// life is running; it is used with full lives.
OfflineLogicFacade::LifeClock OfflineLogicFacade::regenerateLives() {
    Account& account = *m_account;
    const double time = now();
    const double elapsed = time - account.lastLiveTimestamp();
    // The interval is turned from minutes into milliseconds: 30 minutes become 30 * 60 * 1000 =
    // 1,800,000.
    LifeClock clock{account.lives(), R::toInt32(elapsed / 1000),
                    std::max(account.timerNewLife(), SHORTEST_LIFE_INTERVAL) * 60.0 * 1000.0};
    if (clock.lives < MAX_LIVES) {
        // The comparison is strict: a life is added only after its interval has passed, not at the
        // exact millisecond it ends.
        if (elapsed > clock.interval) {
            // With 2 lives, an interval of 1,800,000 ms and 4,000,000 ms elapsed, 2 lives are
            // gained and 400,000 ms remain. The account then holds 4 lives and a start time
            // 400,000 ms in the past.
            const double gained = std::floor(elapsed / clock.interval);
            const double remainder = elapsed - gained * clock.interval;
            // The cap is applied while the sum is still a double, so even a huge gain after a long
            // absence cannot overflow the int32_t.
            clock.lives = static_cast<int32_t>(std::min<double>(clock.lives + gained, MAX_LIVES));
            account.setLives(clock.lives);
            // The running life keeps the time it has already served.
            account.setLastLiveTimestamp(clock.lives == MAX_LIVES ? -1 : time - remainder);
        }
    } else {
        // With full lives the start time follows the clock at each call, so time spent at the
        // maximum does not count towards a life later.
        account.setLastLiveTimestamp(time);
        clock.nextLife = 0;
    }
    return clock;
}

// Builds the stats from the account in one batch, queues the caller's answer, tells the listeners,
// and then asks for a synchronisation. The batch joins the regenerated lives with the clearing of
// the last star gain, so the account is not saved between them.
void OfflineLogicFacade::statsNow(const std::string& book, const StatsCallback& callback,
                                  const LogicOptions& options) {
    Account& account = *m_account;
    // Optional because the value is built inside the batch and used after it; emplace constructs
    // it there in one step.
    std::optional<StatsVO> read;
    account.batch([&] {
        // Must come before the stats are built, since they take their lives and timer from this
        // result.
        const LifeClock clock = regenerateLives();
        // The current level is worked out from the same gates that the stats carry, so the two
        // agree. The list is moved into the stats as the last use of it.
        std::vector<GateSummaryValueObject> gates = account.getGatesFormat(book);
        const int32_t currentLevel = account.calculateCurrentLevel(book, gates);
        const OnlineData& online = *m_onlineData;
        read.emplace(currentLevel, countryOf(currentLevel), online.quorSpentStars(), online.quorMinStars(),
                     clock.lives, clock.nextLife, static_cast<int32_t>(clock.interval / 1000),
                     account.getLastLevelPassed(book), account.getLastStarsObtained(book), online.quorShotsCount(),
                     online.firstTime(), currentLevel, account.getLevelsAvailable(book), account.countryResidence(),
                     account.registerDate(), std::move(gates));
        // A star gain is reported once.
        account.setLastLevelPassed(book, 0);
        // The gain has been copied into the stats above, so it can be cleared here; clearing it
        // earlier would report zero.
        account.setLastStarsObtained(book, 0);
    });
    const StatsVO& stats = *read;

    // The process holds copies of the callback and the stats and does not refer to the facade, so
    // it needs no lifetime token. Being deferred, it runs after the listeners have been told
    // below.
    if (callback)
        Time::i().deferredProcesses().addProcess(-1, std::function<void()>([callback, stats] { callback(stats); }));
    LogicServices::i().statsUpdated(stats);
    // An option left unset counts as true; only an explicit false keeps the stats from asking for
    // a synchronisation.
    if (options.synchronize.value_or(true)) m_onlineData->synchronizeData();
}

// Spends a life in one batch, then answers. The spend is recorded twice: in the lives shown to the
// player and in offlineLives, the count of spends not yet reported to the server. giveBackLife and
// finishLevel undo both, so a change to one of the three usually concerns the others.
void OfflineLogicFacade::startLevel(const std::string& book, int32_t level, BoolCallback callback) {
    Account& account = *m_account;
    bool started = false;
    account.batch([&] {
        // Lives earned on the clock since the map last counted them are there to spend.
        const int32_t lives = regenerateLives().lives;
        // This leaves only the lambda, not the method; started stays false and the code after the
        // batch answers with it.
        if (lives <= 0) return;
        // With full lives no life is regenerating, so the one taken now starts the timer; a stale start would
        // give it back at once.
        if (lives >= MAX_LIVES || account.lastLiveTimestamp() == -1) account.setLastLiveTimestamp(now());
        // From 5 lives and no unreported spends, this start leaves 4 lives and 1 spend. A second
        // start leaves 3 and 2, while the timer keeps running from the first.
        account.setLives(lives - 1);
        account.setOfflineLives(account.offlineLives() + 1);
        // Only tries at the next unplayed level are counted. With 12 levels stored, starting level
        // 13 adds a try and replaying level 5 does not.
        if (level == static_cast<int32_t>(account.getLevels(book).size()) + 1)
            account.setCurrentLevelAttemps(book, account.getCurrentLevelAttemps(book) + 1);
        started = true;
    });
    // Answered outside the batch, so the callback does not run in the middle of a write.
    if (!started) {
        if (callback) callback(false);
        return;
    }
    m_onlineData->synchronizeData();
    if (callback) callback(true);
}

// Returns the life taken by startLevel without recording a win. The cap keeps the count at
// MAX_LIVES when lives have filled up in the meantime, and no synchronisation is asked for here.
void OfflineLogicFacade::giveBackLife(Callback callback) {
    Account& account = *m_account;
    account.batch([&] {
        account.setLives(std::min(MAX_LIVES, account.lives() + 1));
        // The spend not yet reported is taken back; one already reported comes back with the server's count.
        if (account.offlineLives() > 0) account.setOfflineLives(account.offlineLives() - 1);
    });
    if (callback) callback();
}

// Records a win: improves the level's record, returns the life spent at the start and updates the
// streak. Each value in the record is kept at its best separately, so a replay with fewer stars
// but a higher score changes only the score.
void OfflineLogicFacade::finishLevel(const std::string& book, int32_t level, int32_t stars, int32_t score,
                                     const std::vector<double>& levelData, Callback callback) {
    Account& account = *m_account;
    // Records are stored in level order without numbers, so level n sits at index n - 1 and the
    // next level is the size plus one. With no records only level 1 is accepted; with 12, levels 1
    // to 13 are.
    const auto next = static_cast<int32_t>(account.getLevels(book).size()) + 1;
    if (level < 1 || level > next)
        throw std::out_of_range("finishLevel: level " + std::to_string(level) + " of " + book +
                                " is neither played nor the next one (" + std::to_string(next) + ")");

    // The win and the life it gives back are one write: a kill between them must not refund the life alone.
    account.batch([&] {
        // This is a copy: none of the changes below reach the account until setLevels is called at
        // the end of the batch.
        ObjectValue levels = account.getLevels(book);
        const auto& keys = LevelSummaryVO::LEVEL_DATA();
        // The new record starts from zeros so that the comparisons below treat a first win like an
        // improvement. It is added even when the win brings no stars, which keeps the index and
        // the level number in step.
        if (level == next) {
            ObjectValue record = {{"stars", 0}, {"score", 0}};
            for (const std::string& key : keys) record[key] = 0;
            levels.push_back(std::move(record));
        }
        ObjectValue& record = levels[static_cast<size_t>(level - 1)];
        // An entry that is not an object is replaced by an empty one, so writing its fields by key
        // cannot throw.
        if (!record.is_object()) record = ObjectValue::object();
        const int32_t storedStars = R::intOf(R::field(record, "stars"));
        // Only the improvement counts as a gain: going from 1 star to 3 stores 3 in the record and
        // 2 as the stars obtained. statsNow later reports that gain and clears it.
        if (stars > storedStars) {
            record["stars"] = stars;
            account.setLastLevelPassed(book, level);
            account.setLastStarsObtained(book, stars - storedStars);
        }
        if (score > R::intOf(R::field(record, "score"))) record["score"] = score;
        // Values match keys by position. Extra values are ignored, and keys without a value keep
        // what the record holds, which for a new level is 0.
        for (size_t i = 0; i < keys.size() && i < levelData.size(); ++i) {
            // A counter the record lacks (levels converted from the oldest form) takes the new value.
            const ObjectValue& stored = R::field(record, keys[i]);
            if (!R::isNumber(stored) || levelData[i] > R::numberOf(stored, 0)) record[keys[i]] = levelData[i];
        }

        // Winning costs no life: starting with 5 leaves 4, and the win brings back 5.
        const int32_t lives = std::min(account.lives() + 1, MAX_LIVES);
        account.setLives(lives);
        // A win without a recorded start (its spend already reported) has nothing left to take back.
        if (account.offlineLives() > 0) account.setOfflineLives(account.offlineLives() - 1);
        // Full again, so no life is running; the next startLevel begins a fresh timer.
        if (lives == MAX_LIVES) account.setLastLiveTimestamp(-1);

        account.setLevels(book, std::move(levels));
        // Any win starts the count of tries over, since the next unplayed level may now be a
        // different one.
        account.setCurrentLevelAttemps(book, 0);
        account.updateLevelsWonInARow(book, countryOf(level), level);
    });
    m_onlineData->synchronizeData();
    if (callback) callback();
}

// Numbers the records from 1 in stored order and reads missing values as 0. The summaries are
// complete before the synchronisation is requested, so the answer shows the account as it stood at
// the call.
void OfflineLogicFacade::getLevelsData(const std::string& book, LevelsCallback callback) {
    std::vector<LevelSummaryVO> summaries;
    int32_t index = 0;
    for (const ObjectValue& record : m_account->getLevels(book)) {
        std::vector<double> data;
        for (const std::string& key : LevelSummaryVO::LEVEL_DATA())
            data.push_back(R::numberOf(R::field(record, key), 0));
        summaries.emplace_back(++index, R::intOf(R::field(record, "stars")), R::intOf(R::field(record, "score")),
                               data);
    }
    m_onlineData->synchronizeData();
    if (callback) callback(summaries);
}

// The score belongs to the given book; the level is asked for without one.
void OfflineLogicFacade::getPlayerMaxScore(const std::string& book, MaxScoreCallback callback) {
    if (callback) callback(m_account->getPlayerMaxScore(book), m_account->getPlayerMaxLevel());
}

// ---- boosters ----

void OfflineLogicFacade::getPlayerPowerups(PowerupsCallback callback, LogicOptions options) {
    // Of the options only forceOnline is read here. The answer comes after the synchronisation
    // whether it succeeded or failed, and is then built from the account as it stands at that
    // moment.
    if (options.forceOnline) {
        Callback answer = [this, alive = m_lifetime.token(), callback] {
            if (alive) powerupsNow(callback);
        };
        m_onlineData->synchronizeData(answer, answer);
        return;
    }
    powerupsNow(callback);
}

// The keys here are the names under which the boosters are handed to the caller. The answer is
// given before the synchronisation is requested.
void OfflineLogicFacade::powerupsNow(const PowerupsCallback& callback) {
    Account& account = *m_account;
    const PlayerPowerupsVO powerups({{"hammer", account.hammerPowerup()},
                                     {"pavinaMachine", account.pavinaPowerup()},
                                     {"timePowerup", account.timePowerup()},
                                     {"movesPowerup", account.movesPowerup()}});
    if (callback) callback(powerups);
    m_onlineData->synchronizeData();
}

// Unknown keys are ignored. With a stock of 2 and a use count of 1, granting 3 gives a stock of 5
// and a count of -2.
void OfflineLogicFacade::addPowerups(const std::string& boosterKey, int32_t amount) {
    if (!Account::isPowerupKey(boosterKey)) return;
    // The server credits units granted here through the next synchronisation's negative use count; the stock and
    // its count change together or not at all.
    m_account->batch([&] {
        m_account->setPowerupStock(boosterKey, m_account->powerupStock(boosterKey) + amount);
        m_account->setOfflinePowerupUse(boosterKey, m_account->offlinePowerupUse(boosterKey) - amount);
    });
}

// The amount is added to the stock and does not replace it. The callback runs even when the key is
// unknown and nothing was added.
void OfflineLogicFacade::setPlayerPowerups(const std::string& boosterKey, int32_t amount, Callback callback) {
    addPowerups(boosterKey, amount);
    if (callback) callback();
}

// Raises the use count that addPowerups lowers, so the two cancel out: a grant of 3 followed by
// one use leaves -2 to report. The answer is true in every case, also for an unknown key, which
// changes nothing.
void OfflineLogicFacade::consumePowerup(const std::string& boosterKey, BoolCallback callback) {
    if (Account::isPowerupKey(boosterKey)) {
        m_account->batch([&] {
            m_account->setOfflinePowerupUse(boosterKey, m_account->offlinePowerupUse(boosterKey) + 1);
            // The stock is held at zero or above.
            m_account->setPowerupStock(boosterKey, std::max(0, m_account->powerupStock(boosterKey) - 1));
        });
    }
    m_onlineData->synchronizeData();
    if (callback) callback(true);
}

// ---- sound and tutorials ----

void OfflineLogicFacade::getSoundData(SoundCallback callback) {
    if (callback) callback(m_account->musicState(), m_account->effectsState());
    m_onlineData->synchronizeData();
}

// Both settings are saved in one batch, so a stop between them cannot leave a new music state
// beside an old effects state.
void OfflineLogicFacade::setSoundData(const std::string& music, const std::string& effects, Callback) {
    m_account->batch([&] {
        m_account->setMusicState(music);
        m_account->setEffectsState(effects);
    });
    m_onlineData->synchronizeData();
}

void OfflineLogicFacade::getShownTutorials(TextsCallback callback) {
    if (callback) callback(m_account->getShownTutorials());
    m_onlineData->synchronizeData();
}

// The tutorial is stored before the callback runs, so a caller that reads the list again from
// there already finds it.
void OfflineLogicFacade::adviseTutorialShown(const std::string& tutorialId, Callback callback) {
    m_account->adviseTutorialShown(tutorialId);
    if (callback) callback();
    m_onlineData->synchronizeData();
}

// ---- achievements and streaks ----

void OfflineLogicFacade::getPlayerAchivements(const std::string& book, AchivementsCallback callback) {
    if (callback) callback(m_account->getPlayerAchivements(book));
}

// Local only: the progress is written and answered without asking for a synchronisation.
void OfflineLogicFacade::updatePlayerAchivements(const std::string& book, const std::string& id, int32_t progress,
                                                 bool done, Callback callback) {
    m_account->updatePlayerAchivement(book, id, progress, done);
    if (callback) callback();
}

void OfflineLogicFacade::removePlayerNewAchivements(const std::string& book, const std::string& id,
                                                    Callback callback) {
    m_account->removePlayerNewAchivements(book, id);
    if (callback) callback();
}

// addPowerups opens its own batch inside this one. Saving the removal and the reward together
// depends on the inner batch leaving the save to the outer one; keep that in mind when changing
// Account::batch. An unknown booster key still clears the achievement but grants nothing.
void OfflineLogicFacade::collectAchievement(const std::string& book, const std::string& id,
                                            const std::string& boosterKey, int32_t units, Callback callback) {
    m_account->batch([&] {
        m_account->removePlayerNewAchivements(book, id);
        addPowerups(boosterKey, units);
    });
    if (callback) callback();
}

// For callers that report a streak themselves; finishLevel updates it directly inside its own
// batch, so a win needs no call here.
void OfflineLogicFacade::updateLevelsWonInARow(const std::string& book, const std::string& country, int32_t level,
                                               Callback callback) {
    m_account->updateLevelsWonInARow(book, country, level);
    m_onlineData->synchronizeData();
    if (callback) callback();
}

// ---- books, puzzles and chests ----

void OfflineLogicFacade::getUnlockedBooks(ObjectCallback callback) {
    if (callback) callback(m_account->getUnlockedBooks());
}

// The book is stored locally first, then the callback is passed for both outcomes. It therefore
// means that the synchronisation has ended, not that the server has accepted the book.
void OfflineLogicFacade::setBookCompleted(const std::string& book, Callback callback) {
    m_account->setBookCompleted(book);
    m_onlineData->synchronizeData(callback, callback);
}

void OfflineLogicFacade::getBooksCompleted(TextsCallback callback) {
    if (callback) callback(m_account->getCompletedBooks());
}

void OfflineLogicFacade::getPuzzles(const std::string& book, ObjectCallback callback) {
    if (callback) callback(m_account->getPuzzles(book));
}

// Answers like setBookCompleted: the board is already in the account when the synchronisation
// starts, and the callback does not tell success from failure.
void OfflineLogicFacade::setPuzzleUpdate(const std::string& book, const std::string& puzzleId, int32_t rows,
                                         int32_t columns, int32_t enabled, const std::string& board,
                                         Callback callback) {
    m_account->setPuzzleUpdate(book, puzzleId, rows, columns, enabled, board);
    m_onlineData->synchronizeData(callback, callback);
}

void OfflineLogicFacade::getChestsData(const std::string& book, int32_t level, ChestsCallback callback) {
    if (callback) callback(m_account->getChestsData(book, level));
}

void OfflineLogicFacade::openChest(const std::string& book, int32_t level, int32_t chest, int32_t largestReward,
                                   RewardCallback callback) {
    // Kept outside the batch so that the callback runs after the write, with the reward already in
    // the stock.
    std::optional<TreasureRewardVO> reward;
    // The opened chest and its reward are one write: a chest marked open without its reward is lost for good.
    m_account->batch([&] {
        // No value comes back for a chest that gives nothing, and then no booster is added and the
        // caller is not answered.
        reward = m_account->openChest(book, level, chest, largestReward);
        if (reward) addPowerups(reward->awardedBoosterType(), reward->extraBoosterAmount());
    });
    if (!reward) return;
    if (callback) callback(*reward);
}

// ---- answered only by the server ----

void OfflineLogicFacade::getQuorCouponCodes(const std::string& book, ObjectCallback callback) {
    m_onlineData->passOn(form1("getQuorCouponCodes"),
                         [&](LogicFacade& w) { w.getQuorCouponCodes(book, std::move(callback)); });
}

void OfflineLogicFacade::consumeCoupon(const std::string& book, const std::string& coupon, TextCallback callback) {
    m_onlineData->passOn(form1("consumeCoupon"),
                         [&](LogicFacade& w) { w.consumeCoupon(book, coupon, std::move(callback)); });
}

// The error text names the operation through form1, while forceItem below uses form2. Keep each
// request's own form when editing, as the texts differ in their separator.
void OfflineLogicFacade::updateItem(const std::string& itemId, Callback callback) {
    m_onlineData->passOn(form1("updateItem"), [&](LogicFacade& w) { w.updateItem(itemId, std::move(callback)); });
}

void OfflineLogicFacade::forceItem(const std::string& itemId, const std::string& orderId, Callback callback) {
    m_onlineData->passOn(form2("forceItem"), [&](LogicFacade& w) { w.forceItem(itemId, orderId, std::move(callback)); });
}

void OfflineLogicFacade::getShopItems(const std::string& shopType, const std::string& platform,
                                      ShopItemsCallback callback) {
    m_onlineData->passOn(FORM3, [&](LogicFacade& w) { w.getShopItems(shopType, platform, std::move(callback)); });
}

void OfflineLogicFacade::specialOffer(BoolCallback callback) {
    m_onlineData->passOn(FORM3, [&](LogicFacade& w) { w.specialOffer(std::move(callback)); });
}

void OfflineLogicFacade::whaleOffer(BoolCallback callback) {
    m_onlineData->passOn(FORM3, [&](LogicFacade& w) { w.whaleOffer(std::move(callback)); });
}

void OfflineLogicFacade::limitedTimeOffer(OfferCallback callback) {
    m_onlineData->passOn(FORM3, [&](LogicFacade& w) { w.limitedTimeOffer(std::move(callback)); });
}

// The facade keeps no list of listeners; they go straight to the worker of the moment. The same is
// true of the three methods below.
void OfflineLogicFacade::addUpdateItemSecondaryHandler(SecondaryHandler listener) {
    m_onlineData->whileConnected([&](LogicFacade& w) { w.addUpdateItemSecondaryHandler(listener); });
}

void OfflineLogicFacade::removeUpdateItemSecondaryHandler(SecondaryHandler listener) {
    m_onlineData->whileConnected([&](LogicFacade& w) { w.removeUpdateItemSecondaryHandler(listener); });
}

void OfflineLogicFacade::addLevelPassedSecondaryHandler(SecondaryHandler listener) {
    m_onlineData->whileConnected([&](LogicFacade& w) { w.addLevelPassedSecondaryHandler(listener); });
}

void OfflineLogicFacade::removeLevelPassedSecondaryHandler(SecondaryHandler listener) {
    m_onlineData->whileConnected([&](LogicFacade& w) { w.removeLevelPassedSecondaryHandler(listener); });
}

void OfflineLogicFacade::requestLives(const FriendIds& friendIds, Callback callback) {
    m_onlineData->passOn(form1("requestLives"), [&](LogicFacade& w) { w.requestLives(friendIds, std::move(callback)); });
}

void OfflineLogicFacade::requestKeysGate(const FriendIds& friendIds, Callback callback) {
    m_onlineData->passOn(form1("requestKeysGate"),
                         [&](LogicFacade& w) { w.requestKeysGate(friendIds, std::move(callback)); });
}

void OfflineLogicFacade::requestPowerups(const std::string& book, Callback callback) {
    m_onlineData->passOn(form1("requestPowerups"), [&](LogicFacade& w) { w.requestPowerups(book, std::move(callback)); });
}

void OfflineLogicFacade::acceptLife(const std::string& messageData, Callback callback) {
    m_onlineData->passOn(form1("acceptLife"), [&](LogicFacade& w) { w.acceptLife(messageData, std::move(callback)); });
}

void OfflineLogicFacade::acceptPowerup(const std::string& messageData, Callback callback) {
    m_onlineData->passOn(form1("acceptPowerup"),
                         [&](LogicFacade& w) { w.acceptPowerup(messageData, std::move(callback)); });
}

void OfflineLogicFacade::acceptUnlockGate(const std::string& messageData, const std::string& book,
                                          int32_t currentLevel, UnlockGateCallback callback) {
    m_onlineData->passOn(form1("acceptUnlockGate"), [&](LogicFacade& w) {
        w.acceptUnlockGate(messageData, book, currentLevel, std::move(callback));
    });
}

void OfflineLogicFacade::getLeaderboard(const std::string& book, int32_t level, RankingCallback callback) {
    m_onlineData->passOn(form1("getLeaderboard"),
                         [&](LogicFacade& w) { w.getLeaderboard(book, level, std::move(callback)); });
}

// Takes no callback, yet without a connection it reports an error like the requests that do.
void OfflineLogicFacade::cancelLeaderboardRequest() {
    m_onlineData->passOn(form1("cancelLeaderboardRequest"), [](LogicFacade& w) { w.cancelLeaderboardRequest(); });
}

// Two separate answers are passed on: one for the platform's friends and one for the summaries.
// Both are moved, so neither may be used here after the call.
void OfflineLogicFacade::getFriendsProgress(const std::string& book, FriendsCallback onPlatformFriends,
                                            FriendSummariesCallback callback) {
    m_onlineData->passOn(form1("getFriendsProgress"), [&](LogicFacade& w) {
        w.getFriendsProgress(book, std::move(onPlatformFriends), std::move(callback));
    });
}

// Links the social account while connected; otherwise it synchronises first and then calls itself
// again. If the connection is lost in between, the second call simply takes the synchronising path
// once more. When the synchronisation fails, mergeFailed is told and the callback is not run. The
// id and callback are captured by value because the answers arrive after this method has returned.
void OfflineLogicFacade::mergeAccount(const std::string& socialId, Callback callback) {
    auto alive = m_lifetime.token();
    // The worker is used directly below, so connected() may only be true while there is one.
    if (connected()) {
        m_onlineData->worker()->mergeAccount(socialId, [this, alive, socialId, callback] {
            if (!alive) return;
            // Linked now: the map's reload below answers nobody, and the next log-in must not merge again.
            MobileFBPlatformFacade::storeMergedAccountId(socialId);
            // The token is tested again here because a second wait, for the synchronisation, lies
            // between the merge and the reload. Success and failure both lead to the reload, as
            // the accounts are already linked.
            Callback reload = [this, alive, callback] {
                if (alive) mergeReload(callback);
            };
            m_onlineData->synchronizeData(reload, reload);
        });
        return;
    }
    m_onlineData->synchronizeData(
        [this, alive, socialId, callback] {
            if (alive) mergeAccount(socialId, callback);
        },
        [] { LogicServices::i().mergeFailed(); });
}

// Finishes a merge either by the map's reload or by the callback, not by both.
void OfflineLogicFacade::mergeReload(const Callback& callback) {
    // The pre-map menu is shown in the map's display state before any map exists: its caller waits for the answer.
    if (LogicServices::i().hasMapScreen()) LogicServices::i().showMergeReload();
    else if (callback) callback();
}

void OfflineLogicFacade::giftToFriend(const std::string& recipientId, const std::string& coupon,
                                      const std::string& giftType, const std::string& giftSubtype,
                                      Callback callback) {
    m_onlineData->passOn(form1("giftToFriend"), [&](LogicFacade& w) {
        w.giftToFriend(recipientId, coupon, giftType, giftSubtype, std::move(callback));
    });
}

void OfflineLogicFacade::getGiftsCoupons(const std::string& giftType, const std::string& giftSubtype,
                                         const FriendIds& playerIds, ObjectCallback callback) {
    m_onlineData->passOn(form1("getGiftsCoupons"), [&](LogicFacade& w) {
        w.getGiftsCoupons(giftType, giftSubtype, playerIds, std::move(callback));
    });
}

// Like the other requests that use the bare text, its connection error does not tell the handler
// which operation failed.
void OfflineLogicFacade::sendHelp(const std::string& book, const FriendIds& friendIds, Callback callback) {
    m_onlineData->passOn(FORM3, [&](LogicFacade& w) { w.sendHelp(book, friendIds, std::move(callback)); });
}

void OfflineLogicFacade::getStuckedFriends(const std::string& book, ObjectCallback callback) {
    m_onlineData->passOn(FORM3, [&](LogicFacade& w) { w.getStuckedFriends(book, std::move(callback)); });
}

void OfflineLogicFacade::getCountryResidence(TextCallback callback) {
    m_onlineData->passOn(FORM3, [&](LogicFacade& w) { w.getCountryResidence(std::move(callback)); });
}

void OfflineLogicFacade::requestOpenGate(const std::string& book, int32_t gateId, Callback callback) {
    m_onlineData->passOn(form1("requestOpenGate"),
                         [&](LogicFacade& w) { w.requestOpenGate(book, gateId, std::move(callback)); });
}

void OfflineLogicFacade::requestCurrentGate(const std::string& book, int32_t gateId, CurrentGateCallback callback) {
    m_onlineData->passOn(FORM3, [&](LogicFacade& w) { w.requestCurrentGate(book, gateId, std::move(callback)); });
}

void OfflineLogicFacade::getPotentialKeyRequestees(const FriendIds& friendIds, TextsCallback callback) {
    m_onlineData->passOn(FORM3, [&](LogicFacade& w) { w.getPotentialKeyRequestees(friendIds, std::move(callback)); });
}

// The score goes only to the server: unlike finishLevel, nothing is written to the account and no
// life is given back here.
void OfflineLogicFacade::finishChallengeLevel(int32_t challengeNumber, int32_t level, int32_t score,
                                              Callback callback) {
    m_onlineData->passOn(form2("finishChallengeLevel"), [&](LogicFacade& w) {
        w.finishChallengeLevel(challengeNumber, level, score, std::move(callback));
    });
}

void OfflineLogicFacade::getChallengeData(ChallengeDataCallback callback) {
    m_onlineData->passOn(form2("getChallengeData"), [&](LogicFacade& w) { w.getChallengeData(std::move(callback)); });
}

void OfflineLogicFacade::getLeaderboardChallenge(bool finished, int32_t challengeNumber,
                                                 ChallengeRankingCallback callback) {
    m_onlineData->passOn(form2("getLeaderboardChallenge"), [&](LogicFacade& w) {
        w.getLeaderboardChallenge(finished, challengeNumber, std::move(callback));
    });
}

// Uses forward and gives no error text of its own, so a caller should not rely on an answer to go
// on.
void OfflineLogicFacade::isEligibleForInterstitial(const std::string& text, int32_t first, int32_t second,
                                                   BoolCallback callback) {
    m_onlineData->forward([&](LogicFacade& w) { w.isEligibleForInterstitial(text, first, second, std::move(callback)); });
}

void OfflineLogicFacade::emailSubscribe(const std::string& email, const std::string& firstName,
                                        const std::string& lastName, const std::string& gender,
                                        const std::string& platform, const std::string& birthday,
                                        BoolCallback callback) {
    m_onlineData->forward([&](LogicFacade& w) {
        w.emailSubscribe(email, firstName, lastName, gender, platform, birthday, std::move(callback));
    });
}

void OfflineLogicFacade::isEmailSubscribed(const std::string& email, BoolCallback callback) {
    m_onlineData->forward([&](LogicFacade& w) { w.isEmailSubscribed(email, std::move(callback)); });
}

// The caller supplies the lives and the minutes per life; they are not read from the account here,
// so pass values that regenerateLives has brought up to date.
void OfflineLogicFacade::scheduleLifeNotification(int32_t lives, int32_t minutesPerLife) {
    m_onlineData->forward([&](LogicFacade& w) { w.scheduleLifeNotification(lives, minutesPerLife); });
}

void OfflineLogicFacade::scheduleNoPlayedNotifications() {
    m_onlineData->forward([](LogicFacade& w) { w.scheduleNoPlayedNotifications(); });
}

} // namespace zarrow
