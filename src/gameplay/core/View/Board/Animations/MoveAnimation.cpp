/*
 * Interpolates a piece's position, and if asked its alpha, from the time gathered in m_elapsed.
 * Cells are turned into whole pixels once, in the constructor, and each update works from those
 * ends rather than from the piece's present place.
 */
#include "gameplay/core/View/Board/Animations/MoveAnimation.h"

#include "foundation/Time.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"

#include <algorithm>

namespace zarrow {

MoveAnimation::MoveAnimation(Piece* piece, int32_t batchType, double fromX, double fromY, double toX, double toY,
                             double duration, double fadeInStart, double fadeInEnd, double completion)
    : Animation(piece, batchType), m_startX(static_cast<int32_t>(BoardTilesManager::getPixelX(fromX))),
      m_startY(static_cast<int32_t>(BoardTilesManager::getPixelY(fromY))),
      m_endX(static_cast<int32_t>(BoardTilesManager::getPixelX(toX))),
      m_endY(static_cast<int32_t>(BoardTilesManager::getPixelY(toY))), m_duration(duration),
      m_fadeInStart(fadeInStart), m_fadeInEnd(fadeInEnd), m_completion(completion) {}

double MoveAnimation::progress() const {
    if (m_duration <= 0) return m_elapsed > 0 ? 1 : 0;
    return std::clamp(m_elapsed / m_duration, 0.0, 1.0);
}

bool MoveAnimation::updateImpl() {
    // This tests the progress of the step before. Progress is clamped to 1, so the default
    // completion of 1 never unblocks early.
    if (progress() > m_completion) unblockFurtherAnimations();
    m_elapsed += Time::i().elapsedTime();
    Piece* p = piece();
    // A fade start of -1 means no fade, and the piece's alpha is then left alone.
    const bool fades = m_fadeInStart != -1;
    if (m_elapsed > m_duration) {
        if (p) {
            // The last step sets the exact end, since a long frame can jump past the duration.
            p->move(m_endX, m_endY);
            if (fades) p->setAlpha(1);
        }
        return false;
    }
    if (p) {
        const double t = m_elapsed / m_duration;
        p->move(m_startX + (m_endX - m_startX) * t, m_startY + (m_endY - m_startY) * t);
        if (fades) {
            double alpha = 1;
            // With a fade from 0.2 to 0.6, an elapsed time of 0.3 gives an alpha of 0.25.
            if (m_elapsed <= m_fadeInStart)
                alpha = 0;
            else if (m_elapsed < m_fadeInEnd)
                alpha = (m_elapsed - m_fadeInStart) / (m_fadeInEnd - m_fadeInStart);
            p->setAlpha(alpha);
        }
    }
    return true;
}

} // namespace zarrow
