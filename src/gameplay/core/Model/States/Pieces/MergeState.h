#pragma once

#include "gameplay/core/Model/States/Pieces/PieceState.h"
#include "gameplay/core/util/GridPoint.h"
#include "gameplay/core/util/JewelType.h"
#include "gameplay/core/Model/PooledAllocator.h"

namespace zarrow {

// A piece of a power-up match that flies into the power-up's cell when matched.
class MergeState : public PieceState {
public:
    MergeState(BoardPiece* piece, GridPoint destination)
        : PieceState(JewelType::NORMAL_MERGE, piece), m_destination(destination) {}

    void onMatch(TileList tiles, ModelCommandList& commands) override;
    std::shared_ptr<PieceState> clone() const override { return makePooled<MergeState>(piece(), m_destination); }
    const GridPoint& destination() const { return m_destination; }

private:
    GridPoint m_destination;
};

} // namespace zarrow
