#pragma once

#include "gameplay/core/Model/Commands/MatchPieceCommand.h"

namespace zarrow {

// A normal piece matched and removed; its blown flag tells whether a blast took it.
class StandardMatchCommand : public MatchPieceCommand {
public:
    static inline const std::string NAME = "StandardMatchCommand";
    explicit StandardMatchCommand(const BoardPiece& piece) : MatchPieceCommand(NAME, piece) {}
};

} // namespace zarrow
