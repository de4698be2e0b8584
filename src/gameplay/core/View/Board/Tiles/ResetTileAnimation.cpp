/*
 * Hands over the stored description and ends in the same update, so art queued after it is drawn
 * from that description.
 */
#include "gameplay/core/View/Board/Tiles/ResetTileAnimation.h"

#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"

namespace zarrow {

bool ResetTileAnimation::update(double) {
    m_tile.setTileVO(m_vo);
    return false;
}

} // namespace zarrow
