#pragma once

#include "gameplay/core/View/Board/Tiles/ObstacleClipAnimation.h"

namespace zarrow {

// The clip of a cage springing open.
class OpenCageAnimation : public ObstacleClipAnimation {
public:
    OpenCageAnimation(int32_t column, int32_t row);
};

} // namespace zarrow
