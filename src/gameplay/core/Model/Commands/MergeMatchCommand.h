#pragma once

#include "gameplay/core/Model/Commands/MatchPieceCommand.h"
#include "gameplay/core/util/GridPoint.h"

namespace zarrow {

// A piece of a power-up match flies into the power-up's cell and leaves the board.
class MergeMatchCommand : public MatchPieceCommand {
public:
    static inline const std::string NAME = "MergeMatchCommand";
    MergeMatchCommand(const BoardPiece& piece, GridPoint destination)
        : MatchPieceCommand(NAME, piece), m_destination(destination) {}

    const GridPoint& destination() const { return m_destination; }

private:
    GridPoint m_destination;
};

} // namespace zarrow
