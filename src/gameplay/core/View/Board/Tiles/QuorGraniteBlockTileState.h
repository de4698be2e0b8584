#pragma once

#include "gameplay/core/View/Board/Tiles/PlacerType.h"
#include "gameplay/core/View/Board/Tiles/VisualTileState.h"

namespace zarrow {

// "quorGraniteBlock": A granite block on the bare rock floor.
class QuorGraniteBlockTileState : public VisualTileState {
public:
    QuorGraniteBlockTileState() : VisualTileState(PlacerType::ROCK, {PlacerType::QUOR_GRANITE_BLOCK}) {}
};

} // namespace zarrow
