/*
 * Counts down by the frame clock's elapsed time, ignoring the passed step.
 */
#include "gameplay/core/View/Board/Tiles/WaitTimeAnimation.h"

#include "foundation/Time.h"

namespace zarrow {

bool WaitTimeAnimation::update(double) {
    m_timeLeft -= Time::i().elapsedTime();
    return m_timeLeft >= 0;
}

} // namespace zarrow
