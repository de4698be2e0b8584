/*
 * Keeps one soonest delay shared by all callers, lowered by each shorter request and set back to
 * infinity by take() or the registered reset.
 */
#include "platform/display/WakeRequests.h"

#include "platform/core/ResetRegistry.h"

#include <limits>

namespace zarrow::platform {

namespace {
constexpr double NONE = std::numeric_limits<double>::infinity();
} // namespace

double WakeRequests::s_soonest = NONE;
const bool WakeRequests::s_registered =
    ResetRegistry::add("WakeRequests", [] { s_soonest = NONE; }, ResetRegistry::PLATFORM);

void WakeRequests::within(double seconds) {
    // Written as a negation because NaN fails every comparison.
    if (!(seconds > 0)) seconds = 0;
    if (seconds < s_soonest) s_soonest = seconds;
}

double WakeRequests::soonest() { return s_soonest; }

double WakeRequests::take() {
    const double soonest = s_soonest;
    s_soonest = NONE;
    return soonest;
}

} // namespace zarrow::platform
