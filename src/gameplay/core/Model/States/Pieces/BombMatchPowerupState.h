#pragma once

#include "gameplay/core/Model/States/Pieces/PieceState.h"
#include "gameplay/core/util/JewelType.h"
#include "gameplay/core/Model/PooledAllocator.h"

namespace zarrow {

// The area bomb: blasts its eight neighbours (bounded by the board's edges only).
class BombMatchPowerupState : public PieceState {
public:
    explicit BombMatchPowerupState(BoardPiece* piece) : PieceState(JewelType::BOMB, piece) {}
    void onMatch(TileList tiles, ModelCommandList& commands) override;
    std::shared_ptr<PieceState> clone() const override { return makePooled<BombMatchPowerupState>(piece()); }
};

} // namespace zarrow
