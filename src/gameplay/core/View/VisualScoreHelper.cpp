/*
 * Holds the figures of one score until the match event with its piece id arrives, then passes the
 * piece score to the score display at the tile's pixel position and the totals to the game view.
 * The figures are fixed at construction, so they are shown as they were then.
 */
#include "gameplay/core/View/VisualScoreHelper.h"

#include "gameplay/core/View/Board/MatchEvent.h"
#include "gameplay/core/View/Board/PieceScoreDisplayManager.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/GameView.h"

namespace zarrow {

VisualScoreHelper::VisualScoreHelper(int32_t gridX, int32_t gridY, int32_t matchedPieceId, int32_t pieceScore,
                                     int32_t totalScore, double mastery, int32_t starsAchieved)
    : m_gridX(gridX), m_gridY(gridY), m_matchedPieceId(matchedPieceId), m_pieceScore(pieceScore),
      m_totalScore(totalScore), m_mastery(mastery), m_starsAchieved(starsAchieved) {}

bool VisualScoreHelper::onPieceMatch(const ViewEvent& event) const {
    const auto* match = dynamic_cast<const MatchEvent*>(&event);
    // The cast gives null for an event of another type, so this one test turns away both foreign
    // events and other pieces' matches.
    if (!match || match->pieceID() != m_matchedPieceId) return false;
    if (PiecesManager* pieces = PiecesManager::current())
        pieces->scoreDisplayManager().displayScore(m_pieceScore,
                                                   static_cast<int32_t>(BoardTilesManager::getPixelX(m_gridX)),
                                                   static_cast<int32_t>(BoardTilesManager::getPixelY(m_gridY)));
    // The two displays are looked up separately, so either may be absent; the result is true even
    // then.
    if (GameView* view = GameView::current()) view->showScore(m_totalScore, m_mastery, m_starsAchieved);
    return true;
}

} // namespace zarrow
