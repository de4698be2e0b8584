#pragma once

#include <cstdint>

namespace zarrow {

// The level intro of the pieces: every piece view waits a random group (5 to 9) of group delays, then fades in;
// "board.pieces.introduced" is fired once the last one is shown.
class BoardIntroduction {
public:
    static void introducePieces();
    // A piece is fully shown.
    static void onPieceIntroduced();
    static int32_t running();
};

} // namespace zarrow
