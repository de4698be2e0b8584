#pragma once

#include "gameplay/core/View/Board/Tiles/TileAnimation.h"
#include "gameplay/core/View/Board/Tiles/VisualTileAssets.h"

namespace zarrow {

class VisualBoardTile;

// Cross-fades a tile's art to what its current description draws: the new art is placed on the first update and
// fades in over the duration while the old fades out (or stays opaque without fadeOld); the old art is removed and
// disposed at the end.
class ReplaceAssetsAnimation : public TileAnimation {
public:
    ReplaceAssetsAnimation(VisualBoardTile& tile, double duration, bool fadeOld = true)
        : m_tile(tile), m_duration(duration), m_fadeOld(fadeOld) {}
    bool update(double dt) override;

private:
    VisualBoardTile& m_tile;
    double m_duration;
    bool m_fadeOld;
    bool m_started = false;
    double m_elapsed = 0;
    VisualTileAssets m_assets;
};

} // namespace zarrow
