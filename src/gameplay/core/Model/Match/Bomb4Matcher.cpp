/*
 * Supplies the pooled state, bound to the given piece, that converts it after a match of four.
 */
#include "gameplay/core/Model/Match/Bomb4Matcher.h"

#include "gameplay/core/Model/States/Pieces/ConvertToBombMatchPowerupState.h"
#include "gameplay/core/Model/PooledAllocator.h"

namespace zarrow {

std::shared_ptr<PieceState> Bomb4Matcher::getBombState(BoardPiece& piece) const {
    return makePooled<ConvertToBombMatchPowerupState>(&piece);
}

} // namespace zarrow
