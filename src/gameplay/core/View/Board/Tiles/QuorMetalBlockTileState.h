#pragma once

#include "gameplay/core/View/Board/Tiles/PlacerType.h"
#include "gameplay/core/View/Board/Tiles/VisualTileState.h"

namespace zarrow {

// "quorMetalBlock": A metal block on the bare rock floor.
class QuorMetalBlockTileState : public VisualTileState {
public:
    QuorMetalBlockTileState() : VisualTileState(PlacerType::ROCK, {PlacerType::QUOR_METAL_BLOCK}) {}
};

} // namespace zarrow
