#pragma once

#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/util/BombMatchMember.h"

#include <vector>

namespace zarrow {

// An area bomb went off: one member per neighbouring cell it blew.
class BombMatchPowerupCommand : public ModelCommand {
public:
    static inline const std::string NAME = "BombMatchPowerupCommand";

    // Room for all eight neighbours, so a blast takes one allocation.
    explicit BombMatchPowerupCommand(const BoardPiece& piece) : ModelCommand(NAME), m_piece(piece.clone()) {
        m_blownTiles.reserve(8);
    }

    const BoardPiece& piece() const { return m_piece; }
    const std::vector<BombMatchMember>& blownTiles() const { return m_blownTiles; }
    void addBlownTile(int32_t tileID, int32_t pieceID) { m_blownTiles.emplace_back(tileID, pieceID); }

private:
    BoardPiece m_piece;
    std::vector<BombMatchMember> m_blownTiles;
};

} // namespace zarrow
