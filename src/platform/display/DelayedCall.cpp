/*
 * Adds up time and calls a function when the delay is reached, settling its own state before the
 * call.
 */
#include "platform/display/DelayedCall.h"

#include "platform/display/DisplayChanges.h"

#include <algorithm>
#include <limits>

namespace zarrow::platform {

void DelayedCall::advanceTime(double seconds) {
    if (m_done) return;
    m_time += seconds;
    if (m_time < m_delay) return;
    if (m_repeatCount == 1) {
        m_done = true;
    } else {
        if (m_repeatCount > 1) --m_repeatCount;
        // Surplus time carries over, up to one delay: with a delay of 1, time 1.3 restarts at 0.3,
        // and 3.5 restarts at 1.
        m_time = m_delay > 0 ? std::min(m_time - m_delay, m_delay) : 0;
    }
    auto call = m_call; // the call may drop this object
    if (call) {
        const DisplayChanges::Untimed untimed;
        call();
    }
}

double DelayedCall::dueIn() const {
    if (m_done) return std::numeric_limits<double>::infinity();
    return std::max(0.0, m_delay - m_time);
}

} // namespace zarrow::platform
