#pragma once

#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/Commands/ModelCommand.h"

namespace zarrow {

// The piece to point at; its current tile is the cell shown.
class HintCommand : public ModelCommand {
public:
    static inline const std::string NAME = "HintCommand";

    explicit HintCommand(const BoardPiece& piece) : ModelCommand(NAME), m_hintPiece(piece.clone()) {}
    const BoardPiece& hintPiece() const { return m_hintPiece; }

private:
    BoardPiece m_hintPiece;
};

} // namespace zarrow
