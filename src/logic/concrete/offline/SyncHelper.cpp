/*
 * Turns the account's offline state into a synchronisation request and merges the server's
 * acknowledgement back into it. Both halves hang on the pending record: writeSyncRequest stores
 * the request's id, its use counts and a copy of three lists, and handleSyncResponse measures
 * against that record what happened on the device since. The record is cleared together with the
 * merge, so a request without an accepted answer is repeated under the same id for the same book.
 * The helper functions convert between stored JSON and the sync types.
 */
#include "logic/concrete/offline/SyncHelper.h"

#include "Constants.h"
#include "foundation/StringUtil.h"
#include "logic/LevelSummaryVO.h"
#include "logic/LogicServices.h"
#include "logic/RecordValue.h"
#include "logic/concrete/offline/GatesSyncHelper.h"
#include "logic/concrete/offline/entities/Account.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <set>

namespace zarrow {

using platform::ObjectValue;
using R = RecordValue;

namespace {

const char* const COUNTERS[] = {"hammer", "pavinaMachine", "timePowerup", "movesPowerup"};

ObjectValue textsValue(const std::vector<std::string>& texts) {
    ObjectValue list = ObjectValue::array();
    for (const std::string& text : texts) list.push_back(text);
    return list;
}

// A value that is not an array reads as an empty list, here and in the similar readers below.
std::vector<std::string> textsOf(const ObjectValue& list) {
    std::vector<std::string> texts;
    if (list.is_array())
        for (const ObjectValue& text : list) texts.push_back(R::textOf(text));
    return texts;
}

std::vector<sync::StreakEntry> streakOf(const ObjectValue& list) {
    std::vector<sync::StreakEntry> streak;
    if (list.is_array())
        for (const ObjectValue& e : list) streak.push_back({R::textOf(R::field(e, "country")), R::intOf(R::field(e, "level"))});
    return streak;
}

ObjectValue streakValue(const std::vector<sync::StreakEntry>& streak) {
    ObjectValue list = ObjectValue::array();
    for (const auto& e : streak) list.push_back({{"country", e.country}, {"level", e.level}});
    return list;
}

std::vector<sync::Puzzle> puzzlesOf(const ObjectValue& list) {
    std::vector<sync::Puzzle> puzzles;
    if (list.is_array())
        for (const ObjectValue& p : list) puzzles.push_back({R::textOf(R::field(p, "id")), R::textOf(R::field(p, "data"))});
    return puzzles;
}

ObjectValue puzzlesValue(const std::vector<sync::Puzzle>& puzzles) {
    ObjectValue list = ObjectValue::array();
    for (const auto& p : puzzles) list.push_back({{"id", p.id}, {"data", p.data}});
    return list;
}

// Negative numbers become 0 before the merge takes its maxima. counters[k] belongs to the key at
// position k of LEVEL_DATA, and levelValue relies on the same pairing.
sync::LevelRecord levelOf(const ObjectValue& entry) {
    sync::LevelRecord level;
    level.stars = std::max(0, R::intOf(R::field(entry, "stars")));
    level.score = std::max(0, R::intOf(R::field(entry, "score")));
    const auto& keys = LevelSummaryVO::LEVEL_DATA();
    for (size_t k = 0; k < keys.size(); ++k) level.counters[k] = std::max(0, R::intOf(R::field(entry, keys[k])));
    return level;
}

// Builds the entry anew from these fields alone. A further field of a stored level would be lost
// in the merge unless levelOf and levelValue both carried it.
ObjectValue levelValue(const sync::LevelRecord& level) {
    ObjectValue entry = {{"stars", level.stars}, {"score", level.score}};
    const auto& keys = LevelSummaryVO::LEVEL_DATA();
    for (size_t k = 0; k < keys.size(); ++k) entry[keys[k]] = level.counters[k];
    return entry;
}

// An achievement is done only if the stored field is the boolean true; any other type reads as
// false. A region without an achievements array is kept, with none in it.
std::vector<sync::Region> regionsOf(const ObjectValue& groups) {
    std::vector<sync::Region> regions;
    if (!groups.is_array()) return regions;
    for (const ObjectValue& group : groups) {
        sync::Region region{R::textOf(R::field(group, "name")), {}};
        const ObjectValue& entries = R::field(group, "achievements");
        if (entries.is_array())
            for (const ObjectValue& a : entries)
                region.achievements.push_back({R::textOf(R::field(a, "type")), std::max(0, R::intOf(R::field(a, "progress"))),
                                               R::field(a, "done").is_boolean() && R::field(a, "done").get<bool>()});
        regions.push_back(std::move(region));
    }
    return regions;
}

// Per region, per achievement: the larger progress, done when either is; regions and achievements of both kept.
ObjectValue mergeRegions(const std::vector<sync::Region>& local, const std::vector<sync::Region>& remote) {
    // Starts from the device's list, so its order stays and regions known only to the server
    // follow at the end. Progress 3 and not done here against 5 and done there gives 5 and done.
    std::vector<sync::Region> merged = local;
    for (const sync::Region& r : remote) {
        auto region = std::find_if(merged.begin(), merged.end(), [&](const sync::Region& m) { return m.name == r.name; });
        if (region == merged.end()) {
            merged.push_back(r);
            continue;
        }
        // Ids are matched within their region only; the same id in another region is a separate
        // achievement.
        for (const sync::Achievement& a : r.achievements) {
            auto mine = std::find_if(region->achievements.begin(), region->achievements.end(),
                                     [&](const sync::Achievement& m) { return m.id == a.id; });
            if (mine == region->achievements.end()) {
                region->achievements.push_back(a);
            } else {
                mine->progress = std::max(mine->progress, a.progress);
                mine->done = mine->done || a.done;
            }
        }
    }
    ObjectValue groups = ObjectValue::array();
    for (const sync::Region& region : merged) {
        ObjectValue entries = ObjectValue::array();
        for (const sync::Achievement& a : region.achievements)
            entries.push_back({{"type", a.id}, {"progress", a.progress}, {"done", a.done}});
        groups.push_back({{"name", region.name}, {"achievements", std::move(entries)}});
    }
    return groups;
}

} // namespace

// True from writeSyncRequest until a merge; a rejected or absent answer leaves it true.
bool SyncHelper::pending() const { return !m_account.pendingSync().is_null(); }

// Levels, achievements, lists and attempts are read afresh at every call, even for a repeated
// request; only the id, lives and use counts may come from the pending record. That record is
// written before the request is returned, so the caller has nothing to send that the account has
// not noted.
sync::SyncRequest SyncHelper::writeSyncRequest() {
    Account& a = m_account;
    const std::string book = LogicServices::i().book();
    sync::SyncRequest request;
    a.batch([&] {
        request.version = Constants::VERSION;
        request.book = book;
        request.lifeInterval = a.timerNewLife();
        request.attempts = std::max(0, a.getCurrentLevelAttemps(book));
        for (const ObjectValue& entry : a.getLevels(book)) request.levels.push_back(levelOf(entry));
        request.regions = regionsOf(a.getAchievements(book));
        request.newAchievements = textsOf(a.getNewAchivements(book));
        request.streak = streakOf(a.getLevelsWonInARow(book));
        request.completedBooks = textsOf(a.completedBooks());
        request.puzzles = puzzlesOf(a.getPuzzles(book));

        const ObjectValue& pending = a.pendingSync();
        if (!pending.is_null() && R::textOf(R::field(pending, "book")) == book) {
            // The earlier request may have reached the server: its id and counts go again, unchanged.
            request.syncId = R::textOf(R::field(pending, "id"));
            request.lives = R::intOf(R::field(pending, "lives"));
            request.offlineLives = R::intOf(R::field(pending, "offlineLives"));
            // If the record says 2 and the counter now stands at 3, 2 goes out again; the third
            // use is carried over by handleSyncResponse.
            request.hammerUsed = R::intOf(R::field(pending, "hammer"));
            request.machineUsed = R::intOf(R::field(pending, "pavinaMachine"));
            request.timeUsed = R::intOf(R::field(pending, "timePowerup"));
            request.movesUsed = R::intOf(R::field(pending, "movesPowerup"));
        } else {
            // With nothing pending for this book, a new id goes with the counters as they stand
            // now.
            request.syncId = StringUtil::randomString();
            request.lives = std::max(0, a.lives());
            request.offlineLives = a.offlineLives();
            request.hammerUsed = a.offlineHammerPowerup();
            request.machineUsed = a.offlinePavinaPowerup();
            request.timeUsed = a.offlineTimePowerup();
            request.movesUsed = a.offlineMovesPowerup();
        }
        // Written on a repeat too: the lists may have changed since the earlier attempt, and the
        // merge must compare with what was sent last. handleSyncResponse reads these keys back, so
        // both places must change together.
        a.setPendingSync({{"id", request.syncId},
                          {"book", book},
                          {"lives", request.lives},
                          {"offlineLives", request.offlineLives},
                          {"hammer", request.hammerUsed},
                          {"pavinaMachine", request.machineUsed},
                          {"timePowerup", request.timeUsed},
                          {"movesPowerup", request.movesUsed},
                          {"newAchivements", textsValue(request.newAchievements)},
                          {"levelsWonInARow", streakValue(request.streak)},
                          {"puzzles", puzzlesValue(request.puzzles)}});
    });
    return request;
}

// A rejected acknowledgement leaves the account and the pending record as they were. A second copy
// of a merged one finds no pending record, or one with another id, and is dropped.
SyncHelper::Result SyncHelper::handleSyncResponse(const platform::GameMessage& message) {
    Result result;
    // A copy, because the merge compares with it while the account is being changed.
    const ObjectValue pending = m_account.pendingSync();
    if (pending.is_null()) return result;
    // The id is the last field; an acknowledgement of another request is dropped before anything is read.
    const auto* id = message.size() > 0 ? std::get_if<std::string>(&message.at(message.size() - 1)) : nullptr;
    if (!id || *id != R::textOf(R::field(pending, "id"))) return result;
    sync::SyncAck ack;
    try {
        // Read in full before the account is touched, so a faulty message cannot leave half a
        // merge.
        ack = sync::SyncAck::read(message);
    } catch (const platform::MessageFormatError& e) {
        std::cerr << "game server: faulty synchronisation answer rejected: " << e.what() << "\n";
        result.outcome = Outcome::Rejected;
        return result;
    }
    // The merge writes to the book the request was made for, which need not be the one open now.
    const std::string book = R::textOf(R::field(pending, "book"));
    if (ack.book != book) {
        std::cerr << "game server: synchronisation answer for another book rejected\n";
        result.outcome = Outcome::Rejected;
        return result;
    }

    Account& a = m_account;
    bool changedSince = false;
    // One batch, so lowering the counters and clearing the pending record go together. Apart, a
    // repeated merge would subtract twice: a counter already lowered from 3 to 1, less the
    // recorded 2, would give -1.
    a.batch([&] {
        // Lives and stocks: the server's, less what was used after the request; the counters keep that rest.
        const int32_t livesSince = a.offlineLives() - R::intOf(R::field(pending, "offlineLives"));
        // With an offline count of 2 in the record, 3 now and 4 lives from the server, livesSince
        // is 1: the account gets 3 lives and an offline count of 1, left for the next request.
        a.setLives(std::max(0, ack.lives - livesSince));
        a.setOfflineLives(livesSince);
        a.setTimerNewLife(ack.lifeInterval);
        a.setCountryResidence(ack.country);
        a.setRegisterDate(ack.registerTime);
        // Each key names both a field of the pending record and an offline use counter, so it must
        // match the spelling in writeSyncRequest.
        const std::pair<const char*, int32_t> stocks[] = {
            {"hammer", ack.hammer}, {"pavinaMachine", ack.machine}, {"movesPowerup", ack.moves}, {"timePowerup", ack.time}};
        for (const auto& [key, stock] : stocks) {
            // Counter 3, record 2 and server stock 10 give since 1, stock 9 and counter 1. With 2
            // uses since and a stock of 1, the stock stops at 0 but the counter keeps 2.
            const int32_t since = a.offlinePowerupUse(key) - R::intOf(R::field(pending, key));
            a.setPowerupStock(key, std::max(0, stock - since));
            a.setOfflinePowerupUse(key, since);
            // A use since the request still has to reach the server, so the outcome must ask for
            // another synchronisation.
            changedSince = changedSince || since != 0;
        }
        changedSince = changedSince || livesSince != 0;

        // Levels are matched by position, and each value takes its own maximum: 2 stars and 500
        // points here with 3 and 400 there give 3 and 500. Levels beyond the server's list stay as
        // they are; those beyond the device's are appended.
        ObjectValue levels = a.getLevels(book);
        for (size_t i = 0; i < ack.levels.size(); ++i) {
            const sync::LevelRecord& remote = ack.levels[i];
            if (i < levels.size()) {
                sync::LevelRecord local = levelOf(levels[i]);
                local.stars = std::max(local.stars, remote.stars);
                local.score = std::max(local.score, remote.score);
                for (size_t k = 0; k < local.counters.size(); ++k)
                    local.counters[k] = std::max(local.counters[k], remote.counters[k]);
                levels[i] = levelValue(local);
            } else {
                levels.push_back(levelValue(remote));
            }
        }
        a.setLevels(book, std::move(levels));

        a.setAchievements(book, mergeRegions(regionsOf(a.getAchievements(book)), ack.regions));

        // Lists are the device's: the server's form is taken only where nothing changed since the request.
        if (textsOf(a.getNewAchivements(book)) == textsOf(R::field(pending, "newAchivements"))) {
            std::vector<std::string> ids;
            for (const std::string& i : ack.newAchievements)
                if (!i.empty()) ids.push_back(i);
            a.setNewAchivements(book, textsValue(ids));
        } else {
            // The server has not seen the present list. With one id in the record and two in the
            // list, both stay and the next request carries them.
            changedSince = true;
        }
        // Both sides go through streakOf, so only what it reads can make the lists differ.
        if (streakOf(a.getLevelsWonInARow(book)) == streakOf(R::field(pending, "levelsWonInARow"))) {
            std::vector<sync::StreakEntry> streak;
            for (const auto& e : ack.streak)
                if (e.level != -1) streak.push_back(e);
            a.setLevelsWonInARow(book, streakValue(streak));
        } else {
            changedSince = true;
        }
        if (puzzlesOf(a.getPuzzles(book)) == puzzlesOf(R::field(pending, "puzzles"))) {
            // Replaces the whole list, so puzzles absent from the acknowledgement go; the
            // comparison above has shown that the device changed nothing since the request.
            a.setPuzzles(book, puzzlesValue(ack.puzzles));
        } else {
            changedSince = true;
        }

        // Level availability and gates come from the acknowledgement without a look at the pending
        // record, so they do not raise changedSince.
        a.setLevelsAvailable(book, ack.levelsAvailable);
        GatesSyncHelper::saveGatesData(a, book, ack.gates);

        // A union: a book completed on either side stays completed, and a key already in the list
        // is not added again.
        std::vector<std::string> completed = textsOf(a.completedBooks());
        for (const std::string& key : ack.completedBooks)
            if (std::find(completed.begin(), completed.end(), key) == completed.end()) completed.push_back(key);
        a.setCompletedBooks(textsValue(completed));
        // Unlike the completed books, this list is replaced whole by the server's.
        ObjectValue unlocked = ObjectValue::array();
        for (const auto& b : ack.unlockedBooks)
            unlocked.push_back({{"name", b.name}, {"unlocked", b.unlocked}, {"enabled", b.enabled}, {"level", b.level}});
        a.setUnlockedBooks(std::move(unlocked));
        // From here on the same acknowledgement would be dropped, and the next request gets a new
        // id.
        a.setPendingSync(nullptr);
    });

    // Set after the batch, so a merge is reported only when the batch ended without an exception.
    // MergedChangedSince makes OnlineData schedule another round.
    result.outcome = changedSince ? Outcome::MergedChangedSince : Outcome::Merged;
    result.quorMinStars = ack.quorMinStars;
    result.quorSpentStars = ack.quorSpentStars;
    result.quorShots = ack.quorShots;
    result.firstTime = ack.firstTime;
    return result;
}

} // namespace zarrow
