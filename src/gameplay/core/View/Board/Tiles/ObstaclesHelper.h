#pragma once

#include "gameplay/core/util/GridPoint.h"
#include "gameplay/core/util/SwipeMatchMember.h"

#include <cstdint>
#include <vector>

namespace zarrow {

class TileVO;

// Queues what an obstacle's change shows on its tile: usually a wait for the match that caused it, the obstacle's
// clip with its sound, the tile's new state and a short cross-fade. The tile is the model's description after the
// change; the match piece id is -1 when no piece caused it.
class ObstaclesHelper {
public:
    // Delay per order step of a broom's sweep.
    static constexpr double SWEEP_PHASE_TIME = 0.075;

    // The rock's batch lock holds the pieces' later waves (the falls into the hole) until the break is shown.
    static void breakRock(const TileVO& tile, int32_t pieceId);
    static void bubbleTile(const TileVO& tile, bool success);
    static void popBubble(const TileVO& tile, int32_t pieceId);
    static void openCage(const TileVO& tile, int32_t pieceId);
    static void matchWandStar(const TileVO& tile, int32_t pieceId);
    static void breakMetalBlock(const TileVO& tile);
    static void breakGraniteBlock(const TileVO& tile, int32_t pieceId);
    static void forceBreakGraniteBlock(const TileVO& tile, int32_t pieceId);
    static void matchBroom(const GridPoint& direction, const TileVO& tile, const std::vector<SwipeMatchMember>& cells);
};

} // namespace zarrow
