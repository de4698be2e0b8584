/*
 * Writes and reads the synchronisation records as flat runs of fields without names, so a field's
 * position alone tells what it is. Each toMessage() and its read() must therefore go through the
 * same fields in the same order, and a change to one needs the same change in the other. A list
 * travels as a count and then its entries, handled by a write and read pair that the records
 * share. The read() methods check the message type first, then take the fields in turn and refuse
 * the message at the first bad one.
 */
#include "logic/concrete/pio/messages/SyncMessages.h"

namespace zarrow::sync {

using platform::GameMessage;
using platform::MessageReader;

namespace {

// Counts travel as 32-bit ints. The writers apply no cap, so a list longer than MAX_LEVELS or
// MAX_LIST can be written but is refused on reading.
int32_t count(size_t n) { return static_cast<int32_t>(n); }

// The number of counters is not sent, since both sides take it from LEVEL_COUNTERS. One level
// therefore adds 1 + 2 + 16 = 19 fields: the count, stars and score, and the counters.
void writeLevels(GameMessage& m, const std::vector<LevelRecord>& levels) {
    m.add(count(levels.size()));
    for (const LevelRecord& level : levels) {
        m.add(level.stars).add(level.score);
        for (int32_t counter : level.counters) m.add(counter);
    }
}

std::vector<LevelRecord> readLevels(MessageReader& r) {
    // The first argument is the number of fields one entry needs, here 2 + 16 = 18, and the count
    // is held against the fields left. With 36 fields left a count of 2 can pass and 3 cannot, and
    // this is settled before the vector is sized.
    const size_t n = r.readCount(2 + LEVEL_COUNTERS, MAX_LEVELS);
    std::vector<LevelRecord> levels(n);
    for (LevelRecord& level : levels) {
        level.stars = r.readNonNegative();
        // readNonNegative() bounds only the low end, so the top is checked here: 3 passes, 4 is
        // refused.
        if (level.stars > MAX_STARS) r.fail("more than three stars");
        level.score = r.readNonNegative();
        for (int32_t& counter : level.counters) counter = r.readNonNegative();
    }
    return levels;
}

void writeRegions(GameMessage& m, const std::vector<Region>& regions) {
    m.add(count(regions.size()));
    for (const Region& region : regions) {
        m.add(region.name).add(count(region.achievements.size()));
        for (const Achievement& a : region.achievements) m.add(a.id).add(a.progress).add(a.done);
    }
}

std::vector<Region> readRegions(MessageReader& r) {
    // A region's size varies, so 2 is its least: the name and an achievement count of 0. The
    // achievements are counted again below, at 3 fields each.
    const size_t n = r.readCount(2, MAX_LIST);
    std::vector<Region> regions(n);
    for (Region& region : regions) {
        region.name = r.readText();
        region.achievements.resize(r.readCount(3, MAX_LIST));
        for (Achievement& a : region.achievements) {
            a.id = r.readText();
            a.progress = r.readNonNegative();
            a.done = r.readBool();
        }
    }
    return regions;
}

void writeTexts(GameMessage& m, const std::vector<std::string>& texts) {
    m.add(count(texts.size()));
    for (const std::string& text : texts) m.add(text);
}

std::vector<std::string> readTexts(MessageReader& r) {
    std::vector<std::string> texts(r.readCount(1, MAX_LIST));
    for (std::string& text : texts) text = r.readText();
    return texts;
}

void writeStreak(GameMessage& m, const std::vector<StreakEntry>& streak) {
    m.add(count(streak.size()));
    for (const StreakEntry& entry : streak) m.add(entry.country).add(entry.level);
}

std::vector<StreakEntry> readStreak(MessageReader& r) {
    std::vector<StreakEntry> streak(r.readCount(2, MAX_LIST));
    for (StreakEntry& entry : streak) {
        entry.country = r.readText();
        entry.level = r.readInt();
        // The bound is -1, not 0, so readInt() is used with its own check: -1 passes, -2 is
        // refused.
        if (entry.level < -1) r.fail("a streak level below -1");
    }
    return streak;
}

void writePuzzles(GameMessage& m, const std::vector<Puzzle>& puzzles) {
    m.add(count(puzzles.size()));
    for (const Puzzle& puzzle : puzzles) m.add(puzzle.id).add(puzzle.data);
}

std::vector<Puzzle> readPuzzles(MessageReader& r) {
    std::vector<Puzzle> puzzles(r.readCount(2, MAX_LIST));
    for (Puzzle& puzzle : puzzles) {
        puzzle.id = r.readText();
        puzzle.data = r.readText();
    }
    return puzzles;
}

// Fields carry no names, so a message of another type whose kinds happened to line up would
// otherwise be read as this one.
void expectType(const GameMessage& message, const char* type) {
    if (message.type() != type)
        throw platform::MessageFormatError("\"" + message.type() + "\" read as \"" + type + "\"");
}

// Leftover fields mean that writer and reader disagree on the layout, so the message is refused
// instead of being cut short. It must follow the last read of a record.
void expectEnd(const MessageReader& r) {
    if (!r.atEnd()) r.fail("fields after the end");
}

} // namespace

// These four open the file-local list readers to other code. Each starts at the reader's present
// position and leaves it just after the list; checking the message type and the end is up to the
// caller.
std::vector<Region> readRegionList(MessageReader& r) { return readRegions(r); }
std::vector<std::string> readTextList(MessageReader& r) { return readTexts(r); }
std::vector<StreakEntry> readStreakList(MessageReader& r) { return readStreak(r); }
std::vector<Puzzle> readPuzzleList(MessageReader& r) { return readPuzzles(r); }

std::vector<Gate> readGates(MessageReader& r) {
    // Five fields of the gate and three keyholes of two make 5 + 3 * 2 = 11. A change to the
    // keyhole array changes this number too.
    std::vector<Gate> gates(r.readCount(11, MAX_LIST));
    for (Gate& gate : gates) {
        gate.id = r.readInt();
        gate.type = r.readInt();
        // readInt() lets negative values through, so both ends are checked here.
        if (gate.type < 0 || gate.type > 3) {
            r.fail("a gate type outside 0 to 3");
        }
        gate.open = r.readBool();
        gate.touchable = r.readBool();
        gate.firstLevelAfterGate = r.readNonNegative();
        for (Keyhole& keyhole : gate.keyholes) {
            keyhole.visible = r.readBool();
            keyhole.enabled = r.readBool();
        }
    }
    return gates;
}

void writeGates(GameMessage& m, const std::vector<Gate>& gates) {
    m.add(count(gates.size()));
    for (const Gate& gate : gates) {
        m.add(gate.id).add(gate.type).add(gate.open).add(gate.touchable).add(gate.firstLevelAfterGate);
        for (const Keyhole& keyhole : gate.keyholes) m.add(keyhole.visible).add(keyhole.enabled);
    }
}

// With all six lists empty the message still has 17 fields: ten fixed ones, six counts of 0 and
// the id.
GameMessage SyncRequest::toMessage() const {
    GameMessage m("sync");
    m.add(version).add(book).add(lives).add(offlineLives).add(lifeInterval).add(attempts);
    m.add(hammerUsed).add(machineUsed).add(timeUsed).add(movesUsed);
    writeLevels(m, levels);
    writeRegions(m, regions);
    writeTexts(m, newAchievements);
    writeStreak(m, streak);
    writeTexts(m, completedBooks);
    writePuzzles(m, puzzles);
    m.add(syncId);
    return m;
}

SyncRequest SyncRequest::read(const GameMessage& message) {
    expectType(message, "sync");
    MessageReader r(message);
    SyncRequest s;
    s.version = r.readText();
    s.book = r.readText();
    s.lives = r.readNonNegative();
    // Unlike lives, this field and the interval after it are taken with any sign.
    s.offlineLives = r.readInt();
    s.lifeInterval = r.readInt();
    s.attempts = r.readNonNegative();
    s.hammerUsed = r.readInt();
    s.machineUsed = r.readInt();
    s.timeUsed = r.readInt();
    s.movesUsed = r.readInt();
    s.levels = readLevels(r);
    s.regions = readRegions(r);
    s.newAchievements = readTexts(r);
    s.streak = readStreak(r);
    s.completedBooks = readTexts(r);
    s.puzzles = readPuzzles(r);
    s.syncId = r.readText();
    expectEnd(r);
    return s;
}

GameMessage SyncAck::toMessage() const {
    GameMessage m("syncAck");
    m.add(flag).add(book).add(lives).add(lifeInterval).add(country).add(registerTime);
    m.add(hammer).add(machine).add(moves).add(time);
    writeLevels(m, levels);
    m.add(quorMinStars).add(quorSpentStars).add(quorShots).add(firstTime);
    writeRegions(m, regions);
    writeTexts(m, newAchievements);
    writeStreak(m, streak);
    m.add(levelsAvailable);
    writeGates(m, gates);
    writeTexts(m, completedBooks);
    // Written in place because no other record here carries this list. Its four fields per entry
    // must match the 4 given to readCount() in read().
    m.add(count(unlockedBooks.size()));
    for (const UnlockedBook& b : unlockedBooks) m.add(b.name).add(b.unlocked).add(b.enabled).add(b.level);
    writePuzzles(m, puzzles);
    m.add(syncId);
    return m;
}

SyncAck SyncAck::read(const GameMessage& message) {
    expectType(message, "syncAck");
    MessageReader r(message);
    SyncAck a;
    a.flag = r.readBool();
    a.book = r.readText();
    a.lives = r.readNonNegative();
    a.lifeInterval = r.readInt();
    // The acknowledgement's interval must be at least 1, a stricter rule than the one
    // SyncRequest::read() applies to its own.
    if (a.lifeInterval <= 0) {
        r.fail("a life interval of 0 or less");
    }
    a.country = r.readText();
    a.registerTime = r.readNonNegative();
    a.hammer = r.readNonNegative();
    a.machine = r.readNonNegative();
    a.moves = r.readNonNegative();
    a.time = r.readNonNegative();
    a.levels = readLevels(r);
    a.quorMinStars = r.readNonNegative();
    a.quorSpentStars = r.readNonNegative();
    a.quorShots = r.readNonNegative();
    a.firstTime = r.readBool();
    a.regions = readRegions(r);
    a.newAchievements = readTexts(r);
    a.streak = readStreak(r);
    a.levelsAvailable = r.readNonNegative();
    a.gates = readGates(r);
    a.completedBooks = readTexts(r);
    a.unlockedBooks.resize(r.readCount(4, MAX_LIST));
    for (UnlockedBook& b : a.unlockedBooks) {
        b.name = r.readText();
        b.unlocked = r.readBool();
        b.enabled = r.readBool();
        // The one field of the entry that may be negative.
        b.level = r.readInt();
    }
    a.puzzles = readPuzzles(r);
    a.syncId = r.readText();
    expectEnd(r);
    return a;
}

GameMessage StatsReply::toMessage() const {
    GameMessage m("getStatsAck");
    m.add(currentLevel).add(currentCountry).add(stars).add(totalStars).add(hearts).add(nextLife).add(freeLifeTime);
    m.add(lastLevelPassed).add(lastStarsObtained).add(quorShots).add(firstTime).add(lastLevelPlayed);
    // The date is a double and goes out through addNumber(), to be taken back by readNumber().
    m.add(levelsAvailable).add(countryResidence).addNumber(registerDate);
    writeGates(m, gates);
    return m;
}

StatsReply StatsReply::read(const GameMessage& message) {
    expectType(message, "getStatsAck");
    MessageReader r(message);
    StatsReply s;
    s.currentLevel = r.readNonNegative();
    s.currentCountry = r.readText();
    s.stars = r.readNonNegative();
    s.totalStars = r.readNonNegative();
    s.hearts = r.readNonNegative();
    s.nextLife = r.readNonNegative();
    s.freeLifeTime = r.readInt();
    // The record's own default of 0 is refused here, so whoever fills a reply must set this field
    // before sending it.
    if (s.freeLifeTime <= 0) {
        r.fail("a life time of 0 or less");
    }
    s.lastLevelPassed = r.readNonNegative();
    s.lastStarsObtained = r.readNonNegative();
    s.quorShots = r.readNonNegative();
    s.firstTime = r.readBool();
    s.lastLevelPlayed = r.readNonNegative();
    s.levelsAvailable = r.readNonNegative();
    s.countryResidence = r.readText();
    s.registerDate = r.readNumber();
    s.gates = readGates(r);
    // Nothing after the gates block is read.
    return s;
}

} // namespace zarrow::sync
