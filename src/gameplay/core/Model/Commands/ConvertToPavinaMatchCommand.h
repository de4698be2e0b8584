#pragma once

#include "gameplay/core/Model/Commands/MatchPieceCommand.h"

namespace zarrow {

// A piece becomes a colour bomb; the clone was taken before the change, with its old colour.
class ConvertToPavinaMatchCommand : public MatchPieceCommand {
public:
    static inline const std::string NAME = "ConvertToPavinaMatchCommand";
    explicit ConvertToPavinaMatchCommand(const BoardPiece& piece) : MatchPieceCommand(NAME, piece) {}
};

} // namespace zarrow
