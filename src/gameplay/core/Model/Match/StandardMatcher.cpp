/*
 * Replaces the power-up step for a plain line: the pieces keep their states, and one of them is
 * told to show the score.
 */
#include "gameplay/core/Model/Match/StandardMatcher.h"

#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/States/Pieces/PieceState.h"
#include "gameplay/core/Model/States/Tiles/BoardTileState.h"

namespace zarrow {

namespace {
bool caged(const BoardTile* tile) {
    const TileStateKind kind = tile->state()->kind();
    return kind == TileStateKind::Cage || kind == TileStateKind::CagedBubble;
}
} // namespace

void StandardMatcher::alterPieceStates(const std::vector<BoardTile*>& result) {
    // Of three cells this is index 1. If it is caged the search runs from index 2 down, and if all
    // are caged the middle one stays.
    BoardTile* scorer = result[result.size() / 2];
    if (caged(scorer)) {
        for (auto it = result.rbegin(); it != result.rend(); ++it)
            if (!caged(*it)) {
                scorer = *it;
                break;
            }
    }
    scorer->piece()->state()->setDisplayScore(true);
}

} // namespace zarrow
