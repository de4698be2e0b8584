#pragma once

#include "gameplay/core/View/Board/Tiles/ObstacleClipAnimation.h"

namespace zarrow {

// The clip of a granite block breaking.
class BreakGraniteBlockAnimation : public ObstacleClipAnimation {
public:
    BreakGraniteBlockAnimation(int32_t column, int32_t row);
};

} // namespace zarrow
