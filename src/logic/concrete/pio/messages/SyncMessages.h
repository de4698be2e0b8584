#pragma once

#include "platform/backend/GameMessage.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarrow {

// The records of the synchronisation exchange and of the stats reply, read and written by position in the order
// the server code relies on. Readers check every field's kind and every count against the fields left, and refuse
// negative stocks, lives, stars, scores and counts and a life interval of 0 or less, so that a reply is whole and
// sound before anything of it is applied.
namespace sync {

inline constexpr size_t LEVEL_COUNTERS = 16;
// Caps well above anything a book holds, so a hostile count cannot make a reader allocate without end.
inline constexpr size_t MAX_LEVELS = 2000;
inline constexpr size_t MAX_LIST = 5000;
inline constexpr int32_t MAX_STARS = 3;

struct LevelRecord {
    int32_t stars = 0;
    int32_t score = 0;
    std::array<int32_t, LEVEL_COUNTERS> counters{};
    bool operator==(const LevelRecord&) const = default;
};

struct Achievement {
    std::string id;
    int32_t progress = 0;
    bool done = false;
    bool operator==(const Achievement&) const = default;
};

struct Region {
    std::string name;
    std::vector<Achievement> achievements;
    bool operator==(const Region&) const = default;
};

struct StreakEntry {
    std::string country;
    int32_t level = 0;
    bool operator==(const StreakEntry&) const = default;
};

struct Puzzle {
    std::string id;
    std::string data;
    bool operator==(const Puzzle&) const = default;
};

struct UnlockedBook {
    std::string name;
    bool unlocked = false;
    bool enabled = false;
    int32_t level = 0;
    bool operator==(const UnlockedBook&) const = default;
};

struct Keyhole {
    bool visible = false;
    bool enabled = false;
    bool operator==(const Keyhole&) const = default;
};

struct Gate {
    int32_t id = 0;
    int32_t type = 0;
    bool open = false;
    bool touchable = false;
    int32_t firstLevelAfterGate = 0;
    std::array<Keyhole, 3> keyholes{};
    bool operator==(const Gate&) const = default;
};

// The client's "sync": the current book's whole state, the use since the last acknowledgement and, last, the id
// the acknowledgement must echo.
struct SyncRequest {
    std::string version;
    std::string book;
    int32_t lives = 0;
    int32_t offlineLives = 0;
    int32_t lifeInterval = 20;
    int32_t attempts = 0;
    int32_t hammerUsed = 0;
    int32_t machineUsed = 0;
    int32_t timeUsed = 0;
    int32_t movesUsed = 0;
    std::vector<LevelRecord> levels;
    std::vector<Region> regions;
    std::vector<std::string> newAchievements;
    std::vector<StreakEntry> streak;
    std::vector<std::string> completedBooks;
    std::vector<Puzzle> puzzles;
    std::string syncId;

    platform::GameMessage toMessage() const;
    // Throws platform::MessageFormatError. Use counters may be negative (units granted on the device).
    static SyncRequest read(const platform::GameMessage& message);
    bool operator==(const SyncRequest&) const = default;
};

// The server's "syncAck"; stocks go hammer, machine, moves, time.
struct SyncAck {
    bool flag = true;
    std::string book;
    int32_t lives = 0;
    int32_t lifeInterval = 20;
    std::string country;
    int32_t registerTime = 0;
    int32_t hammer = 0;
    int32_t machine = 0;
    int32_t moves = 0;
    int32_t time = 0;
    std::vector<LevelRecord> levels;
    int32_t quorMinStars = 30;
    int32_t quorSpentStars = 0;
    int32_t quorShots = 0;
    bool firstTime = false;
    std::vector<Region> regions;
    std::vector<std::string> newAchievements;
    std::vector<StreakEntry> streak;
    int32_t levelsAvailable = 0;
    std::vector<Gate> gates;
    std::vector<std::string> completedBooks;
    std::vector<UnlockedBook> unlockedBooks;
    std::vector<Puzzle> puzzles;
    std::string syncId;

    platform::GameMessage toMessage() const;
    // Throws platform::MessageFormatError naming the field at fault.
    static SyncAck read(const platform::GameMessage& message);
    bool operator==(const SyncAck&) const = default;
};

// "getStatsAck": 15 fixed fields, then the gates block.
struct StatsReply {
    int32_t currentLevel = 1;
    std::string currentCountry;
    int32_t stars = 0;
    int32_t totalStars = 0;
    int32_t hearts = 0;
    int32_t nextLife = 0;
    int32_t freeLifeTime = 0;
    int32_t lastLevelPassed = 0;
    int32_t lastStarsObtained = 0;
    int32_t quorShots = 0;
    bool firstTime = false;
    int32_t lastLevelPlayed = 0;
    int32_t levelsAvailable = 0;
    std::string countryResidence;
    double registerDate = 0;
    std::vector<Gate> gates;

    platform::GameMessage toMessage() const;
    static StatsReply read(const platform::GameMessage& message);
};

// The gates block: a count, then per gate id, type (0 to 3), open, touchable, first level after it and three
// keyholes of visible then enabled.
std::vector<Gate> readGates(platform::MessageReader& reader);
void writeGates(platform::GameMessage& message, const std::vector<Gate>& gates);
// The lists the replies share with the synchronisation: regions with their achievements, texts, the streak and
// the puzzles, each a count then its entries, checked as the synchronisation checks them.
std::vector<Region> readRegionList(platform::MessageReader& reader);
std::vector<std::string> readTextList(platform::MessageReader& reader);
std::vector<StreakEntry> readStreakList(platform::MessageReader& reader);
std::vector<Puzzle> readPuzzleList(platform::MessageReader& reader);

} // namespace sync
} // namespace zarrow
