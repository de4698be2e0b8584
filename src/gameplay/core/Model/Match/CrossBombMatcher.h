#pragma once

#include "gameplay/core/Model/Match/Matcher.h"
#include "gameplay/core/Model/Match/PatternMatcher.h"

#include <initializer_list>
#include <vector>

namespace zarrow {

// T and L shapes around a centre cell: a line bomb.
class CrossBombMatcher : public Matcher {
public:
    std::shared_ptr<PieceState> getBombState(BoardPiece& piece) const override;

    // The centre and the pattern's four cells of the first centre (in bucket order) and pattern that fit.
    static bool checkPattern(std::initializer_list<const std::vector<BoardTile*>*> centres,
                             const std::vector<PatternMatcher>& patterns, std::vector<BoardTile*>& result);
};

} // namespace zarrow
