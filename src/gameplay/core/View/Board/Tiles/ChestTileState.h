#pragma once

#include "gameplay/core/View/Board/Tiles/PlacerType.h"
#include "gameplay/core/View/Board/Tiles/VisualTileState.h"

namespace zarrow {

// "treasure": A chest's cell looks open; the chest has its own view.
class ChestTileState : public VisualTileState {
public:
    ChestTileState() : VisualTileState(PlacerType::ROCK, {PlacerType::EMPTY}) {}
};

} // namespace zarrow
