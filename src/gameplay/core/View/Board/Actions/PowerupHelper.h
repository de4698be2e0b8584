#pragma once

#include <cstdint>
#include <vector>

namespace zarrow {

class BombMatchMember;
class JewelColor;
class PieceVO;
class SwipeMatchMember;

// The bomb actions: the area bomb's blast over its members, the line bomb's sweep by order, the colour bomb's effect.
class PowerupHelper {
public:
    static constexpr double AREA_WAIT = 0.25;
    static constexpr double SWEEP_PHASE = 0.1;

    static void executeBombMatch(const PieceVO& bomb, const std::vector<BombMatchMember>& members);
    static void executeSwipeMatch(const PieceVO& bomb, const std::vector<SwipeMatchMember>& members);
    static void executePavinaMatch(const PieceVO& bomb, const std::vector<int32_t>& pieceIds,
                                   const std::vector<int32_t>& tileIds, const JewelColor* color);
};

} // namespace zarrow
