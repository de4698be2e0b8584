/*
 * Offers four T patterns, one for each direction of the stem, to the shared pattern check.
 */
#include "gameplay/core/Model/Match/TBombMatcher.h"

#include "gameplay/core/Model/Match/MatchGroup.h"

namespace zarrow {

TBombMatcher::TBombMatcher()
    : m_patterns_T{PatternMatcher({{{-2, 0}, {-1, 0}, {0, 1}, {0, -1}}}),
                   PatternMatcher({{{2, 0}, {1, 0}, {0, 1}, {0, -1}}}),
                   PatternMatcher({{{0, -2}, {0, -1}, {1, 0}, {-1, 0}}}),
                   PatternMatcher({{{0, 2}, {0, 1}, {1, 0}, {-1, 0}}})} {}

bool TBombMatcher::getMatchPieces(MatchGroup& group, std::vector<BoardTile*>& result) {
    // A T's centre touches three of the pattern's cells, so tiles with fewer same-colour
    // neighbours cannot be centres.
    return checkPattern({&group.fourNeighborTiles(), &group.threeNeighborTiles()}, m_patterns_T, result);
}

} // namespace zarrow
