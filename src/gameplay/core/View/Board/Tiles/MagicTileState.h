#pragma once

#include "gameplay/core/View/Board/Tiles/PlacerType.h"
#include "gameplay/core/View/Board/Tiles/VisualTileState.h"

namespace zarrow {

// "magic": A flooded cell: the looping magic clip under the open-cell border.
class MagicTileState : public VisualTileState {
public:
    MagicTileState() : VisualTileState(PlacerType::ROCK, {PlacerType::MAGIC, PlacerType::EMPTY}) {}
};

} // namespace zarrow
