/*
 * Feeds the cage_ frames to ObstacleClipAnimation on the obstacles layer; Layers::current() is
 * dereferenced, so layers must exist first.
 */
#include "gameplay/core/View/Board/Tiles/OpenCageAnimation.h"

#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/Layers.h"

namespace zarrow {

OpenCageAnimation::OpenCageAnimation(int32_t column, int32_t row)
    : ObstacleClipAnimation(column, row, {Atlas::OBSTACLES, "cage_", 24, "ObstacleCage"}, Layers::current()->obstacles()) {}

} // namespace zarrow
