/*
 * Supplies the two steps that the inherited onMatch runs in order: recording the conversion, then
 * turning the piece into an area bomb.
 */
#include "gameplay/core/Model/States/Pieces/ConvertToBombMatchPowerupState.h"

#include "gameplay/core/Model/Commands/ConvertToBombMatchPowerupCommand.h"
#include "gameplay/core/Model/States/Pieces/BombMatchPowerupState.h"
#include "gameplay/core/Model/PooledAllocator.h"

namespace zarrow {

void ConvertToBombMatchPowerupState::appendConversion(ModelCommandList& commands) const { appendCommand<ConvertToBombMatchPowerupCommand>(commands, *piece()); }

void ConvertToBombMatchPowerupState::becomePowerup(BoardPiece& piece) const {
    // The new state is bound to the same piece; no colour is set here.
    piece.setState(makePooled<BombMatchPowerupState>(&piece));
}

} // namespace zarrow
