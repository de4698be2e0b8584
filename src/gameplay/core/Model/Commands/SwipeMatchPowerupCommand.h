#pragma once

#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/util/SwipeMatchMember.h"

#include <vector>

namespace zarrow {

// A line bomb went off: per direction (right, down, left, up) its own cell, then every cell it matched.
class SwipeMatchPowerupCommand : public ModelCommand {
public:
    static inline const std::string NAME = "SwipeMatchPowerupCommand";

    // Room for four sweeps of the bomb's cell and five more, so a blast takes one allocation.
    explicit SwipeMatchPowerupCommand(const BoardPiece& piece) : ModelCommand(NAME), m_piece(piece.clone()) {
        m_swipedTiles.reserve(24);
    }

    const BoardPiece& piece() const { return m_piece; }
    const std::vector<SwipeMatchMember>& swipedTiles() const { return m_swipedTiles; }
    void addSwipedTile(int32_t tileID, int32_t pieceID, int32_t order) { m_swipedTiles.emplace_back(tileID, pieceID, order); }

private:
    BoardPiece m_piece;
    std::vector<SwipeMatchMember> m_swipedTiles;
};

} // namespace zarrow
