/*
 * Tests the pattern's four offsets around a centre and stops at the first cell that does not fit.
 * The shorter overload reads the board and frame, then forwards.
 */
#include "gameplay/core/Model/Match/PatternMatcher.h"

#include "foundation/Time.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/Match/MatchManager.h"

namespace zarrow {

bool PatternMatcher::evaluatePattern(const BoardTile& centre, std::array<BoardTile*, 4>& cells) const {
    return evaluatePattern(GameBoard::current(), Time::i().frameCount(), centre, cells);
}

bool PatternMatcher::evaluatePattern(GameBoard& board, int32_t frame, const BoardTile& centre,
                                     std::array<BoardTile*, 4>& cells) const {
    // The centre must hold a piece; its own validity is not tested here.
    const JewelColor* color = centre.piece()->color();
    for (size_t i = 0; i < m_pattern.size(); ++i) {
        BoardTile* tile =
            MatchManager::getValidTile(board, frame, centre.x() + m_pattern[i].x, centre.y() + m_pattern[i].y);
        if (!tile || tile->piece()->color() != color) return false;
        // Cells are written as they pass, so after a false result the array may be partly filled.
        cells[i] = tile;
    }
    return true;
}

} // namespace zarrow
