#pragma once

#include "gameplay/core/Model/States/Tiles/BoardTileState.h"
#include "gameplay/core/util/TileType.h"

namespace zarrow {

// Rock: a match breaks it into an open cell, also when its piece was locked.
class GroundState : public BoardTileState {
public:
    GroundState() : BoardTileState(TileType::GROUND, TileStateKind::Ground, false, false, false) {}
    bool onMatch(TileList tiles, ModelCommandList& commands) override;
};

} // namespace zarrow
