#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/util/GridPoint.h"
#include "gameplay/core/util/SwipeMatchMember.h"
#include "gameplay/core/util/TileVO.h"

#include <vector>

namespace zarrow {

// A broom reached by the flow swept: its cell (now magic), the unit step of the sweep, and one member per match it
// applied along the way (its own cell first).
class BroomMatchCommand : public ModelCommand {
public:
    static inline const std::string NAME = "BroomMatchCommand";

    BroomMatchCommand(const TileVO& tile, GridPoint direction)
        : ModelCommand(NAME), m_tile(tile.clone()), m_direction(direction) {}

    const TileVO& tile() const { return m_tile; }
    const GridPoint& direction() const { return m_direction; }
    const std::vector<SwipeMatchMember>& swipedTiles() const { return m_swipedTiles; }
    void addSwipedTile(int32_t tileID, int32_t pieceID, int32_t order) { m_swipedTiles.emplace_back(tileID, pieceID, order); }

private:
    TileVO m_tile;
    GridPoint m_direction;
    std::vector<SwipeMatchMember> m_swipedTiles;
};

} // namespace zarrow
