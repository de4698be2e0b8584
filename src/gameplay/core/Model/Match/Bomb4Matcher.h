#pragma once

#include "gameplay/core/Model/Match/LineMatcher.h"

namespace zarrow {

// Four in a line: an area bomb.
class Bomb4Matcher : public LineMatcher {
public:
    Bomb4Matcher() : LineMatcher(4) {}
    std::shared_ptr<PieceState> getBombState(BoardPiece& piece) const override;
};

} // namespace zarrow
