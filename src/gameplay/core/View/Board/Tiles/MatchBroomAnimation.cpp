/*
 * Turns a tile's grid position into pixels when queued and launches the broom on its first update.
 * The flight belongs to the decorations manager, so the tile's queue moves on while the broom is
 * still in the air.
 */
#include "gameplay/core/View/Board/Tiles/MatchBroomAnimation.h"

#include "foundation/SfxMgr.h"
#include "gameplay/core/View/Board/Decorations/DecorationsManager.h"
#include "gameplay/core/View/Board/Decorations/FlyingBroomDecoration.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"

namespace zarrow {

MatchBroomAnimation::MatchBroomAnimation(int32_t column, int32_t row, const GridPoint& direction, double distance,
                                         double duration)
    : m_x(BoardTilesManager::getPixelX(column)), m_y(BoardTilesManager::getPixelY(row)), m_direction(direction),
      m_distance(distance), m_duration(duration) {}

bool MatchBroomAnimation::update(double) {
    // The decoration and the sound are independent: either is skipped when its manager is absent.
    if (DecorationsManager* decorations = DecorationsManager::current())
        decorations->addDecoration(
            std::make_unique<FlyingBroomDecoration>(m_x, m_y, m_direction, m_distance, m_duration));
    if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("CorvessaBroom");
    return false;
}

} // namespace zarrow
