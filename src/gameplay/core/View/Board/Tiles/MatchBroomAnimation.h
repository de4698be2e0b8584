#pragma once

#include "gameplay/core/View/Board/Tiles/TileAnimation.h"
#include "gameplay/core/util/GridPoint.h"

#include <cstdint>

namespace zarrow {

// At its turn: sends the broom flying from its tile over the board (a decoration) with its sound, and ends.
class MatchBroomAnimation : public TileAnimation {
public:
    MatchBroomAnimation(int32_t column, int32_t row, const GridPoint& direction, double distance, double duration);
    bool update(double dt) override;

private:
    double m_x, m_y;
    GridPoint m_direction;
    double m_distance, m_duration;
};

} // namespace zarrow
