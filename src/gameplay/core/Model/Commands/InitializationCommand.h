/*
 * Gathers a level's opening state in one command that is filled step by step and then read. The
 * constructor takes only stage and level; the rest comes through setters, and what is not set
 * keeps its default. Setters check nothing, so consistency between fields, such as dimension and
 * tiles, is up to the code that fills the record.
 */
#pragma once

#include "gameplay/core/Model/BoardLogic/Pipes/PipeBoardData.h"
#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/Model/Setup/TreasureChestData.h"
#include "gameplay/core/Model/Setup/Trigger.h"
#include "gameplay/core/Model/Setup/Waypoint.h"
#include "gameplay/core/util/GridPoint.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zarrow {

// Forward declarations are enough here, because the record holds these types only through raw or
// shared pointers.
class BoardPiece;
class BoardTile;
class LoseCondition;
class PremiumBooster;

// The level-start record: everything the controller and the view need to show the level's first state. Tiles,
// pieces and the lose condition are the live model objects.
class InitializationCommand : public ModelCommand {
public:
    static inline const std::string NAME = "InitializationCommand";

    InitializationCommand(int32_t stage, int32_t level) : ModelCommand(NAME), m_stage(stage), m_level(level) {}

    int32_t stage() const { return m_stage; }
    int32_t level() const { return m_level; }

    const std::string& mode() const { return m_mode; }
    const std::optional<std::string>& modeParameter() const { return m_modeParameter; }
    // Both parts are replaced together, so a parameter from an earlier mode cannot linger: passing
    // nullopt clears it.
    void setMode(std::string mode, std::optional<std::string> parameter) {
        m_mode = std::move(mode);
        m_modeParameter = std::move(parameter);
    }

    // The record does not own the tiles or the pieces below. They must outlive it, and a reader
    // sees their state at the time of reading, not at the time of filling.
    const std::vector<BoardTile*>& availableTiles() const { return m_availableTiles; }
    void setAvailableTiles(std::vector<BoardTile*> v) { m_availableTiles = std::move(v); }
    const std::vector<BoardPiece*>& pieces() const { return m_pieces; }
    void setPieces(std::vector<BoardPiece*> v) { m_pieces = std::move(v); }
    // The flow start as stored (editor units).
    const std::optional<GridPoint>& magic() const { return m_magic; }
    void setMagic(std::optional<GridPoint> v) { m_magic = v; }
    // x = columns, y = rows.
    const GridPoint& boardDimension() const { return m_boardDimension; }
    void setBoardDimension(GridPoint v) { m_boardDimension = v; }
    const std::vector<Waypoint>& waypoints() const { return m_waypoints; }
    void setWaypoints(std::vector<Waypoint> v) { m_waypoints = std::move(v); }
    // Each potion's id and top-left cell.
    const std::optional<std::vector<Waypoint>>& potions() const { return m_potions; }
    void setPotions(std::optional<std::vector<Waypoint>> v) { m_potions = std::move(v); }
    const std::optional<std::vector<PipeBoardData>>& pipes() const { return m_pipes; }
    void setPipes(std::optional<std::vector<PipeBoardData>> v) { m_pipes = std::move(v); }
    const std::optional<std::vector<TreasureChestData>>& treasureChests() const { return m_treasureChests; }
    void setTreasureChests(std::optional<std::vector<TreasureChestData>> v) { m_treasureChests = std::move(v); }
    const std::vector<Trigger>& triggers() const { return m_triggers; }
    void setTriggers(std::vector<Trigger> v) { m_triggers = std::move(v); }
    int32_t maxScore() const { return m_maxScore; }
    void setMaxScore(int32_t v) { m_maxScore = v; }
    const std::vector<int32_t>& starScores() const { return m_starScores; }
    void setStarScores(std::vector<int32_t> v) { m_starScores = std::move(v); }
    // Ownership is shared, so the condition lives at least as long as the record, and later
    // changes to it show through here. It is null until set.
    const std::shared_ptr<LoseCondition>& loseCondition() const { return m_loseCondition; }
    void setLoseCondition(std::shared_ptr<LoseCondition> v) { m_loseCondition = std::move(v); }
    // The wand-star cells, in placement order.
    const std::vector<GridPoint>& pavinaStars() const { return m_pavinaStars; }
    void setPavinaStars(std::vector<GridPoint> v) { m_pavinaStars = std::move(v); }
    // The level's three boosters, in slot order.
    const std::vector<std::shared_ptr<PremiumBooster>>& boosters() const { return m_boosters; }
    // The number of slots is not enforced; the list is empty until set, so check its size before
    // indexing.
    void setBoosters(std::vector<std::shared_ptr<PremiumBooster>> v) { m_boosters = std::move(v); }
    // The prize's top-left cell.
    const std::optional<GridPoint>& pricePosition() const { return m_pricePosition; }
    void setPricePosition(std::optional<GridPoint> v) { m_pricePosition = v; }

private:
    int32_t m_stage;
    int32_t m_level;
    // A level that sets no mode is a "magic" level without a parameter.
    std::string m_mode = "magic";
    std::optional<std::string> m_modeParameter;
    std::vector<BoardTile*> m_availableTiles;
    std::vector<BoardPiece*> m_pieces;
    std::optional<GridPoint> m_magic;
    // The braces give the point a defined starting value even if no dimension is ever set.
    GridPoint m_boardDimension{};
    std::vector<Waypoint> m_waypoints;
    std::optional<std::vector<Waypoint>> m_potions;
    std::optional<std::vector<PipeBoardData>> m_pipes;
    std::optional<std::vector<TreasureChestData>> m_treasureChests;
    std::vector<Trigger> m_triggers;
    int32_t m_maxScore = 0;
    std::vector<int32_t> m_starScores;
    std::shared_ptr<LoseCondition> m_loseCondition;
    std::vector<GridPoint> m_pavinaStars;
    std::vector<std::shared_ptr<PremiumBooster>> m_boosters;
    std::optional<GridPoint> m_pricePosition;
};

} // namespace zarrow
