/*
 * Plays the crumble silently (null sound) on the ground tiles' layer through
 * ObstacleClipAnimation.
 */
#include "gameplay/core/View/Board/Tiles/BreakRockAnimation.h"

#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/IMagicFlow.h"
#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/Layers.h"

namespace zarrow {

BreakRockAnimation::BreakRockAnimation(int32_t column, int32_t row)
    : ObstacleClipAnimation(column, row, {Atlas::OBSTACLES, "tileBreak_", 24, nullptr}, Layers::current()->groundTiles()) {}

// The flow takes the row first, the reverse of the constructor's order; without a flow the clip
// still plays.
void BreakRockAnimation::beforeStart() {
    if (IMagicFlow* flow = GameResolver::flow()) flow->breakTile(row(), column());
}

} // namespace zarrow
