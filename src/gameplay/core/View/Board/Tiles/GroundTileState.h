#pragma once

#include "gameplay/core/View/Board/Tiles/PlacerType.h"
#include "gameplay/core/View/Board/Tiles/VisualTileState.h"

namespace zarrow {

// "ground": Raised ground that a match breaks.
class GroundTileState : public VisualTileState {
public:
    GroundTileState() : VisualTileState(PlacerType::ROCK, {PlacerType::GROUND}) {}
};

} // namespace zarrow
