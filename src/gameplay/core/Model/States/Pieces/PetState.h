#pragma once

#include "gameplay/core/Model/States/Pieces/PieceState.h"
#include "gameplay/core/util/JewelType.h"
#include "gameplay/core/Model/PooledAllocator.h"

namespace zarrow {

// A pet: leaves the board without a record; the pets mode removes its view.
class PetState : public PieceState {
public:
    explicit PetState(BoardPiece* piece) : PieceState(JewelType::PET, piece) {}
    void onMatch(TileList, ModelCommandList&) override { removeOwner(); }
    std::shared_ptr<PieceState> clone() const override { return makePooled<PetState>(piece()); }
};

} // namespace zarrow
