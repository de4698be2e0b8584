#pragma once

#include "gameplay/core/Model/States/Tiles/BoardTileState.h"
#include "gameplay/core/util/TileType.h"

namespace zarrow {

// A metal block: only the hammer and a broom's sweep reach it; it breaks into rock.
class QuorMetalBlockState : public BoardTileState {
public:
    QuorMetalBlockState() : BoardTileState(TileType::QUOR_METAL_BLOCK, TileStateKind::QuorMetalBlock, true, true, true) {}
    bool onMatch(TileList tiles, ModelCommandList& commands) override;
};

} // namespace zarrow
