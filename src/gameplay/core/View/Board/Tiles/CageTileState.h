#pragma once

#include "gameplay/core/View/Board/Tiles/PlacerType.h"
#include "gameplay/core/View/Board/Tiles/VisualTileState.h"

namespace zarrow {

// "cage": Ground with a cage over the piece.
class CageTileState : public VisualTileState {
public:
    CageTileState() : VisualTileState(PlacerType::ROCK, {PlacerType::GROUND, PlacerType::CAGE}) {}
};

} // namespace zarrow
