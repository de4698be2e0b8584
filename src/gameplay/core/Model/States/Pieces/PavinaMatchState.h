#pragma once

#include "gameplay/core/Model/States/Pieces/PieceState.h"
#include "gameplay/core/util/JewelType.h"
#include "gameplay/core/Model/PooledAllocator.h"

namespace zarrow {

// The colour bomb, set off by a swap: takes every normal piece of its partner's colour in the processing window.
class PavinaMatchState : public PieceState {
public:
    explicit PavinaMatchState(BoardPiece* piece) : PieceState(JewelType::PAVINA_BOMB, piece) {}
    // tiles: the partner's tile, then the bomb's own, both after the swap.
    void onMatch(TileList tiles, ModelCommandList& commands) override;
    std::shared_ptr<PieceState> clone() const override { return makePooled<PavinaMatchState>(piece()); }
};

} // namespace zarrow
