/*
 * Marks a piece whose next match turns it into an area bomb where it stands; the inherited onMatch
 * drives the two overrides below.
 */
#pragma once

#include "gameplay/core/Model/States/Pieces/ConvertToPowerupState.h"
#include "gameplay/core/util/JewelType.h"
#include "gameplay/core/Model/PooledAllocator.h"

namespace zarrow {

// A piece about to become an area bomb.
class ConvertToBombMatchPowerupState : public ConvertToPowerupState {
public:
    // The type given here is what toXML writes by name and fromXML maps back to this class.
    explicit ConvertToBombMatchPowerupState(BoardPiece* piece) : ConvertToPowerupState(JewelType::CONVERT_TO_BOMB_MATCH_POWERUP, piece) {}
    std::shared_ptr<PieceState> clone() const override { return makePooled<ConvertToBombMatchPowerupState>(piece()); }

protected:
    void appendConversion(ModelCommandList& commands) const override;
    void becomePowerup(BoardPiece& piece) const override;
};

} // namespace zarrow
