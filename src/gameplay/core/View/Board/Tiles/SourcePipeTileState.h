#pragma once

#include "gameplay/core/View/Board/Tiles/PlacerType.h"
#include "gameplay/core/View/Board/Tiles/VisualTileState.h"

namespace zarrow {

// "sourcePipe": A source pipe's cell looks open; the pipe has its own view.
class SourcePipeTileState : public VisualTileState {
public:
    SourcePipeTileState() : VisualTileState(PlacerType::ROCK, {PlacerType::EMPTY}) {}
};

} // namespace zarrow
