#pragma once

#include "gameplay/core/Model/Match/CrossBombMatcher.h"

namespace zarrow {

// A T: a bar of three through the centre and a stem of two.
class TBombMatcher : public CrossBombMatcher {
public:
    TBombMatcher();
    bool getMatchPieces(MatchGroup& group, std::vector<BoardTile*>& result) override;

private:
    std::vector<PatternMatcher> m_patterns_T;
};

} // namespace zarrow
