/*
 * Decodes a level from a stream of fields in one fixed order, or lets a level be built through
 * setters. Both reading constructors go through decode(), where the board's sides come early
 * because the grids are sized and their cells checked by them; counted lists, two flagged records
 * and tagged blocks follow. Each grid is a flat, row-by-row vector of optional records, and an
 * empty optional means that nothing is stored for the cell.
 */
#include "gameplay/core/util/BinaryLevelData.h"

#include "gameplay/core/util/LevelFileError.h"
#include "gameplay/core/util/LevelFileInput.h"
#include "gameplay/core/util/LevelFileValidator.h"

#include <stdexcept>

namespace zarrow {

namespace {

std::string indexed(const std::string& field, size_t index) {
    return field + "[" + std::to_string(index) + "]";
}

// Reads a tagged block's count and records; the count is checked against the data left before anything is kept.
template <typename Record>
std::vector<Record> readBlock(LevelFileInput& input, const std::string& tag) {
    const std::string countField = tag + " count";
    int32_t count = input.readInt(countField);
    LevelFileValidator::checkCount(countField, count, Record::SIZE, input.bytesLeft());
    std::vector<Record> records;
    records.reserve(size_t(count));
    // Each record's constructor advances the input, and the index goes into the field name, so the
    // third chest's limit is read as "CHESTS[2].boosterRewardLimit".
    for (int32_t i = 0; i < count; ++i) records.emplace_back(input, indexed(tag, size_t(i)));
    return records;
}

} // namespace

BinaryLevelData::BinaryLevelData()
    : m_colors{"red", "yellow", "cyan", "green", "violet", "blue"}, m_loseCondition("Moves"),
      m_boosters{"None", "None", "None"}, m_mode("magic"), m_modeGoal("1"), m_waypoints{BinaryTileData(0, 0, 0)} {
    // Gives each grid its one empty cell; without this the vectors would have no elements while
    // rows and columns are already 1, and record() would index past their end for (0, 0).
    setBoardSize(1, 1);
}

BinaryLevelData::BinaryLevelData(std::span<const uint8_t> bytes) {
    LevelFileInput input(bytes);
    decode(input);
}

BinaryLevelData::BinaryLevelData(LevelFileInput& input) {
    decode(input);
}

// Colours, waypoints and triggers are appended without clearing, so this relies on running once on
// a freshly constructed object, as both constructors do.
void BinaryLevelData::decode(LevelFileInput& input) {
    m_width = input.readInt("width");
    m_height = input.readInt("height");
    m_rows = input.readInt("rows");
    // The sides are checked before they size the grids, because a negative one cast to size_t
    // would become a huge length.
    LevelFileValidator::checkBoardSide("rows", m_rows);
    m_columns = input.readInt("columns");
    LevelFileValidator::checkBoardSide("columns", m_columns);
    for (size_t i = 0; i < m_mastery.size(); ++i) m_mastery[i] = input.readInt(indexed("mastery", i));

    int32_t colorCount = input.readInt("colors count");
    // A stored string takes at least the 2 bytes of its length prefix, so 10 bytes left can hold
    // no more than five colours.
    LevelFileValidator::checkCount("colors count", colorCount, 2, input.bytesLeft());
    m_colors.reserve(size_t(colorCount));
    for (int32_t i = 0; i < colorCount; ++i) m_colors.push_back(input.readString(indexed("colors", size_t(i))));

    m_loseCondition = input.readString("loseCondition");
    m_loseWarning = input.readInt("loseWarning");
    m_loseLimit = input.readInt("loseLimit");
    m_maxScore = input.readInt("maxScore");
    m_boosters[0] = input.readString("booster_1");
    m_boosters[1] = input.readString("booster_2");
    m_boosters[2] = input.readString("booster_3");
    m_normalMusic = input.readString("normalMusic");
    m_tenseMusic = input.readString("tenseMusic");
    m_mode = input.readString("mode");
    m_modeGoal = input.readString("modeGoal");
    m_petSpawnInterval = input.readInt("petSpawnInterval");

    // readGrid() writes by index, so the cells must exist first: 3 rows of 4 columns give 12 empty
    // ones per grid.
    for (auto& grid : m_grids) grid.assign(size_t(m_rows) * size_t(m_columns), std::nullopt);
    readGrid(input, Grid::TILES);
    readGrid(input, Grid::GEMS);
    readGrid(input, Grid::OBSTACLES);

    int32_t waypointCount = input.readInt("waypoints count");
    LevelFileValidator::checkCount("waypoints count", waypointCount, BinaryTileData::SIZE, input.bytesLeft());
    LevelFileValidator::checkWaypointCount("waypoints count", size_t(waypointCount));
    m_waypoints.reserve(size_t(waypointCount));
    for (int32_t i = 0; i < waypointCount; ++i) m_waypoints.emplace_back(input, indexed("waypoints", size_t(i)));

    int32_t triggerCount = input.readInt("triggers count");
    LevelFileValidator::checkCount("triggers count", triggerCount, BinaryTriggerData::MIN_SIZE, input.bytesLeft());
    m_triggers.reserve(size_t(triggerCount));
    for (int32_t i = 0; i < triggerCount; ++i) m_triggers.emplace_back(input, indexed("triggers", size_t(i)));

    // Each flag says whether a record follows; when it is false nothing more is read for it and
    // the optional stays empty.
    if (input.readBool("magic flag")) m_magic.emplace(input, "magic");
    if (input.readBool("prize flag")) m_prize.emplace(input, "prize");

    // The blocks may come in any order, and one that is absent leaves its optional without a
    // value, which differs from holding an empty list.
    while (!input.atEnd()) {
        std::string tag = input.readString("block tag");
        if (tag == "POTIONS") {
            m_potions = readBlock<BinaryTileData>(input, tag);
        } else if (tag == "CHESTS") {
            m_treasureChests = readBlock<BinaryChestData>(input, tag);
        } else if (tag == "PIPES") {
            m_pipes = readBlock<BinaryTileData>(input, tag);
        } else {
            // A block carries no byte length of its own, so the end of an unknown one cannot be
            // found and decoding has to stop.
            throw LevelFileError("block tag", "Unknown extra data " + tag);
        }
    }
    // The placed objects are checked once every block is in (a repeated block replaces the earlier one), by the
    // same rules the writer applies.
    LevelFileValidator::checkStructure(*this);
}

void BinaryLevelData::readGrid(LevelFileInput& input, Grid grid) {
    const std::string name = gridName(grid);
    const std::string countField = name + " count";
    int32_t count = input.readInt(countField);
    LevelFileValidator::checkCount(countField, count, BinaryTileData::SIZE, input.bytesLeft());
    Cells& target = cells(grid);
    for (int32_t i = 0; i < count; ++i) {
        const std::string field = indexed(name, size_t(i));
        BinaryTileData record(input, field);
        LevelFileValidator::checkCell(field, record.x(), record.y(), m_rows, m_columns);
        // On a board of 4 columns, cell (1, 2) is element 2 * 4 + 1 = 9. The cell check above
        // keeps this index inside the grid, and a later record for the same cell replaces the
        // earlier one.
        target[size_t(record.y()) * size_t(m_columns) + size_t(record.x())] = record;
    }
}

const BinaryTileData* BinaryLevelData::record(Grid grid, int32_t x, int32_t y) const {
    if (x < 0 || x >= m_columns || y < 0 || y >= m_rows) return nullptr;
    const auto& cell = cells(grid)[size_t(y) * size_t(m_columns) + size_t(x)];
    // The pointer leads into the grid itself, so it must not be kept across setBoardSize() or a
    // setRecord() that clears the cell.
    return cell ? &*cell : nullptr;
}

void BinaryLevelData::setBoardSize(int32_t rows, int32_t columns) {
    // Both sides are checked before any member changes, so a refused size leaves the old board and
    // its records intact.
    LevelFileValidator::checkBoardSide("rows", rows);
    LevelFileValidator::checkBoardSide("columns", columns);
    m_rows = rows;
    m_columns = columns;
    for (auto& grid : m_grids) grid.assign(size_t(rows) * size_t(columns), std::nullopt);
}

void BinaryLevelData::setBooster(int slot, std::string value) {
    if (slot < 1 || slot > 3) throw std::out_of_range("booster slot " + std::to_string(slot) + " is not 1 to 3");
    // Slots count from 1 and the array from 0: slot 3 is element 2.
    m_boosters[size_t(slot - 1)] = std::move(value);
}

void BinaryLevelData::setRecord(Grid grid, int32_t x, int32_t y, std::optional<int32_t> code) {
    if (x < 0 || x >= m_columns || y < 0 || y >= m_rows) {
        throw std::out_of_range(std::string(gridName(grid)) + ": cell (" + std::to_string(x) + ", " +
                                std::to_string(y) + ") is off the board");
    }
    auto& cell = cells(grid)[size_t(y) * size_t(m_columns) + size_t(x)];
    if (code) {
        // The record gets the coordinates of the cell it is stored in, so its own x and y agree
        // with its place in the grid.
        cell.emplace(*code, x, y);
    } else {
        cell.reset();
    }
}

const char* BinaryLevelData::gridName(Grid grid) {
    switch (grid) {
    case Grid::TILES: return "tiles";
    case Grid::GEMS: return "gems";
    case Grid::OBSTACLES: return "obstacles";
    }
    return "grid";
}

} // namespace zarrow
