#pragma once

#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/Commands/ModelCommand.h"

namespace zarrow {

// The form shared by the records of one piece matched, merged or converted: a clone of the piece taken when the
// record was made.
class MatchPieceCommand : public ModelCommand {
public:
    const BoardPiece& matchPiece() const { return m_matchPiece; }

protected:
    MatchPieceCommand(const std::string& name, const BoardPiece& piece) : ModelCommand(name), m_matchPiece(piece.clone()) {}

private:
    BoardPiece m_matchPiece;
};

} // namespace zarrow
