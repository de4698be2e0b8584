#pragma once

#include "gameplay/core/Model/Commands/MatchPieceCommand.h"

namespace zarrow {

// A piece becomes an area bomb; the clone was taken before the change.
class ConvertToBombMatchPowerupCommand : public MatchPieceCommand {
public:
    static inline const std::string NAME = "ConvertToBombMatchPowerupCommand";
    explicit ConvertToBombMatchPowerupCommand(const BoardPiece& piece) : MatchPieceCommand(NAME, piece) {}
};

} // namespace zarrow
