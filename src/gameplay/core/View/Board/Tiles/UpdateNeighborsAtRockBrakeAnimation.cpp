/*
 * Does all its work in a single update and returns false, so the tile drops it at once.
 */
#include "gameplay/core/View/Board/Tiles/UpdateNeighborsAtRockBrakeAnimation.h"

#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Board/Tiles/BreakRockAnimation.h"
#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"

namespace zarrow {

bool UpdateNeighborsAtRockBrakeAnimation::update(double) {
    m_tile.setTileVO(m_vo);
    const int32_t x = m_vo.xPosition(), y = m_vo.yPosition();
    m_tile.addConcurrentAnimation(std::make_unique<BreakRockAnimation>(x, y));
    // Positions without a tile view are skipped. resetTile only queues a redraw, so it waits
    // behind whatever the neighbour is already playing.
    if (BoardTilesManager* tiles = BoardTilesManager::current())
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx)
                if (dx != 0 || dy != 0)
                    if (VisualBoardTile* neighbour = tiles->getTileByPosition(x + dx, y + dy)) neighbour->resetTile();
    return false;
}

} // namespace zarrow
