/*
 * Supplies the state that turns the swapped piece, or else the middle one, of a five-cell line
 * into its power-up.
 */
#include "gameplay/core/Model/Match/MatcherLine5.h"

#include "gameplay/core/Model/States/Pieces/ConvertToPavinaMatchState.h"
#include "gameplay/core/Model/PooledAllocator.h"

namespace zarrow {

std::shared_ptr<PieceState> MatcherLine5::getBombState(BoardPiece& piece) const {
    return makePooled<ConvertToPavinaMatchState>(&piece);
}

} // namespace zarrow
