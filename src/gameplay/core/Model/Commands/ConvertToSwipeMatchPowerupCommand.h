#pragma once

#include "gameplay/core/Model/Commands/MatchPieceCommand.h"

namespace zarrow {

// A piece becomes a line bomb; the clone was taken before the change.
class ConvertToSwipeMatchPowerupCommand : public MatchPieceCommand {
public:
    static inline const std::string NAME = "ConvertToSwipeMatchPowerupCommand";
    explicit ConvertToSwipeMatchPowerupCommand(const BoardPiece& piece) : MatchPieceCommand(NAME, piece) {}
};

} // namespace zarrow
