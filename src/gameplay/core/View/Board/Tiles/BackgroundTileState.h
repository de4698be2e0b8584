#pragma once

#include "gameplay/core/View/Board/Tiles/PlacerType.h"
#include "gameplay/core/View/Board/Tiles/VisualTileState.h"

namespace zarrow {

// A background cell: the frame the background throws around the playing area, no current images, no touch input.
class BackgroundTileState : public VisualTileState {
public:
    BackgroundTileState() : VisualTileState(PlacerType::BACKGROUND, {}) {}
    std::shared_ptr<platform::DisplayObject> initialTiles(const TileVO& tile, Images& statics) override;
    VisualTileAssets renewAssets(const TileVO& tile, const Images& current) override { return {current, current}; }
};

} // namespace zarrow
