#pragma once

#include "gameplay/core/util/GridPoint.h"

#include <array>
#include <cstdint>

namespace zarrow {

class BoardTile;
class GameBoard;

// One T or L pattern: four offsets from a centre cell, in a fixed order.
class PatternMatcher {
public:
    explicit PatternMatcher(std::array<GridPoint, 4> pattern) : m_pattern(pattern) {}

    // The four cells around the centre, when every one is a valid cell of the centre's colour.
    bool evaluatePattern(const BoardTile& centre, std::array<BoardTile*, 4>& cells) const;
    // As above, with the board and the frame count already read.
    bool evaluatePattern(GameBoard& board, int32_t frame, const BoardTile& centre, std::array<BoardTile*, 4>& cells) const;
    const std::array<GridPoint, 4>& pattern() const { return m_pattern; }

private:
    std::array<GridPoint, 4> m_pattern;
};

} // namespace zarrow
