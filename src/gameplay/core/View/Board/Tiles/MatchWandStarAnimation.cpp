/*
 * Hands ObstacleClipAnimation the star's frames, rate and sound, and the obstacles layer, which
 * must exist by then.
 */
#include "gameplay/core/View/Board/Tiles/MatchWandStarAnimation.h"

#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/Layers.h"

namespace zarrow {

MatchWandStarAnimation::MatchWandStarAnimation(int32_t column, int32_t row)
    : ObstacleClipAnimation(column, row, {Atlas::OBSTACLES, "PavinaWandStarMatch_", 24, "ObstacleWand"}, Layers::current()->obstacles()) {}

} // namespace zarrow
