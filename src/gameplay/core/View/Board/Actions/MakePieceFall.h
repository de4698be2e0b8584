#pragma once

#include "gameplay/core/util/GridPoint.h"

#include <cstdint>
#include <vector>

namespace zarrow {

// The fall of a piece along its path: one move per row of a vertical leg, one per sideways or diagonal leg.
class MakePieceFall {
public:
    static constexpr double DEFAULT_ROW_TIME = 0.125;
    static constexpr double DEFAULT_COMPLETION = 1;

    // fadeInRow -1: no fade; else the step that lands on that row fades the piece in.
    static void makePieceFall(int32_t pieceId, const std::vector<GridPoint>& path, int32_t fadeInRow = -1);
    static void init(double rowTime, double completion);
    static double rowTime();
    static double completion();
};

} // namespace zarrow
