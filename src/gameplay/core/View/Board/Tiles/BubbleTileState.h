#pragma once

#include "gameplay/core/View/Board/Tiles/PlacerType.h"
#include "gameplay/core/View/Board/Tiles/VisualTileState.h"

namespace zarrow {

// "bubble": Ground with a bubble under the piece and sparkles above it.
class BubbleTileState : public VisualTileState {
public:
    BubbleTileState() : VisualTileState(PlacerType::ROCK, {PlacerType::GROUND, PlacerType::BUBBLE}) {}
};

} // namespace zarrow
