#pragma once

#include "gameplay/core/Model/States/Tiles/BoardTileState.h"
#include "gameplay/core/util/TileType.h"

namespace zarrow {

// An open cell (the rock under it is broken).
class EmptyState : public BoardTileState {
public:
    EmptyState() : BoardTileState(TileType::EMPTY, TileStateKind::Empty, false, false, false) {}

protected:
    // For the states built on the open cell.
    EmptyState(const TileType& type, TileStateKind kind, bool hollow, bool obstacle, bool spawner)
        : BoardTileState(type, kind, hollow, obstacle, spawner) {}
};

} // namespace zarrow
