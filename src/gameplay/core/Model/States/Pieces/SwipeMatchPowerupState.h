#pragma once

#include "gameplay/core/Model/States/Pieces/PieceState.h"
#include "gameplay/core/util/JewelType.h"
#include "gameplay/core/Model/PooledAllocator.h"

#include <cstdint>

namespace zarrow {

// The line bomb: sweeps up to five cells right, down, left and up (bounded by the board's edges only).
class SwipeMatchPowerupState : public PieceState {
public:
    static constexpr int32_t SWEEP_LENGTH = 5;

    explicit SwipeMatchPowerupState(BoardPiece* piece) : PieceState(JewelType::LINE_BOMB, piece) {}
    void onMatch(TileList tiles, ModelCommandList& commands) override;
    // The start step is not copied.
    std::shared_ptr<PieceState> clone() const override { return makePooled<SwipeMatchPowerupState>(piece()); }
    // The step number of the bomb's own cell, when a broom's sweep sets it off.
    void baseSwipePosition(int32_t step) { m_startStep = step; }

private:
    int32_t m_startStep = 0;
};

} // namespace zarrow
