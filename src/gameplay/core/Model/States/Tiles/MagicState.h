#pragma once

#include "gameplay/core/Model/States/Tiles/BoardTileState.h"
#include "gameplay/core/util/TileType.h"

namespace zarrow {

// An open cell that the magic flow has reached.
class MagicState : public BoardTileState {
public:
    MagicState() : BoardTileState(TileType::MAGIC, TileStateKind::Magic, false, false, false) {}

protected:
    // For the flooded states.
    MagicState(const TileType& type, TileStateKind kind, bool hollow, bool obstacle, bool spawner)
        : BoardTileState(type, kind, hollow, obstacle, spawner) {}
};

} // namespace zarrow
