#pragma once

#include "gameplay/core/util/GridPoint.h"

namespace zarrow {

class PieceVO;

// The match actions of a piece view: plain removal, a freed pet leaving, merging into a new bomb, and turning into
// one of the three bombs.
class MatchPiece {
public:
    static constexpr double DEFAULT_MATCH_DURATION = 0.25;
    static constexpr double DEFAULT_COMPLETION = 0.5;
    static constexpr double CONVERSION_FADE = 0.25;

    static void removePiece(const PieceVO& piece);
    static void removePet(const PieceVO& piece);
    static void mergePiece(const PieceVO& piece, const GridPoint& destination);
    static void convertTo4Powerup(const PieceVO& piece);
    static void convertTo5Powerup(const PieceVO& piece);
    static void convertToPavinaMatch(const PieceVO& piece);

    static void init(double matchDuration, double completion);
    static double matchDuration();
    static double completion();
};

} // namespace zarrow
