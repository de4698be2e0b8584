#pragma once

#include "gameplay/core/Model/Match/LineMatcher.h"

namespace zarrow {

// Five in a line: a colour bomb.
class MatcherLine5 : public LineMatcher {
public:
    MatcherLine5() : LineMatcher(5) {}
    std::shared_ptr<PieceState> getBombState(BoardPiece& piece) const override;
};

} // namespace zarrow
