/*
 * Marks a piece whose next match turns it into a line bomb in place; the inherited onMatch drives
 * the two overrides below.
 */
#pragma once

#include "gameplay/core/Model/States/Pieces/ConvertToPowerupState.h"
#include "gameplay/core/util/JewelType.h"
#include "gameplay/core/Model/PooledAllocator.h"

namespace zarrow {

// A piece about to become a line bomb.
class ConvertToSwipeMatchPowerupState : public ConvertToPowerupState {
public:
    explicit ConvertToSwipeMatchPowerupState(BoardPiece* piece) : ConvertToPowerupState(JewelType::CONVERT_TO_SWIPE_MATCH_POWERUP, piece) {}
    // The copy shares the piece but is not installed on it; the piece keeps its present state.
    std::shared_ptr<PieceState> clone() const override { return makePooled<ConvertToSwipeMatchPowerupState>(piece()); }

protected:
    void appendConversion(ModelCommandList& commands) const override;
    void becomePowerup(BoardPiece& piece) const override;
};

} // namespace zarrow
