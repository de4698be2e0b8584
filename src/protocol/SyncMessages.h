#pragma once

#include "protocol/Fields.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zarrow {

// The records of the synchronisation exchange and of the stats reply, in the order the server code relies on.
// Their readers refuse negative stocks, lives, stars, scores and counts and a life interval of 0 or less, so that a
// reply is whole and sound before anything of it is applied.
namespace sync {

using protocol::flag;
using protocol::integer;
using protocol::list;
using protocol::nonNegative;
using protocol::number;
using protocol::text;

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
    static auto fields() {
        using R = LevelRecord;
        return std::tuple(integer(&R::stars, 0, MAX_STARS, "more than three stars"), nonNegative(&R::score),
                          protocol::array(&R::counters, protocol::Int{0}));
    }
};

struct Achievement {
    std::string id;
    int32_t progress = 0;
    bool done = false;
    bool operator==(const Achievement&) const = default;
    static auto fields() {
        using R = Achievement;
        return std::tuple(text(&R::id), nonNegative(&R::progress), flag(&R::done));
    }
};

struct Region {
    std::string name;
    std::vector<Achievement> achievements;
    bool operator==(const Region&) const = default;
    static auto fields() { return std::tuple(text(&Region::name), list(&Region::achievements, MAX_LIST)); }
};

struct StreakEntry {
    std::string country;
    // -1 stands for the entry that clears the list.
    int32_t level = 0;
    bool operator==(const StreakEntry&) const = default;
    static auto fields() {
        using R = StreakEntry;
        return std::tuple(text(&R::country), integer(&R::level, -1, INT32_MAX, "a streak level below -1"));
    }
};

struct Puzzle {
    std::string id;
    std::string data;
    bool operator==(const Puzzle&) const = default;
    static auto fields() { return std::tuple(text(&Puzzle::id), text(&Puzzle::data)); }
};

struct UnlockedBook {
    std::string name;
    bool unlocked = false;
    bool enabled = false;
    // The book's first level counted over the books before it.
    int32_t level = 0;
    bool operator==(const UnlockedBook&) const = default;
    static auto fields() {
        using R = UnlockedBook;
        return std::tuple(text(&R::name), flag(&R::unlocked), flag(&R::enabled), nonNegative(&R::level));
    }
};

struct Keyhole {
    bool visible = false;
    bool enabled = false;
    bool operator==(const Keyhole&) const = default;
    static auto fields() { return std::tuple(flag(&Keyhole::visible), flag(&Keyhole::enabled)); }
};

// One gate of a book: id, type, open, touchable, the first level behind it and three keyholes.
struct Gate {
    // The gate types as they travel.
    static constexpr int32_t FREE = 0;
    static constexpr int32_t SMALL = 1;
    static constexpr int32_t CHEAP = 2;
    static constexpr int32_t BIG = 3;
    // The first level behind each of a book's four default gates.
    static constexpr std::array<int32_t, 4> DEFAULT_LEVELS = {19, 37, 55, 73};

    int32_t id = 0;
    int32_t type = 0;
    bool open = false;
    bool touchable = false;
    int32_t firstLevelAfterGate = 0;
    std::array<Keyhole, 3> keyholes{};
    bool operator==(const Gate&) const = default;
    static auto fields() {
        using R = Gate;
        return std::tuple(integer(&R::id), integer(&R::type, FREE, BIG, "a gate type outside 0 to 3"), flag(&R::open),
                          flag(&R::touchable), nonNegative(&R::firstLevelAfterGate), protocol::array(&R::keyholes));
    }
};

// The client's "sync": the current book's whole state, the use since the last acknowledgement and, last, the id
// the acknowledgement must echo. Use counters may be negative (units granted on the device).
struct SyncRequest {
    static constexpr std::string_view TYPE = "sync";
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

    static auto fields() {
        using R = SyncRequest;
        return std::tuple(text(&R::version), text(&R::book), nonNegative(&R::lives), integer(&R::offlineLives),
                          integer(&R::lifeInterval), nonNegative(&R::attempts), integer(&R::hammerUsed),
                          integer(&R::machineUsed), integer(&R::timeUsed), integer(&R::movesUsed),
                          list(&R::levels, MAX_LEVELS), list(&R::regions, MAX_LIST), list(&R::newAchievements, MAX_LIST),
                          list(&R::streak, MAX_LIST), list(&R::completedBooks, MAX_LIST), list(&R::puzzles, MAX_LIST),
                          text(&R::syncId));
    }
    platform::GameMessage toMessage() const { return protocol::write(*this); }
    // Throws platform::MessageFormatError naming the field at fault.
    static SyncRequest read(const platform::GameMessage& message) { return protocol::read<SyncRequest>(message); }
    bool operator==(const SyncRequest&) const = default;
};

// The server's "syncAck"; stocks go hammer, machine, moves, time.
struct SyncAck {
    static constexpr std::string_view TYPE = "syncAck";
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

    static auto fields() {
        using R = SyncAck;
        return std::tuple(sync::flag(&R::flag), text(&R::book), nonNegative(&R::lives),
                          integer(&R::lifeInterval, 1, INT32_MAX, "a life interval of 0 or less"), text(&R::country),
                          nonNegative(&R::registerTime), nonNegative(&R::hammer), nonNegative(&R::machine),
                          nonNegative(&R::moves), nonNegative(&R::time), list(&R::levels, MAX_LEVELS),
                          nonNegative(&R::quorMinStars), nonNegative(&R::quorSpentStars), nonNegative(&R::quorShots),
                          sync::flag(&R::firstTime), list(&R::regions, MAX_LIST), list(&R::newAchievements, MAX_LIST),
                          list(&R::streak, MAX_LIST), nonNegative(&R::levelsAvailable), list(&R::gates, MAX_LIST),
                          list(&R::completedBooks, MAX_LIST), list(&R::unlockedBooks, MAX_LIST),
                          list(&R::puzzles, MAX_LIST), text(&R::syncId));
    }
    platform::GameMessage toMessage() const { return protocol::write(*this); }
    // Throws platform::MessageFormatError naming the field at fault.
    static SyncAck read(const platform::GameMessage& message) { return protocol::read<SyncAck>(message); }
    bool operator==(const SyncAck&) const = default;
};

// "getStatsAck": 15 fixed fields, then the gates block, which ends the message.
struct StatsReply {
    static constexpr std::string_view TYPE = "getStatsAck";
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

    static auto fields() {
        using R = StatsReply;
        return std::tuple(nonNegative(&R::currentLevel), text(&R::currentCountry), nonNegative(&R::stars),
                          nonNegative(&R::totalStars), nonNegative(&R::hearts), nonNegative(&R::nextLife),
                          integer(&R::freeLifeTime, 1, INT32_MAX, "a life time of 0 or less"),
                          nonNegative(&R::lastLevelPassed), nonNegative(&R::lastStarsObtained),
                          nonNegative(&R::quorShots), flag(&R::firstTime), nonNegative(&R::lastLevelPlayed),
                          nonNegative(&R::levelsAvailable), text(&R::countryResidence), number(&R::registerDate),
                          list(&R::gates, MAX_LIST));
    }
    platform::GameMessage toMessage() const { return protocol::write(*this); }
    static StatsReply read(const platform::GameMessage& message) { return protocol::read<StatsReply>(message); }
    bool operator==(const StatsReply&) const = default;
};

// The gates block: a count, then per gate id, type (0 to 3), open, touchable, first level after it and three
// keyholes of visible then enabled; read from wherever it stands in a message.
std::vector<Gate> readGates(platform::MessageReader& reader);

} // namespace sync
} // namespace zarrow
