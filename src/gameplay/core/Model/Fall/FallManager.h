#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/Model/Fall/FallTrajectory.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/util/Bounds.h"

#include <cstdint>
#include <optional>

namespace zarrow {

class BoardPiece;

// Gravity: pieces move down into free cells of the processing window, straight down and, in the sideways pass,
// diagonally. Every move draws one value of the seeded sequence.
class FallManager {
public:
    // Pets levels: passes run up to the board's top row instead of the window's.
    static inline bool petMode = false;

    static bool performFallVertical(ModelCommandList& commands);
    static bool performFallSideways(ModelCommandList& commands);
    // Moves the piece as far as the rule allows; the path, or nothing when it did not move.
    static std::optional<FallTrajectory> makePieceFall(BoardPiece& piece, bool straight, const Bounds& window);
    // As makePieceFall, adding the piece's cell and the cells it moves to (if any) to a path already begun.
    static void makePieceFall(BoardPiece& piece, bool straight, const Bounds& window, FallTrajectory& path);
    // The cell a piece arriving at (x, y) lands on: a free playable cell below any passable ones.
    static std::optional<GridPoint> populatePossiblePositions(int32_t x, int32_t y, const Bounds& window);
    static bool checkBounds(int32_t x, int32_t y, const Bounds& window);
    static bool checkBounds(const GameBoard& board, int32_t x, int32_t y, const Bounds& window) {
        const int32_t top = petMode ? 0 : window.minY();
        return x >= window.minX() && x < window.maxX() && y >= top && y < window.maxY() && board.inside(x, y);
    }

private:
    static bool performPass(ModelCommandList& commands, bool sideways);
};

} // namespace zarrow
