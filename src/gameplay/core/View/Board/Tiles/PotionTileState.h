#pragma once

#include "gameplay/core/View/Board/Tiles/PlacerType.h"
#include "gameplay/core/View/Board/Tiles/VisualTileState.h"

namespace zarrow {

// "potion": A potion's cell looks open; the potion has its own view.
class PotionTileState : public VisualTileState {
public:
    PotionTileState() : VisualTileState(PlacerType::ROCK, {PlacerType::EMPTY}) {}
};

} // namespace zarrow
