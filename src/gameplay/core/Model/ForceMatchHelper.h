#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

namespace zarrow {

class BoardPiece;

// Matches one piece's cell on its own, without a group or a matcher.
class ForceMatchHelper {
public:
    // False for no piece; otherwise whether the piece's tile took the match.
    static bool ForceMatch(BoardPiece* piece, ModelCommandList& commands);
};

} // namespace zarrow
