/*
 * Looks for L shapes, a corner with two arms of two cells, one pattern per orientation.
 */
#include "gameplay/core/Model/Match/LBombMatcher.h"

#include "gameplay/core/Model/Match/MatchGroup.h"

namespace zarrow {

LBombMatcher::LBombMatcher()
    : m_patterns_L{PatternMatcher({{{0, 2}, {0, 1}, {-1, 0}, {-2, 0}}}),
                   PatternMatcher({{{0, 2}, {0, 1}, {1, 0}, {2, 0}}}),
                   PatternMatcher({{{0, -2}, {0, -1}, {1, 0}, {2, 0}}}),
                   PatternMatcher({{{0, -2}, {0, -1}, {-1, 0}, {-2, 0}}})} {}

bool LBombMatcher::getMatchPieces(MatchGroup& group, std::vector<BoardTile*>& result) {
    // A corner has at least two matching neighbours, so tiles with fewer are not tried; the best
    // connected come first.
    return checkPattern({&group.fourNeighborTiles(), &group.threeNeighborTiles(), &group.twoNeighborTiles()},
                        m_patterns_L, result);
}

} // namespace zarrow
