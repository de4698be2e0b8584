#pragma once

#include "foundation/DeferredProcessManager.h"

#include <cstdint>
#include <memory>

namespace zarrow {

// The game's frame clock, stepped once per frame by the main loop. Everything that animates reads the capped step
// elapsedTime() instead of the wall clock, so frame time runs slower than wall time when frames are long.
class Time {
public:
    static constexpr double MAX_STEP = 1.0 / 24.0;

    static Time& i() { return s_current ? *s_current : make(); }
    // Drops the clock so the next i() makes a fresh one; for tests only.
    static void resetForTests();

    // One frame step: reads the runtime timer, caps the step at MAX_STEP and steps the deferred calls.
    void update();
    // Replaces the deferred calls by an empty manager; pending calls never run.
    void purge();

    double elapsedTime() const { return m_elapsedTime; }
    double totalTime() const { return m_totalTime; }
    int32_t frameCount() const { return m_frameCount; }
    bool enable() const { return m_enable; }
    void setEnable(bool enable) { m_enable = enable; }
    // Always reach the manager through here when adding, so calls added after a purge land in the new one.
    DeferredProcessManager& deferredProcesses() { return *m_deferred; }

private:
    Time();
    static Time& make();

    // The clock i() returns, owned by a slot in Time.cpp; null until the first i() and after a reset.
    static inline Time* s_current = nullptr;

    double m_elapsedTime = 0;
    double m_totalTime = 0;
    int32_t m_frameCount = 0;
    bool m_enable = true;
    // Shared so that an update keeps the manager it is walking alive when a deferred call purges.
    std::shared_ptr<DeferredProcessManager> m_deferred;
};

} // namespace zarrow
