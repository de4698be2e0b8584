#pragma once

#include "gameplay/core/util/BinaryChestData.h"
#include "gameplay/core/util/BinaryTileData.h"
#include "gameplay/core/util/BinaryTriggerData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zarrow {

class LevelFileInput;

// A decoded level file (".bel"): the board's size, rules and goal, the sparse tile, gem and obstacle grids, the
// camera's waypoints and triggers, the flow start, the prize, and the optional potions, chests and pipes.
//
// Decoding treats the bytes as untrusted: every count is checked against the data left and every cell and
// placement against the board (LevelFileValidator), so a bad file fails with a LevelFileError naming the field.
// Codes and names are kept as stored; they are judged when the board is set up.
//
// The setters build a level for LevelFileWriter (the level tool, test fixtures); the game only reads.
class BinaryLevelData {
public:
    enum class Grid { TILES, GEMS, OBSTACLES };

    // The smallest valid level: a 1 × 1 board with no grid records, one waypoint at the origin, the six colours,
    // a moves limit of 0, no boosters and the magic mode.
    BinaryLevelData();
    // Decodes a whole file; throws LevelFileError.
    explicit BinaryLevelData(std::span<const uint8_t> bytes);
    // Decodes from the input's position to its end; throws LevelFileError.
    explicit BinaryLevelData(LevelFileInput& input);

    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }
    int32_t rows() const { return m_rows; }
    int32_t columns() const { return m_columns; }
    const std::array<int32_t, 3>& mastery() const { return m_mastery; }
    const std::vector<std::string>& colors() const { return m_colors; }
    const std::string& loseCondition() const { return m_loseCondition; }
    int32_t loseWarning() const { return m_loseWarning; }
    int32_t loseLimit() const { return m_loseLimit; }
    int32_t maxScore() const { return m_maxScore; }
    const std::string& booster_1() const { return m_boosters[0]; }
    const std::string& booster_2() const { return m_boosters[1]; }
    const std::string& booster_3() const { return m_boosters[2]; }
    const std::string& normalMusic() const { return m_normalMusic; }
    const std::string& tenseMusic() const { return m_tenseMusic; }
    const std::string& mode() const { return m_mode; }
    const std::string& modeGoal() const { return m_modeGoal; }
    int32_t petSpawnInterval() const { return m_petSpawnInterval; }

    // The record stored for the cell (column x, row y), or null (also for a cell off the board).
    const BinaryTileData* getTileData(int32_t x, int32_t y) const { return record(Grid::TILES, x, y); }
    const BinaryTileData* getGemData(int32_t x, int32_t y) const { return record(Grid::GEMS, x, y); }
    const BinaryTileData* getObstacle(int32_t x, int32_t y) const { return record(Grid::OBSTACLES, x, y); }
    const BinaryTileData* record(Grid grid, int32_t x, int32_t y) const;

    const std::vector<BinaryTileData>& waypoints() const { return m_waypoints; }
    const std::vector<BinaryTriggerData>& triggers() const { return m_triggers; }
    const std::optional<BinaryTileData>& magic() const { return m_magic; }
    const std::optional<BinaryTileData>& prize() const { return m_prize; }
    const std::optional<std::vector<BinaryTileData>>& potions() const { return m_potions; }
    const std::optional<std::vector<BinaryChestData>>& treasureChests() const { return m_treasureChests; }
    const std::optional<std::vector<BinaryTileData>>& pipes() const { return m_pipes; }

    void setWidth(int32_t value) { m_width = value; }
    void setHeight(int32_t value) { m_height = value; }
    // Resizes the board and empties the three grids; throws LevelFileError for a side outside the allowed range.
    void setBoardSize(int32_t rows, int32_t columns);
    void setMastery(const std::array<int32_t, 3>& value) { m_mastery = value; }
    void setColors(std::vector<std::string> value) { m_colors = std::move(value); }
    void setLoseCondition(std::string value) { m_loseCondition = std::move(value); }
    void setLoseWarning(int32_t value) { m_loseWarning = value; }
    void setLoseLimit(int32_t value) { m_loseLimit = value; }
    void setMaxScore(int32_t value) { m_maxScore = value; }
    // Slot 1 to 3.
    void setBooster(int slot, std::string value);
    void setNormalMusic(std::string value) { m_normalMusic = std::move(value); }
    void setTenseMusic(std::string value) { m_tenseMusic = std::move(value); }
    void setMode(std::string value) { m_mode = std::move(value); }
    void setModeGoal(std::string value) { m_modeGoal = std::move(value); }
    void setPetSpawnInterval(int32_t value) { m_petSpawnInterval = value; }

    // Stores a code for a cell, or clears the cell with nullopt; throws std::out_of_range off the board.
    void setRecord(Grid grid, int32_t x, int32_t y, std::optional<int32_t> code);
    void setTileData(int32_t x, int32_t y, int32_t code) { setRecord(Grid::TILES, x, y, code); }
    void setGemData(int32_t x, int32_t y, int32_t code) { setRecord(Grid::GEMS, x, y, code); }
    void setObstacle(int32_t x, int32_t y, int32_t code) { setRecord(Grid::OBSTACLES, x, y, code); }

    void setWaypoints(std::vector<BinaryTileData> value) { m_waypoints = std::move(value); }
    void setTriggers(std::vector<BinaryTriggerData> value) { m_triggers = std::move(value); }
    void setMagic(std::optional<BinaryTileData> value) { m_magic = std::move(value); }
    void setPrize(std::optional<BinaryTileData> value) { m_prize = std::move(value); }
    void setPotions(std::optional<std::vector<BinaryTileData>> value) { m_potions = std::move(value); }
    void setTreasureChests(std::optional<std::vector<BinaryChestData>> value) { m_treasureChests = std::move(value); }
    void setPipes(std::optional<std::vector<BinaryTileData>> value) { m_pipes = std::move(value); }

    // The name of a grid in messages and in the level source: "tiles", "gems", "obstacles".
    static const char* gridName(Grid grid);

    bool operator==(const BinaryLevelData&) const = default;

private:
    using Cells = std::vector<std::optional<BinaryTileData>>;

    void decode(LevelFileInput& input);
    void readGrid(LevelFileInput& input, Grid grid);
    Cells& cells(Grid grid) { return m_grids[static_cast<size_t>(grid)]; }
    const Cells& cells(Grid grid) const { return m_grids[static_cast<size_t>(grid)]; }

    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_rows = 1;
    int32_t m_columns = 1;
    std::array<int32_t, 3> m_mastery{};
    std::vector<std::string> m_colors;
    std::string m_loseCondition;
    int32_t m_loseWarning = 0;
    int32_t m_loseLimit = 0;
    int32_t m_maxScore = 0;
    std::array<std::string, 3> m_boosters;
    std::string m_normalMusic;
    std::string m_tenseMusic;
    std::string m_mode;
    std::string m_modeGoal;
    int32_t m_petSpawnInterval = 0;
    std::array<Cells, 3> m_grids;
    std::vector<BinaryTileData> m_waypoints;
    std::vector<BinaryTriggerData> m_triggers;
    std::optional<BinaryTileData> m_magic;
    std::optional<BinaryTileData> m_prize;
    std::optional<std::vector<BinaryTileData>> m_potions;
    std::optional<std::vector<BinaryChestData>> m_treasureChests;
    std::optional<std::vector<BinaryTileData>> m_pipes;
};

} // namespace zarrow
