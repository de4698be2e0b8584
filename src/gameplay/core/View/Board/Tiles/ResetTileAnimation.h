#pragma once

#include "gameplay/core/View/Board/Tiles/TileAnimation.h"
#include "gameplay/core/util/TileVO.h"

namespace zarrow {

class VisualBoardTile;

// Gives the tile view a new description (and with it the visual state it names) at its turn; changes no image.
class ResetTileAnimation : public TileAnimation {
public:
    ResetTileAnimation(VisualBoardTile& tile, const TileVO& vo) : m_tile(tile), m_vo(vo.clone()) {}
    bool update(double dt) override;

private:
    VisualBoardTile& m_tile;
    TileVO m_vo;
};

} // namespace zarrow
