#pragma once

#include "gameplay/core/View/Board/Tiles/ObstacleClipAnimation.h"

namespace zarrow {

// The clip of a matched wand star.
class MatchWandStarAnimation : public ObstacleClipAnimation {
public:
    MatchWandStarAnimation(int32_t column, int32_t row);
};

} // namespace zarrow
