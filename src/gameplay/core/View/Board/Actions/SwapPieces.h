#pragma once

#include <cstdint>

namespace zarrow {

// The swap of two pieces on screen.
class SwapPieces {
public:
    static constexpr double DEFAULT_DURATION = 0.125;

    // Plays "GemSwap" and moves both piece views (each when it has one) over the swap duration; the flag is not used.
    static void performSwap(int32_t pieceA, int32_t aStartX, int32_t aStartY, int32_t aEndX, int32_t aEndY,
                            int32_t pieceB, int32_t bStartX, int32_t bStartY, int32_t bEndX, int32_t bEndY,
                            bool validSwap);
    static void init(double duration);
    static double duration();
};

} // namespace zarrow
