#pragma once

#include "gameplay/core/Model/Match/CrossBombMatcher.h"

namespace zarrow {

// An L: a corner at the centre with two arms of two.
class LBombMatcher : public CrossBombMatcher {
public:
    LBombMatcher();
    bool getMatchPieces(MatchGroup& group, std::vector<BoardTile*>& result) override;

private:
    std::vector<PatternMatcher> m_patterns_L;
};

} // namespace zarrow
