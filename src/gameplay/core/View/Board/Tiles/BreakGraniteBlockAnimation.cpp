/*
 * Hands ObstacleClipAnimation the granite art, 24 frames a second, a sound and the obstacles
 * layer; the base class does the rest.
 */
#include "gameplay/core/View/Board/Tiles/BreakGraniteBlockAnimation.h"

#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/Layers.h"

namespace zarrow {

BreakGraniteBlockAnimation::BreakGraniteBlockAnimation(int32_t column, int32_t row)
    : ObstacleClipAnimation(column, row, {Atlas::OBSTACLES, "graniteBlocks_", 24, "ObstacleGranite"}, Layers::current()->obstacles()) {}

} // namespace zarrow
