#pragma once

#include "gameplay/core/Model/States/Pieces/PieceState.h"
#include "gameplay/core/util/JewelType.h"
#include "gameplay/core/Model/PooledAllocator.h"

namespace zarrow {

// An ordinary piece: a match takes it off the board.
class NormalState : public PieceState {
public:
    // The points of one matched cell.
    static constexpr double NORMAL_PIECE_SCORE = 25;

    explicit NormalState(BoardPiece* piece) : PieceState(JewelType::NORMAL, piece) {}
    void onMatch(TileList tiles, ModelCommandList& commands) override;
    std::shared_ptr<PieceState> clone() const override { return makePooled<NormalState>(piece()); }
};

} // namespace zarrow
