/*
 * Supplies the two steps that the inherited onMatch runs in order: recording the conversion, then
 * turning the piece into a line bomb.
 */
#include "gameplay/core/Model/States/Pieces/ConvertToSwipeMatchPowerupState.h"

#include "gameplay/core/Model/Commands/ConvertToSwipeMatchPowerupCommand.h"
#include "gameplay/core/Model/States/Pieces/SwipeMatchPowerupState.h"
#include "gameplay/core/Model/PooledAllocator.h"

namespace zarrow {

void ConvertToSwipeMatchPowerupState::appendConversion(ModelCommandList& commands) const { appendCommand<ConvertToSwipeMatchPowerupCommand>(commands, *piece()); }

void ConvertToSwipeMatchPowerupState::becomePowerup(BoardPiece& piece) const {
    // Replaces the state this method is running on, so nothing after it may use members.
    piece.setState(makePooled<SwipeMatchPowerupState>(&piece));
}

} // namespace zarrow
