#pragma once

#include "logic/concrete/pio/messages/SyncMessages.h"
#include "platform/object/ObjectValue.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zarrow::server {

// What the server keeps of one book of a player.
struct BookState {
    std::vector<sync::LevelRecord> levels;
    std::vector<sync::Region> regions;
    std::vector<std::string> newAchievements;
    std::vector<sync::StreakEntry> streak;
    std::vector<sync::Puzzle> puzzles;
    std::vector<sync::Gate> gates;
    int32_t levelsAvailable = 0;
    int32_t attempts = 0;
};

// One player's account on the server, and the rules that apply a synchronisation to it.
struct ServerAccount {
    static constexpr int32_t MAX_LIVES = 5;
    static constexpr int32_t LIFE_INTERVAL = 20;
    static constexpr int32_t STARS_PER_SHOT = 30;
    // The most units of one booster a single synchronisation may report as granted on the device (chest rewards,
    // gifts); a larger credit is refused.
    static constexpr int32_t MAX_GRANT = 50;
    static constexpr int32_t MAX_STOCK = 9999;

    std::string userId;
    int32_t created = 0;
    int32_t lives = MAX_LIVES;
    int32_t lifeInterval = LIFE_INTERVAL;
    std::string country = "XXX";
    int32_t hammer = 1;
    int32_t machine = 1;
    int32_t moves = 1;
    int32_t time = 1;
    bool synced = false;
    std::vector<std::string> completedBooks;
    std::vector<sync::UnlockedBook> unlockedBooks;
    std::map<std::string, BookState> books;
    // The last synchronisation applied and its answer, which a repeat of the same id gets again.
    std::string lastSyncId;
    std::optional<sync::SyncAck> lastAck;

    // The book's state, made with its gates and published levels on first use.
    BookState& book(const std::string& key, int32_t levelsAvailable);

    // Applies the request and returns the answer, or none when the request is refused (a book the server does
    // not know, a credit above MAX_GRANT, more levels than the book publishes). A repeated id is answered again
    // without applying it twice.
    std::optional<sync::SyncAck> applySync(const sync::SyncRequest& request, const std::map<std::string, int32_t>& books,
                                           std::string* why = nullptr);
    sync::StatsReply stats(const std::string& book, int32_t levelsAvailable);

    platform::ObjectValue toObject() const;
    static ServerAccount fromObject(const platform::ObjectValue& object);
};

// The books the server serves and the levels each publishes.
std::map<std::string, int32_t> defaultBooks();

} // namespace zarrow::server
