#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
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

    // Every structure rule over a built level (the grids are on the board by construction).
    static void checkStructure(const BinaryLevelData& level);
    // The content rules the level breaks, one message each; empty for a playable level.
    static std::vector<std::string> contentProblems(const BinaryLevelData& level);
};

} // namespace zarrow
