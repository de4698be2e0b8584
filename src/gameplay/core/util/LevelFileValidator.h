#pragma once

#include "gameplay/core/util/LevelFileError.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarrow {

class BinaryLevelData;

// The rules a level file keeps, shared by the reader (which checks each field as it decodes) and the writer
// (which checks a whole level before it writes a byte), so that whatever the writer produces the reader accepts.
//
// Structure rules keep the decode and the board set-up inside their buffers: counts fit the data left, the board
// has a sane size, every grid and pipe record and every placed object lies on the board, and the camera has a
// waypoint to start on. They throw LevelFileError naming the field.
//
// Every number of the file also lies in the range play can use, so that no sum or product of play overflows (the
// bonus of the moves left, a chest's award added to a stock, a camera position in view pixels), and a music id is
// a name, never a path.
//
// Content rules (codes, names, goals, the potions of an elixir level, ...) are what the board set-up expects of a
// playable level; `contentProblems` lists the breaches for the level tool, without throwing.
class LevelFileValidator {
public:
    // A side of more than this many cells does not fit the pipe puzzle's grid.
    static constexpr int32_t MAX_BOARD_SIDE = 200;
    static constexpr int32_t EDITOR_UNITS_PER_CELL = 8;
    static constexpr int32_t PRIZE_SIZE = 4;
    static constexpr int32_t POTION_SIZE = 2;
    static constexpr int32_t MAX_POTIONS = 5;
    static constexpr int32_t MAX_PETS = 5;

    // The ranges of the numbers, each from 0 unless said otherwise.
    // width and height: kept in the file, unused by play.
    static constexpr int32_t MAX_EXTENT = 100'000;
    // mastery and maxScore.
    static constexpr int32_t MAX_SCORE = 100'000'000;
    // loseLimit and loseWarning, in moves or seconds; petSpawnInterval, in moves.
    static constexpr int32_t MAX_LOSE_LIMIT = 10'000;
    // Camera waypoints and trigger areas may reach past the board: positions from -MAX_POSITION, sizes from 0,
    // both to MAX_POSITION editor units.
    static constexpr int32_t MAX_POSITION = 2 * MAX_BOARD_SIDE * EDITOR_UNITS_PER_CELL;
    // The ids of waypoints, triggers, the flow start, the prize, potions and chests.
    static constexpr int32_t MAX_ID = 1'000'000;
    // The most boosters one chest awards.
    static constexpr int32_t MAX_CHEST_REWARD = 100;
    // A music id: letters, digits, '_' and '-', at most this long; empty plays the default music.
    static constexpr size_t MAX_MUSIC_ID = 64;

    // A text of the file as messages show it: in double quotes, with control bytes, quotes and backslashes
    // escaped, and cut after MAX_SHOWN bytes, so that an error never echoes a whole field back.
    static constexpr size_t MAX_SHOWN = 40;
    static std::string quote(std::string_view text);

    // The cell of a position in editor units, fraction dropped.
    static int32_t toCell(int32_t editorUnits) { return editorUnits / EDITOR_UNITS_PER_CELL; }

    static void checkBoardSide(const std::string& field, int32_t value);
    // A count of records of at least `minRecordSize` bytes each, with `bytesLeft` bytes of data after it.
    static void checkCount(const std::string& field, int32_t count, size_t minRecordSize, size_t bytesLeft);
    static void checkWaypointCount(const std::string& field, size_t count);
    // A record in cells: column x, row y.
    static void checkCell(const std::string& field, int32_t x, int32_t y, int32_t rows, int32_t columns);
    // An object of size × size cells whose top-left corner is given in editor units.
    static void checkPlacement(const std::string& field, int32_t x, int32_t y, int32_t size, int32_t rows,
                               int32_t columns);

    // A number of the file within [min, max].
    static void checkRange(const std::string& field, int32_t value, int32_t min, int32_t max);
    static void checkMusicId(const std::string& field, const std::string& id);

    // Every structure rule over a built level (the grids are on the board by construction); throws the first
    // breach.
    static void checkStructure(const BinaryLevelData& level);
    // Every breach of the structure rules, in file order; empty for a level the writer accepts.
    static std::vector<LevelFileError> structureProblems(const BinaryLevelData& level);
    // The content rules the level breaks, one message each; empty for a playable level.
    static std::vector<std::string> contentProblems(const BinaryLevelData& level);
};

} // namespace zarrow
