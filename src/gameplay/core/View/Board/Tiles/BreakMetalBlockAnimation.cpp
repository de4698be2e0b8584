/*
 * Hands ObstacleClipAnimation the metal block's frames, rate, sound and layer; Layers::current()
 * is dereferenced unchecked, so the layers must exist first.
 */
#include "gameplay/core/View/Board/Tiles/BreakMetalBlockAnimation.h"

#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/Layers.h"

namespace zarrow {

BreakMetalBlockAnimation::BreakMetalBlockAnimation(int32_t column, int32_t row)
    : ObstacleClipAnimation(column, row, {Atlas::OBSTACLES, "metalBlock_", 24, "ObstacleMetal"}, Layers::current()->obstacles()) {}

} // namespace zarrow
