/*
 * Supplies the record and the state change with which the inherited onMatch turns a piece into the
 * colour bomb.
 */
#include "gameplay/core/Model/States/Pieces/ConvertToPavinaMatchState.h"

#include "gameplay/core/Model/Commands/ConvertToPavinaMatchCommand.h"
#include "gameplay/core/Model/States/Pieces/PavinaMatchState.h"
#include "gameplay/core/util/JewelColor.h"
#include "gameplay/core/Model/PooledAllocator.h"

namespace zarrow {

void ConvertToPavinaMatchState::appendConversion(ModelCommandList& commands) const { appendCommand<ConvertToPavinaMatchCommand>(commands, *piece()); }

void ConvertToPavinaMatchState::becomePowerup(BoardPiece& piece) const {
    piece.setState(makePooled<PavinaMatchState>(&piece));
    // Goes through the parameter, not piece(), because setState has just replaced this state.
    piece.setColor(&JewelColor::NOCOLOR);
}

} // namespace zarrow
