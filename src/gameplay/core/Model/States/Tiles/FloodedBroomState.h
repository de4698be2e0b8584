#pragma once

#include "gameplay/core/Model/States/Tiles/MagicState.h"
#include "gameplay/core/util/GridPoint.h"

namespace zarrow {

// A broom reached by the flow. Its match turns the cell magic and sweeps up to 9 cells in its direction, stripping
// every cell it processes down to an open cell.
class FloodedBroomState : public MagicState {
public:
    // How far the sweep reaches along its direction.
    static constexpr int32_t REACH = 9;

    // type is one of the four broom names of TileType.
    explicit FloodedBroomState(const TileType& type) : MagicState(type, TileStateKind::FloodedBroom, true, false, false) {}

    bool onMatch(TileList tiles, ModelCommandList& commands) override;
    // The unit step of a broom name; (0, 0) for any other name.
    static GridPoint directionOf(const TileType& type);
    // The broom TileType of a broom name, or null.
    static const TileType* broomType(const std::string& name);
};

} // namespace zarrow
