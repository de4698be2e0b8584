#pragma once

#include "gameplay/core/View/Board/Tiles/ObstacleClipAnimation.h"

namespace zarrow {

// The clip of a broken rock's crumble; the tile opens for the magic flow as it starts.
class BreakRockAnimation : public ObstacleClipAnimation {
public:
    BreakRockAnimation(int32_t column, int32_t row);

protected:
    void beforeStart() override;
};

} // namespace zarrow
