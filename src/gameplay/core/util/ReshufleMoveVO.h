#pragma once

#include "gameplay/core/util/GridPoint.h"

#include <cstdint>

namespace zarrow {

// One piece of a reshuffle and the cell it ends on.
class ReshufleMoveVO {
public:
    ReshufleMoveVO(int32_t piece, GridPoint pieceDestination) : m_piece(piece), m_pieceDestination(pieceDestination) {}
    int32_t piece() const { return m_piece; }
    const GridPoint& pieceDestination() const { return m_pieceDestination; }

private:
    int32_t m_piece;
    GridPoint m_pieceDestination;
};

} // namespace zarrow
