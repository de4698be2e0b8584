/*
 * Keeps running while the time left is exactly 0 and ends only below it.
 */
#include "gameplay/core/View/Board/Animations/PieceWaitTimeAnimation.h"

#include "foundation/Time.h"

namespace zarrow {

bool PieceWaitTimeAnimation::updateImpl() {
    m_timeLeft -= Time::i().elapsedTime();
    return m_timeLeft >= 0;
}

} // namespace zarrow
