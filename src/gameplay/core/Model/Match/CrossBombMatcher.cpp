/*
 * Gives shape matches their conversion state and holds the pattern search shared by matchers such
 * as LBombMatcher.
 */
#include "gameplay/core/Model/Match/CrossBombMatcher.h"

#include "foundation/Time.h"
#include "gameplay/core/Model/GameBoard.h"

#include "gameplay/core/Model/States/Pieces/ConvertToSwipeMatchPowerupState.h"
#include "gameplay/core/Model/PooledAllocator.h"

namespace zarrow {

std::shared_ptr<PieceState> CrossBombMatcher::getBombState(BoardPiece& piece) const {
    return makePooled<ConvertToSwipeMatchPowerupState>(&piece);
}

bool CrossBombMatcher::checkPattern(std::initializer_list<const std::vector<BoardTile*>*> centres,
                                    const std::vector<PatternMatcher>& patterns, std::vector<BoardTile*>& result) {
    std::array<BoardTile*, 4> cells{};
    GameBoard& board = GameBoard::current();
    const int32_t frame = Time::i().frameCount();
    // Buckets come first, then centres, then patterns: an earlier centre wins with its last
    // pattern over a later centre with its first. The result is written only on a fit, so after
    // false it keeps its old content.
    for (const std::vector<BoardTile*>* bucket : centres)
        for (BoardTile* centre : *bucket)
            for (const PatternMatcher& pattern : patterns)
                if (pattern.evaluatePattern(board, frame, *centre, cells)) {
                    result.assign({centre, cells[0], cells[1], cells[2], cells[3]});
                    return true;
                }
    return false;
}

} // namespace zarrow
