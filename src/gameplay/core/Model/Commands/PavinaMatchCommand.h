#pragma once

#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>
#include <vector>

namespace zarrow {

// A colour bomb swapped with a piece: the pieces it took and their tiles, the n-th tile holding the n-th piece.
class PavinaMatchCommand : public ModelCommand {
public:
    static inline const std::string NAME = "PavinaMatchCommand";

    explicit PavinaMatchCommand(const BoardPiece& piece) : ModelCommand(NAME), m_piece(piece.clone()) {}

    const BoardPiece& piece() const { return m_piece; }
    const std::vector<int32_t>& affectedPieceIds() const { return m_affectedPieceIds; }
    const std::vector<int32_t>& matchedTilesIds() const { return m_matchedTilesIds; }
    void addAffetedPieceID(int32_t id) { m_affectedPieceIds.push_back(id); }
    void addMatchedTileID(int32_t id) { m_matchedTilesIds.push_back(id); }

private:
    BoardPiece m_piece;
    std::vector<int32_t> m_affectedPieceIds;
    std::vector<int32_t> m_matchedTilesIds;
};

} // namespace zarrow
