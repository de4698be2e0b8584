#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace zarrow::platform {

// The runtime's clocks. timerMs: milliseconds since the runtime started (monotonic). wallTimeMs: milliseconds since
// the Unix epoch. Code reads them through Clock::i(); the entry point or a test installs another implementation.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t timerMs() const = 0;
    virtual int64_t wallTimeMs() const = 0;

    static Clock& i();
    // Replaces the installed clock; returns the previous one.
    static std::unique_ptr<Clock> install(std::unique_ptr<Clock> clock);
};

// The process's own clocks.
class SystemClock : public Clock {
public:
    SystemClock();
    int64_t timerMs() const override;
    int64_t wallTimeMs() const override;

private:
    int64_t m_startNs;
};

// A clock that moves only when told to; for tests. Other threads may read it while the test moves it (a game
// server in the test's process stamps its records with the wall time).
class ManualClock : public Clock {
public:
    explicit ManualClock(int64_t timerMs = 0, int64_t wallTimeMs = 1'700'000'000'000) : m_timer(timerMs), m_wall(wallTimeMs) {}
    int64_t timerMs() const override { return m_timer.load(std::memory_order_relaxed); }
    int64_t wallTimeMs() const override { return m_wall.load(std::memory_order_relaxed); }
    void setTimerMs(int64_t ms) { m_timer.store(ms, std::memory_order_relaxed); }
    void setWallTimeMs(int64_t ms) { m_wall.store(ms, std::memory_order_relaxed); }
    // Moves both clocks forward together.
    void advance(int64_t ms) {
        m_timer.fetch_add(ms, std::memory_order_relaxed);
        m_wall.fetch_add(ms, std::memory_order_relaxed);
    }

private:
    std::atomic<int64_t> m_timer;
    std::atomic<int64_t> m_wall;
};

// Installs a manual clock for the scope of a test and restores the previous clock afterwards.
class ScopedManualClock {
public:
    explicit ScopedManualClock(int64_t timerMs = 0, int64_t wallTimeMs = 1'700'000'000'000);
    ~ScopedManualClock();
    ScopedManualClock(const ScopedManualClock&) = delete;
    ScopedManualClock& operator=(const ScopedManualClock&) = delete;
    ManualClock& clock() { return *m_clock; }
    ManualClock* operator->() { return m_clock; }

private:
    ManualClock* m_clock;
    std::unique_ptr<Clock> m_previous;
};

} // namespace zarrow::platform
