/*
 * Marks a piece whose next match turns it into the colour bomb in place; the inherited onMatch
 * calls the record step before the state change.
 */
#pragma once

#include "gameplay/core/Model/States/Pieces/ConvertToPowerupState.h"
#include "gameplay/core/util/JewelType.h"
#include "gameplay/core/Model/PooledAllocator.h"

namespace zarrow {

// A piece about to become a colour bomb without colour.
class ConvertToPavinaMatchState : public ConvertToPowerupState {
public:
    explicit ConvertToPavinaMatchState(BoardPiece* piece) : ConvertToPowerupState(JewelType::CONVERT_TO_PAVINA_BOMB, piece) {}
    std::shared_ptr<PieceState> clone() const override { return makePooled<ConvertToPavinaMatchState>(piece()); }

protected:
    void appendConversion(ModelCommandList& commands) const override;
    // Changes both state and colour, so the record has to be appended before it to show the piece
    // as it was.
    void becomePowerup(BoardPiece& piece) const override;
};

} // namespace zarrow
