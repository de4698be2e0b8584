/*
 * Checks level data against two sets of rules. The single checks throw a LevelFileError for one
 * field; structureProblems runs them over a whole level and collects what they throw, and
 * checkStructure turns the first entry back into an exception. contentProblems covers codes, names
 * and goals, and returns plain messages instead of throwing. Messages pass free text from the
 * level through quote, which bounds and escapes it.
 */
#include "gameplay/core/util/LevelFileValidator.h"

#include "gameplay/core/util/BinaryLevelData.h"
#include "gameplay/core/util/LevelFileError.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <span>
#include <string_view>

namespace zarrow {

namespace {

// Takes 64-bit values so that the int32 cells of checkCell and the int64 cells of checkPlacement
// both fit.
std::string cellText(int64_t x, int64_t y) {
    return "(column " + std::to_string(x) + ", row " + std::to_string(y) + ")";
}

std::string boardText(int32_t rows, int32_t columns) {
    return "the board of " + std::to_string(columns) + " columns and " + std::to_string(rows) + " rows";
}

bool contains(std::span<const std::string_view> names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF, which a plain char above 0x7F can become.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The goal text's leading integer, as the board set-up reads it; 0 when there is none.
int64_t leadingInteger(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // Marks where digits start, after an optional sign. At most 12 digits are taken, so the value
    // fits an int64 whatever the text's length: "12345678901234" gives 123456789012, still far
    // beyond the goal limits it is compared with.
    size_t digits = i;
    while (i < text.size() && i - digits < 12 && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    // A sign without digits counts as no number: "-" and "+x" give 0, while " 2 stars" gives 2.
    if (i == digits) return 0;
    return std::strtoll(text.substr(start, i - start).c_str(), nullptr, 10);
}

// Entries are lower case because the colour check lowers a name before looking it up. The booster,
// lose condition and mode names below are matched exactly, so "moves" is not accepted for "Moves".
constexpr std::array<std::string_view, 6> COLOR_NAMES = {"red", "yellow", "cyan", "green", "violet", "blue"};
constexpr std::array<std::string_view, 5> BOOSTER_NAMES = {"None", "Hammer", "Bubble Machine", "Extra Moves",
                                                           "Extra Time"};
constexpr std::array<std::string_view, 2> LOSE_CONDITIONS = {"Moves", "Time"};
constexpr std::array<std::string_view, 4> MODES = {"magic", "pets", "score", "elixir"};

// Largest code of each grid, in the order of BinaryLevelData::Grid.
constexpr std::array<int32_t, 3> MAX_GRID_CODE = {2, 6, 10};
// Indexed by the grid's enum value like MAX_GRID_CODE, so both arrays must change together with
// that enum.
constexpr std::array<std::string_view, 3> GRID_CODE_NAME = {"tile", "gem", "obstacle"};
// The same gem code that JewelColorFactory maps to JewelColor::PET.
constexpr int32_t PET_GEM = 6;
constexpr int32_t MAX_PIPE_CODE = 10;

} // namespace

std::string LevelFileValidator::quote(std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    // Counts bytes of the source text, not of the output, where one control byte takes four
    // characters. If a two-byte character fills bytes 39 and 40 counted from 0, the loop below
    // lowers 40 to 39 and the whole character is left out.
    size_t shown = std::min(text.size(), MAX_SHOWN);
    // Cut before a character, not inside one.
    while (shown < text.size() && shown > 0 && (static_cast<unsigned char>(text[shown]) & 0xC0) == 0x80) --shown;
    std::string out = "\"";
    // Read as unsigned, so UTF-8 bytes from 0x80 up are not negative. They fail the control byte
    // test and are copied as they are, and the index into HEX stays within 0 to 15.
    for (unsigned char c : text.substr(0, shown)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c == 0x7f) {
            // Two hex digits, high half first: byte 0x1F is shown as \x1f.
            out += "\\x";
            out += HEX[c >> 4];
            out += HEX[c & 15];
        } else {
            out += char(c);
        }
    }
    out += '"';
    // The total is the full length of the text, so a cut message still tells how long the field
    // was.
    if (shown < text.size()) out += "… (" + std::to_string(text.size()) + " bytes)";
    return out;
}

void LevelFileValidator::checkBoardSide(const std::string& field, int32_t value) {
    if (value < 1 || value > MAX_BOARD_SIDE) {
        throw LevelFileError(field, field + ": " + std::to_string(value) + " is outside 1 to " +
                                        std::to_string(MAX_BOARD_SIDE));
    }
}

void LevelFileValidator::checkCount(const std::string& field, int32_t count, size_t minRecordSize,
                                    size_t bytesLeft) {
    // Must come before the size test: converted to size_t, -1 would become a huge count and be
    // reported as too many records instead of as negative.
    if (count < 0) {
        throw LevelFileError(field, field + ": " + std::to_string(count) + " is negative");
    }
    // Dividing the bytes left avoids a product that could overflow. With 100 bytes left and
    // records of at least 12, the limit is 8, so a count of 9 fails. A minimum size of 0 skips the
    // test, which also avoids dividing by zero.
    if (minRecordSize > 0 && size_t(count) > bytesLeft / minRecordSize) {
        throw LevelFileError(field, field + ": " + std::to_string(count) + " records of at least " +
                                        std::to_string(minRecordSize) + " bytes do not fit the " +
                                        std::to_string(bytesLeft) + " bytes left");
    }
}

void LevelFileValidator::checkWaypointCount(const std::string& field, size_t count) {
    if (count == 0) {
        throw LevelFileError(field, field + ": a level needs at least one waypoint for the camera to start on");
    }
}

void LevelFileValidator::checkCell(const std::string& field, int32_t x, int32_t y, int32_t rows, int32_t columns) {
    // Valid cells run from 0 to one less than the side, so on a board of 10 columns x = 9 passes
    // and x = 10 fails.
    if (x < 0 || x >= columns || y < 0 || y >= rows) {
        throw LevelFileError(field, field + ": cell " + cellText(x, y) + " lies outside " + boardText(rows, columns));
    }
}

void LevelFileValidator::checkPlacement(const std::string& field, int32_t x, int32_t y, int32_t size,
                                        int32_t rows, int32_t columns) {
    int64_t column = toCell(x);
    int64_t row = toCell(y);
    // The far edge may touch the border but not cross it. For a size of 4 on 10 columns, x = 48
    // gives column 6 and 6 + 4 = 10 fits, while x = 56 gives column 7 and 11 does not. The 64-bit
    // sums cannot overflow.
    if (column < 0 || row < 0 || column + size > columns || row + size > rows) {
        std::string what = size == 1 ? "cell " + cellText(column, row)
                                     : "the " + std::to_string(size) + " × " + std::to_string(size) +
                                           " cells from " + cellText(column, row);
        // Gives both the cell and the raw editor position, since the file stores only the latter.
        throw LevelFileError(field, field + ": " + what + " at editor position (" + std::to_string(x) + ", " +
                                        std::to_string(y) + (size == 1 ? ") lies" : ") lie") + " outside " +
                                        boardText(rows, columns));
    }
}

void LevelFileValidator::checkRange(const std::string& field, int32_t value, int32_t min, int32_t max) {
    // Both ends belong to the range.
    if (value < min || value > max) {
        throw LevelFileError(field, field + ": " + std::to_string(value) + " is outside " + std::to_string(min) +
                                        " to " + std::to_string(max));
    }
}

void LevelFileValidator::checkMusicId(const std::string& field, const std::string& id) {
    // all_of is true for an empty id, so a level without its own music passes. Dots and slashes
    // are refused, which keeps an id from forming a path.
    const bool name = std::all_of(id.begin(), id.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
    if (!name) {
        throw LevelFileError(field, field + ": a music id is a name of letters, digits, '_' and '-', not " +
                                        quote(id));
    }
    // Tested after the characters, so by now size() counts single-byte characters and the message
    // can call them that.
    if (id.size() > MAX_MUSIC_ID) {
        throw LevelFileError(field, field + ": a music id has at most " + std::to_string(MAX_MUSIC_ID) +
                                        " characters, not " + std::to_string(id.size()));
    }
}

std::vector<LevelFileError> LevelFileValidator::structureProblems(const BinaryLevelData& level) {
    std::vector<LevelFileError> problems;
    // Each rule throws its breach; the rules after it still run.
    auto rule = [&problems](auto&& check) {
        try {
            check();
        } catch (const LevelFileError& error) {
            // Only LevelFileError becomes an entry; another exception, such as a failed
            // allocation, still leaves the function.
            problems.push_back(error);
        }
    };
    // These helpers run their check before they return, so capturing the arguments by reference is
    // enough.
    auto id = [&rule](const std::string& field, int32_t value) { rule([&] { checkRange(field, value, 0, MAX_ID); }); };
    auto position = [&rule](const std::string& field, int32_t value) {
        rule([&] { checkRange(field, value, -MAX_POSITION, MAX_POSITION); });
    };
    // Builds the field name of a list entry: "triggers", 2 and ".x" give "triggers[2].x".
    auto indexed = [](const char* list, size_t i, const char* part) {
        return std::string(list) + "[" + std::to_string(i) + "]" + part;
    };

    // Used below even when a side breaks its own rule. The placement checks only compare numbers,
    // so a bad side can do no more than add a breach for objects that do not fit it.
    const int32_t rows = level.rows();
    const int32_t columns = level.columns();
    rule([&] { checkRange("width", level.width(), 0, MAX_EXTENT); });
    rule([&] { checkRange("height", level.height(), 0, MAX_EXTENT); });
    rule([&] { checkBoardSide("rows", rows); });
    rule([&] { checkBoardSide("columns", columns); });
    for (size_t i = 0; i < level.mastery().size(); ++i) {
        rule([&] { checkRange(indexed("mastery", i, ""), level.mastery()[i], 0, MAX_SCORE); });
    }
    rule([&] { checkRange("loseWarning", level.loseWarning(), 0, MAX_LOSE_LIMIT); });
    rule([&] { checkRange("loseLimit", level.loseLimit(), 0, MAX_LOSE_LIMIT); });
    rule([&] { checkRange("maxScore", level.maxScore(), 0, MAX_SCORE); });
    rule([&] { checkMusicId("normalMusic", level.normalMusic()); });
    rule([&] { checkMusicId("tenseMusic", level.tenseMusic()); });
    rule([&] { checkRange("petSpawnInterval", level.petSpawnInterval(), 0, MAX_LOSE_LIMIT); });

    rule([&] { checkWaypointCount("waypoints count", level.waypoints().size()); });
    for (size_t i = 0; i < level.waypoints().size(); ++i) {
        const BinaryTileData& waypoint = level.waypoints()[i];
        id(indexed("waypoints", i, ".id"), waypoint.id());
        // A range check instead of a placement check, because a waypoint may lie off the board.
        position(indexed("waypoints", i, ".x"), waypoint.x());
        position(indexed("waypoints", i, ".y"), waypoint.y());
    }
    for (size_t i = 0; i < level.triggers().size(); ++i) {
        const BinaryTriggerData& trigger = level.triggers()[i];
        id(indexed("triggers", i, ".id"), trigger.id());
        position(indexed("triggers", i, ".x"), trigger.x());
        position(indexed("triggers", i, ".y"), trigger.y());
        // Sizes start at 0, unlike the positions above, which may be negative.
        rule([&] { checkRange(indexed("triggers", i, ".width"), trigger.width(), 0, MAX_POSITION); });
        rule([&] { checkRange(indexed("triggers", i, ".height"), trigger.height(), 0, MAX_POSITION); });
        id(indexed("triggers", i, ".waypoint"), trigger.waypoint());
    }
    // An absent optional section breaks no rule here; whether the mode needs it is a matter for
    // contentProblems.
    if (const auto& magic = level.magic()) {
        id("magic.id", magic->id());
        rule([&] { checkPlacement("magic", magic->x(), magic->y(), 1, rows, columns); });
    }
    if (const auto& prize = level.prize()) {
        id("prize.id", prize->id());
        // The position is the top-left corner, so the whole square of PRIZE_SIZE cells must fit,
        // not just that cell.
        rule([&] { checkPlacement("prize", prize->x(), prize->y(), PRIZE_SIZE, rows, columns); });
    }
    if (level.potions()) {
        for (size_t i = 0; i < level.potions()->size(); ++i) {
            const auto& potion = (*level.potions())[i];
            id(indexed("POTIONS", i, ".id"), potion.id());
            rule([&] {
                checkPlacement(indexed("POTIONS", i, ""), potion.x(), potion.y(), POTION_SIZE, rows, columns);
            });
        }
    }
    if (level.treasureChests()) {
        for (size_t i = 0; i < level.treasureChests()->size(); ++i) {
            const auto& chest = (*level.treasureChests())[i];
            id(indexed("CHESTS", i, ".id"), chest.id());
            rule([&] { checkPlacement(indexed("CHESTS", i, ""), chest.x(), chest.y(), 1, rows, columns); });
            rule([&] {
                checkRange(indexed("CHESTS", i, ".boosterRewardLimit"), chest.boosterRewardLimit(), 0,
                           MAX_CHEST_REWARD);
            });
        }
    }
    if (level.pipes()) {
        for (size_t i = 0; i < level.pipes()->size(); ++i) {
            const auto& pipe = (*level.pipes())[i];
            // Pipe records are already in cells, so they skip the conversion from editor units.
            // Their codes are tested in contentProblems.
            rule([&] { checkCell(indexed("PIPES", i, ""), pipe.x(), pipe.y(), rows, columns); });
        }
    }
    return problems;
}

void LevelFileValidator::checkStructure(const BinaryLevelData& level) {
    std::vector<LevelFileError> problems = structureProblems(level);
    // Entries stand in the order the rules ran, so the front is the first breach. Throwing copies
    // it, so it outlives the vector.
    if (!problems.empty()) throw problems.front();
}

std::vector<std::string> LevelFileValidator::contentProblems(const BinaryLevelData& level) {
    std::vector<std::string> problems;
    const std::string& mode = level.mode();

    for (auto grid : {BinaryLevelData::Grid::TILES, BinaryLevelData::Grid::GEMS, BinaryLevelData::Grid::OBSTACLES}) {
        // The enum value picks the limit and the code name of the grid, so TILES, GEMS and
        // OBSTACLES must be 0, 1 and 2.
        const auto g = static_cast<size_t>(grid);
        for (int32_t y = 0; y < level.rows(); ++y) {
            for (int32_t x = 0; x < level.columns(); ++x) {
                const BinaryTileData* record = level.record(grid, x, y);
                // A cell may have no record in a grid; that is not a problem.
                if (!record) continue;
                std::string where = std::string(BinaryLevelData::gridName(grid)) + ": cell " + cellText(x, y);
                if (record->id() < 0 || record->id() > MAX_GRID_CODE[g]) {
                    // An unknown code gets this message alone; the pet test runs only for codes in
                    // range.
                    problems.push_back(where + " has the unknown " + std::string(GRID_CODE_NAME[g]) + " code " +
                                       std::to_string(record->id()));
                } else if (grid == BinaryLevelData::Grid::GEMS && record->id() == PET_GEM && mode != "pets") {
                    problems.push_back(where + " holds a pet in a level whose mode is " + quote(mode));
                }
            }
        }
    }

    // One known name is enough, because setRandomColors skips the others. With none, its list
    // would be empty and getRandomColor would return null.
    bool knownColor = std::any_of(level.colors().begin(), level.colors().end(),
                                  [](const std::string& name) { return contains(COLOR_NAMES, lower(name)); });
    if (!knownColor) {
        problems.push_back("colors: none of the names is a piece colour (red, yellow, cyan, green, violet, blue)");
    }
    if (!contains(LOSE_CONDITIONS, level.loseCondition())) {
        problems.push_back("loseCondition: " + quote(level.loseCondition()) + " is neither \"Moves\" nor \"Time\"");
    }
    const std::array<const std::string*, 3> boosters = {&level.booster_1(), &level.booster_2(), &level.booster_3()};
    // Slots count from 0 but the fields from 1, so slot 0 is reported as booster_1.
    for (size_t slot = 0; slot < boosters.size(); ++slot) {
        if (!contains(BOOSTER_NAMES, *boosters[slot])) {
            problems.push_back("booster_" + std::to_string(slot + 1) + ": " + quote(*boosters[slot]) +
                               " is not a booster (None, Hammer, Bubble Machine, Extra Moves, Extra Time)");
        }
    }
    if (!contains(MODES, mode)) {
        problems.push_back("mode: " + quote(mode) + " is not a mode (magic, pets, score, elixir)");
    }
    // Parsed for every mode but tested only for score and pets. A goal without a number gives 0,
    // which a score level reports as outside 1 to 3.
    const int64_t goal = leadingInteger(level.modeGoal());
    if (mode == "score" && (goal < 1 || goal > 3)) {
        problems.push_back("modeGoal: a score level needs 1 to 3 stars, not " + quote(level.modeGoal()));
    }
    if (mode == "pets" && goal > MAX_PETS) {
        problems.push_back("modeGoal: a pets level rescues at most " + std::to_string(MAX_PETS) + " pets, not " +
                           quote(level.modeGoal()));
    }
    if (mode == "elixir") {
        // An absent section counts as no potions, so an elixir level without one is reported too.
        size_t potions = level.potions() ? level.potions()->size() : 0;
        if (potions < 1 || potions > size_t(MAX_POTIONS)) {
            problems.push_back("POTIONS: an elixir level needs 1 to " + std::to_string(MAX_POTIONS) +
                               " potions, not " + std::to_string(potions));
        }
    }
    if (level.pipes()) {
        for (size_t i = 0; i < level.pipes()->size(); ++i) {
            const auto& pipe = (*level.pipes())[i];
            std::string where = "PIPES[" + std::to_string(i) + "]: ";
            if (pipe.id() < 0 || pipe.id() > MAX_PIPE_CODE) {
                problems.push_back(where + "unknown pipe code " + std::to_string(pipe.id()));
            }
            // Looks only for a tile record in the pipe's cell. This test is separate from the code
            // test above, so one pipe can yield two messages.
            if (level.getTileData(pipe.x(), pipe.y())) {
                problems.push_back(where + "cell " + cellText(pipe.x(), pipe.y()) +
                                   " also has a tile record, which would strand a piece under the pipe");
            }
        }
    }
    return problems;
}

} // namespace zarrow
