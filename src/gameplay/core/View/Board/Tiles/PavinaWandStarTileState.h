#pragma once

#include "gameplay/core/View/Board/Tiles/PlacerType.h"
#include "gameplay/core/View/Board/Tiles/VisualTileState.h"

namespace zarrow {

// "pavinaWandStar": Ground with a wand star over the piece.
class PavinaWandStarTileState : public VisualTileState {
public:
    PavinaWandStarTileState() : VisualTileState(PlacerType::ROCK, {PlacerType::GROUND, PlacerType::PAVINA_WAND_STAR}) {}
};

} // namespace zarrow
