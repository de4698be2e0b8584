/*
 * Holds the one installed clock and provides the system and scoped manual ones. Code reads time
 * through Clock::i(), and install() swaps the owner in the slot, without a lock, so it must not
 * race with readers.
 */
#include "platform/core/Clock.h"

#include <chrono>

namespace zarrow::platform {

namespace {
std::unique_ptr<Clock>& slot() {
    static std::unique_ptr<Clock> s_clock = std::make_unique<SystemClock>();
    return s_clock;
}
int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

Clock& Clock::i() { return *slot(); }

std::unique_ptr<Clock> Clock::install(std::unique_ptr<Clock> clock) {
    auto previous = std::move(slot());
    // Null installs a fresh SystemClock, whose timer starts again at 0, so the slot is never left
    // empty.
    slot() = clock ? std::move(clock) : std::make_unique<SystemClock>();
    return previous;
}

SystemClock::SystemClock() : m_startNs(steadyNs()) {}

int64_t SystemClock::timerMs() const { return (steadyNs() - m_startNs) / 1'000'000; }

int64_t SystemClock::wallTimeMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

ScopedManualClock::ScopedManualClock(int64_t timerMs, int64_t wallTimeMs) {
    auto clock = std::make_unique<ManualClock>(timerMs, wallTimeMs);
    // The slot takes ownership next; this pointer is valid only while the clock stays installed.
    m_clock = clock.get();
    m_previous = Clock::install(std::move(clock));
}

ScopedManualClock::~ScopedManualClock() { Clock::install(std::move(m_previous)); }

} // namespace zarrow::platform
