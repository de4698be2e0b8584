#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "gameplay/core/util/PieceVO.h"

namespace zarrow {

// Part of the vocabulary; no model operation makes it.
class SpawnPieceCommand : public ModelCommand {
public:
    static inline const std::string NAME = "SpawnPieceCommand";

    explicit SpawnPieceCommand(PieceVO piece) : ModelCommand(NAME), m_piece(std::move(piece)) {}
    const PieceVO& piece() const { return m_piece; }

private:
    PieceVO m_piece;
};

} // namespace zarrow
