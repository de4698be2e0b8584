#pragma once

#include <cstdint>

namespace zarrow {

class ViewEvent;

// A score that waits for its matched piece's match to show: then the points float up from the tile and the HUD's
// score and mastery bar take the new values.
class VisualScoreHelper {
public:
    VisualScoreHelper(int32_t gridX, int32_t gridY, int32_t matchedPieceId, int32_t pieceScore, int32_t totalScore,
                      double mastery, int32_t starsAchieved);

    // The "piece.match" listener: true (done) for the matched piece's event, false for any other.
    bool onPieceMatch(const ViewEvent& event) const;

private:
    int32_t m_gridX, m_gridY, m_matchedPieceId, m_pieceScore, m_totalScore;
    double m_mastery;
    int32_t m_starsAchieved;
};

} // namespace zarrow
