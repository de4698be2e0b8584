#pragma once

#include "gameplay/core/Model/Match/LineMatcher.h"

namespace zarrow {

// Three in a line: no power-up; the score shows on the middle piece, or on the last one that is not caged.
class StandardMatcher : public LineMatcher {
public:
    explicit StandardMatcher(int32_t lineLength) : LineMatcher(lineLength) {}
    void alterPieceStates(const std::vector<BoardTile*>& result) override;
};

} // namespace zarrow
