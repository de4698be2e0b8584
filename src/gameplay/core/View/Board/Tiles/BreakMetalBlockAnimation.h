#pragma once

#include "gameplay/core/View/Board/Tiles/ObstacleClipAnimation.h"

namespace zarrow {

// The clip of a metal block breaking.
class BreakMetalBlockAnimation : public ObstacleClipAnimation {
public:
    BreakMetalBlockAnimation(int32_t column, int32_t row);
};

} // namespace zarrow
