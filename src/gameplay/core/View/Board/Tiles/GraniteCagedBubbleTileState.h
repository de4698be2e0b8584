#pragma once

#include "gameplay/core/View/Board/Tiles/PlacerType.h"
#include "gameplay/core/View/Board/Tiles/VisualTileState.h"

namespace zarrow {

// "graniteCagedBubble": Only the granite block shows until it breaks.
class GraniteCagedBubbleTileState : public VisualTileState {
public:
    GraniteCagedBubbleTileState() : VisualTileState(PlacerType::ROCK, {PlacerType::QUOR_GRANITE_BLOCK}) {}
};

} // namespace zarrow
