#pragma once

#include "gameplay/core/Model/States/Tiles/BoardTileState.h"
#include "gameplay/core/util/TileType.h"

namespace zarrow {

// A bubble: matched like an open cell, then it pops into rock.
class BubbleState : public BoardTileState {
public:
    BubbleState() : BoardTileState(TileType::BUBBLE, TileStateKind::Bubble, false, false, false) {}
    bool onMatch(TileList tiles, ModelCommandList& commands) override;
};

} // namespace zarrow
