/*
 * Feeds the bubbleExplosion_ frames to ObstacleClipAnimation on obstaclesUnder, the bubble body's
 * layer; Layers::current() must not be null.
 */
#include "gameplay/core/View/Board/Tiles/PopBubbleAnimation.h"

#include "gameplay/core/View/Atlas.h"
#include "gameplay/core/View/Board/Layers.h"

namespace zarrow {

PopBubbleAnimation::PopBubbleAnimation(int32_t column, int32_t row)
    : ObstacleClipAnimation(column, row, {Atlas::GAMEPLAY, "bubbleExplosion_", 12, "ObstacleBubble"}, Layers::current()->obstaclesUnder()) {}

} // namespace zarrow
