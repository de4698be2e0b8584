#pragma once

#include "gameplay/core/View/Board/Tiles/PlacerType.h"
#include "gameplay/core/View/Board/Tiles/VisualTileState.h"

namespace zarrow {

// "cagedBubble": Ground, a cage, and a bubble whose sparkles lie above the cage.
class CagedBubbleTileState : public VisualTileState {
public:
    CagedBubbleTileState() : VisualTileState(PlacerType::ROCK, {PlacerType::GROUND, PlacerType::CAGE, PlacerType::BUBBLE}) {}
};

} // namespace zarrow
