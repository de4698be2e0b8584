#pragma once

#include "gameplay/core/View/Board/Tiles/ObstacleClipAnimation.h"

namespace zarrow {

// The clip of a bubble bursting.
class PopBubbleAnimation : public ObstacleClipAnimation {
public:
    PopBubbleAnimation(int32_t column, int32_t row);
};

} // namespace zarrow
