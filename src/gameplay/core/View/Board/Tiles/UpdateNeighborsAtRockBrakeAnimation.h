#pragma once

#include "gameplay/core/View/Board/Tiles/TileAnimation.h"
#include "gameplay/core/util/TileVO.h"

namespace zarrow {

class VisualBoardTile;

// A rock's break at its turn: the tile takes its new description, the break clip (which opens the tile for the
// flow) starts next frame beside the tile's queue, and the eight neighbours draw their borders again.
class UpdateNeighborsAtRockBrakeAnimation : public TileAnimation {
public:
    UpdateNeighborsAtRockBrakeAnimation(VisualBoardTile& tile, const TileVO& vo) : m_tile(tile), m_vo(vo.clone()) {}
    bool update(double dt) override;

private:
    VisualBoardTile& m_tile;
    TileVO m_vo;
};

} // namespace zarrow
