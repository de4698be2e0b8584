#pragma once

#include "gameplay/core/View/Board/Tiles/PlacerType.h"
#include "gameplay/core/View/Board/Tiles/VisualTileState.h"

namespace zarrow {

// "prize": The prize's cell looks open; the prize has its own view.
class PrizeTileState : public VisualTileState {
public:
    PrizeTileState() : VisualTileState(PlacerType::ROCK, {PlacerType::EMPTY}) {}
};

} // namespace zarrow
