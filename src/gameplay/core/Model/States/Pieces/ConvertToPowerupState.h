#pragma once

#include "gameplay/core/Model/States/Pieces/PieceState.h"

namespace zarrow {

// The state of the piece on a power-up cell: its match records the conversion, makes the piece the power-up and
// locks it. The piece stays on its tile and nothing is scored.
class ConvertToPowerupState : public PieceState {
public:
    void onMatch(TileList tiles, ModelCommandList& commands) override;

protected:
    using PieceState::PieceState;
    // Appends the conversion record, from the piece as it is now.
    virtual void appendConversion(ModelCommandList& commands) const = 0;
    // Gives the piece its power-up state (and colour).
    virtual void becomePowerup(BoardPiece& piece) const = 0;
};

} // namespace zarrow
