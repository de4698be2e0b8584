/*
 * Holds the one frame clock in a slot that is filled on first use, and steps it and its deferred
 * calls by one capped frame step.
 */
#include "foundation/Time.h"
#include "platform/core/ResetRegistry.h"

#include "platform/core/Clock.h"

namespace zarrow {

namespace {
std::unique_ptr<Time>& slot() {
    static std::unique_ptr<Time> s_time;
    return s_time;
}
} // namespace

Time::Time() : m_deferred(std::make_shared<DeferredProcessManager>()) {}

Time& Time::make() {
    auto& time = slot();
    if (!time) time.reset(new Time());
    s_current = time.get();
    return *time;
}

void Time::resetForTests() {
    s_current = nullptr;
    slot().reset();
}

void Time::update() {
    if (!m_enable) return;
    ++m_frameCount;
    const double now = static_cast<double>(platform::Clock::i().timerMs()) / 1000.0;
    // The total starts at 0, so the first step is the whole timer reading until the cap cuts it.
    // The total itself stays uncapped: a 0.5 s frame steps 1/24 s and the rest is dropped, not
    // caught up later.
    m_elapsedTime = now - m_totalTime;
    m_totalTime = now;
    if (m_elapsedTime > MAX_STEP) m_elapsedTime = MAX_STEP;
    std::shared_ptr<DeferredProcessManager> current = m_deferred;
    current->update(m_elapsedTime);
}

void Time::purge() { m_deferred = std::make_shared<DeferredProcessManager>(); }

} // namespace zarrow

namespace {
// Each run starts its frame time afresh.
const bool resetRegistered = zarrow::platform::ResetRegistry::add("Time", [] { zarrow::Time::resetForTests(); });
} // namespace
