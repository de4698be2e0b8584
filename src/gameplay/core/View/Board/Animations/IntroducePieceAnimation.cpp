/*
 * Counts down a delay per piece group, then raises the piece's alpha by elapsed time until it
 * reaches 1. With a group delay of 0.3, group 2 waits 0.6 s before its fade starts.
 */
#include "gameplay/core/View/Board/Animations/IntroducePieceAnimation.h"

#include "foundation/Time.h"
#include "gameplay/core/View/Board/Actions/BoardIntroduction.h"
#include "gameplay/core/View/Board/AnimationBatch.h"
#include "gameplay/core/View/Board/Piece.h"

#include <algorithm>

namespace zarrow {

IntroducePieceAnimation::IntroducePieceAnimation(Piece* piece, int32_t group)
    : Animation(piece, AnimationBatch::CONCURRENT), m_delay(group * groupDelay()) {}

bool IntroducePieceAnimation::updateImpl() {
    const double dt = Time::i().elapsedTime();
    m_delay -= dt;
    if (m_delay < 0) m_alpha = std::min(1.0, m_alpha + dt * fadeSpeed());
    if (piece()) piece()->setAlpha(m_alpha);
    if (m_alpha < 1) return true;
    // The board intro hears of this piece once, even if the update runs again after the fade.
    if (!m_advised) {
        m_advised = true;
        BoardIntroduction::onPieceIntroduced();
    }
    return false;
}

} // namespace zarrow
