#pragma once

#include "gameplay/core/View/Board/Tiles/PlacerType.h"
#include "gameplay/core/View/Board/Tiles/VisualTileState.h"

namespace zarrow {

// "empty": An open cell: the border that neighbouring raised cells throw onto it.
class EmptyTileState : public VisualTileState {
public:
    EmptyTileState() : VisualTileState(PlacerType::ROCK, {PlacerType::EMPTY}) {}
};

} // namespace zarrow
