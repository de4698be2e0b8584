#pragma once

#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/PooledAllocator.h"
#include "gameplay/core/util/GridPoint.h"
#include "gameplay/core/util/PieceVO.h"

#include <cstdint>
#include <vector>

namespace zarrow {

// The path of one piece in a fall or fill pass: the cell it stood on, then every cell it moved to.
class FallTrajectory {
public:
    // Keeps a copy of the piece as it is now.
    // Room for a fall across most of a board, so a path takes one allocation however far the piece goes.
    explicit FallTrajectory(const BoardPiece& piece)
        : m_piece(piece.clone()), m_trajectory(SpareVectors<GridPoint>::take(INITIAL_POINTS)) {}
    FallTrajectory(FallTrajectory&&) noexcept = default;
    FallTrajectory& operator=(FallTrajectory&&) noexcept = default;
    ~FallTrajectory() { SpareVectors<GridPoint>::give(m_trajectory); }

    void addControlPoint(GridPoint p) { m_trajectory.push_back(p); }
    void injectInitialControlPoint(GridPoint p) { m_trajectory.insert(m_trajectory.begin(), p); }

    int32_t pieceId() const { return m_piece.id(); }
    // A new description of the copy, at the cell where the copy was made.
    PieceVO pieceVO() const { return m_piece.createVO(); }
    const BoardPiece& piece() const { return m_piece; }
    const std::vector<GridPoint>& trajectory() const { return m_trajectory; }
    int32_t fadeInRow() const { return m_fadeInRow; }
    void setFadeInRow(int32_t row) { m_fadeInRow = row; }

private:
    static constexpr size_t INITIAL_POINTS = 12;

    BoardPiece m_piece;
    int32_t m_fadeInRow = -1;
    std::vector<GridPoint> m_trajectory;
};

} // namespace zarrow
