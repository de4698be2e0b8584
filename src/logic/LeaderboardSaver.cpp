/*
 * Keeps friends rankings in a local store per book, under the level number written in decimal.
 * Reads go through loadLeaderboard, which checks the shape of the stored value, and both ways of
 * saving end in write, which replaces the level's whole list. A ranking is requested from the
 * facade only when loading yields none, while updateMe merges one score into the list without
 * asking it.
 */
#include "logic/LeaderboardSaver.h"

#include "Zarrow.h"
#include "logic/FriendVO.h"
#include "logic/LogicFacade.h"
#include "platform/device/KeyValueStore.h"

#include <iostream>

namespace zarrow {

namespace {
// The pointer is borrowed from getLocal and must not be deleted. Null means the store could not be
// opened; that is already reported, so callers just stop.
platform::KeyValueStore* store(const std::string& book) {
    try {
        return &platform::KeyValueStore::getLocal(LeaderboardSaver::STORE_PREFIX + book);
    } catch (const std::exception& e) {
        std::cerr << "zarrow: leaderboard cache " << LeaderboardSaver::STORE_PREFIX << book << ": " << e.what() << "\n";
        return nullptr;
    }
}

void write(const std::string& book, int32_t level, const std::vector<FriendSummaryVO>& ranking) {
    platform::KeyValueStore* s = store(book);
    if (!s) return;
    platform::ObjectValue list = platform::ObjectValue::array();
    list.get_ref<platform::ObjectValue::array_t&>().reserve(ranking.size());
    for (const auto& entry : ranking) list.push_back(entry.toObject());
    const std::string key = std::to_string(level);
    // A failed flush below is only reported; the value set here is not taken back.
    s->set(key, std::move(list));
    try {
        // Only this level's field: the other levels' rankings are already on the device.
        s->flushField(key);
    } catch (const std::exception& e) {
        std::cerr << "zarrow: leaderboard cache " << s->name() << ": " << e.what() << "\n";
    }
}
} // namespace

std::optional<std::vector<FriendSummaryVO>> LeaderboardSaver::loadLeaderboard(const std::string& book, int32_t level) {
    platform::KeyValueStore* s = store(book);
    if (!s) return std::nullopt;
    const platform::ObjectValue& value = s->get(std::to_string(level));
    if (value.is_null()) return std::nullopt;
    std::vector<FriendSummaryVO> ranking;
    if (value.is_array()) {
        for (const auto& record : value) {
            if (!record.is_object()) {
                // Emptying the list makes the size check below fail: with three records and a bad
                // second one, 0 differs from 3, so no partial ranking is returned.
                ranking.clear();
                break;
            }
            ranking.push_back(FriendSummaryVO::fromObject(record));
        }
        // An empty array passes as well and gives an empty ranking, which is not the same as none.
        if (ranking.size() == value.size()) return ranking;
    }
    std::cerr << "zarrow: leaderboard cache " << s->name() << ": level " << level
              << ": not a list of ranking records; ignored\n";
    return std::nullopt;
}

void LeaderboardSaver::saveLeaderboard(const std::string& book, int32_t level,
                                       const std::vector<FriendSummaryVO>& ranking) {
    write(book, level, ranking);
}

void LeaderboardSaver::requestLeaderboard(int32_t level) {
    const std::string book = Zarrow::i().book();
    if (loadLeaderboard(book, level)) return;
    LogicFacade* facade = Zarrow::i().playerIO();
    if (!facade) return;
    // The book is captured by value because the answer may come after the current book has
    // changed.
    facade->getLeaderboard(book, level, [book, level](const std::vector<FriendSummaryVO>& ranking, int32_t) {
        saveLeaderboard(book, level, ranking);
    });
}

void LeaderboardSaver::updateMe(int32_t level, int32_t score, const FriendVO& me) {
    const std::string book = Zarrow::i().book();
    FriendSummaryVO mine(me.pictureUrl, me.name, score, level, me.id);
    std::vector<FriendSummaryVO> ranking;
    if (auto stored = loadLeaderboard(book, level)) {
        bool inserted = false;
        // One pass drops the player's old entry and inserts the new one, relying on the stored
        // list running from high to low. With 900, own 500 and 400 stored, a new 700 gives 900,
        // 700, 400. The strict comparison places the player behind others with an equal score.
        for (const auto& entry : *stored) {
            if (entry.id() == me.id) {
                // A better or equal stored score stays as it is.
                if (entry.score() >= score) return;
                continue;
            }
            if (!inserted && entry.score() < score) {
                ranking.push_back(mine);
                inserted = true;
            }
            ranking.push_back(entry);
        }
        // Nobody else scored lower, or the list was empty, so the player goes last.
        if (!inserted) ranking.push_back(mine);
    } else {
        ranking.push_back(mine);
    }
    write(book, level, ranking);
}

} // namespace zarrow
