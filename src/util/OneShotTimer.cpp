/*
 * Keeps a list of weak references to all timers made and fires the due ones when pollAll is
 * called. A timer is armed exactly while m_onFire holds a function, so stopping or firing it means
 * emptying that member. Nothing fires between polls.
 */
#include "util/OneShotTimer.h"

#include "platform/core/Clock.h"
#include "platform/core/ResetRegistry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace zarrow {

namespace {
std::vector<std::weak_ptr<OneShotTimer>>& timers() {
    static std::vector<std::weak_ptr<OneShotTimer>> list;
    return list;
}
// After a reset, timers made earlier are no longer in the list, so polls pass them by even if they
// are started again.
const bool registered = platform::ResetRegistry::add("OneShotTimer", [] { timers().clear(); });
} // namespace

std::shared_ptr<OneShotTimer> OneShotTimer::make() {
    // The list does not keep the timer alive; the caller must hold the returned pointer.
    std::shared_ptr<OneShotTimer> timer(new OneShotTimer());
    timers().push_back(timer);
    return timer;
}

OneShotTimer::~OneShotTimer() = default;

void OneShotTimer::start(double seconds, std::function<void()> onFire) {
    // Negative, NaN and infinite delays all become 0, which makes the timer due at the next poll;
    // 2.5 becomes 2500 ms.
    const double ms = std::isfinite(seconds) ? std::max(0.0, seconds) * 1000.0 : 0.0;
    m_dueMs = platform::Clock::i().timerMs() + static_cast<int64_t>(std::llround(ms));
    m_onFire = std::move(onFire);
}

void OneShotTimer::stop() { m_onFire = nullptr; }

int64_t OneShotTimer::remainingMs() const {
    if (!m_onFire) return -1;
    return std::max<int64_t>(0, m_dueMs - platform::Clock::i().timerMs());
}

double OneShotTimer::pollAll() {
    auto& list = timers();
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& t) { return t.expired(); }), list.end());
    const int64_t now = platform::Clock::i().timerMs();
    // A timer's function may make or start timers: walk a copy.
    const std::vector<std::weak_ptr<OneShotTimer>> due(list.begin(), list.end());
    for (const auto& weak : due) {
        // The lock keeps the timer alive through its own function, even if that function drops the
        // last outside reference.
        auto timer = weak.lock();
        // Tested at its turn, since an earlier function in this pass may have stopped or rearmed
        // this timer.
        if (!timer || !timer->m_onFire || timer->m_dueMs > now) continue;
        auto fire = std::move(timer->m_onFire);
        // Emptied before the call, so that the function can start the same timer again without its
        // new function being wiped.
        timer->m_onFire = nullptr;
        fire();
    }
    double soonest = std::numeric_limits<double>::infinity();
    // The clock is read again because the functions took time, and the live list is walked to
    // include timers they made. A timer due at 1500 with the clock at 1250 gives 0.25.
    const int64_t after = platform::Clock::i().timerMs();
    for (const auto& weak : timers()) {
        auto timer = weak.lock();
        if (timer && timer->m_onFire) soonest = std::min(soonest, std::max<int64_t>(0, timer->m_dueMs - after) / 1000.0);
    }
    return soonest;
}

} // namespace zarrow
