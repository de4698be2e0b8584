#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace zarrow {

// A timer of the runtime that fires once, after a delay measured on the runtime's monotonic clock rather than the
// frame clock, so a change of display mode (which drops the frame clock's deferred calls) leaves it running. The
// frame loop polls every live timer once per frame; a timer that is released stops.
class OneShotTimer {
public:
    static std::shared_ptr<OneShotTimer> make();
    ~OneShotTimer();

    // Arms the timer anew; an armed one forgets its earlier function.
    void start(double seconds, std::function<void()> onFire);
    void stop();
    bool running() const { return static_cast<bool>(m_onFire); }
    // Milliseconds until it fires (0 when due); -1 when not running.
    int64_t remainingMs() const;

    // Fires the timers that are due, each once, and answers the seconds until the next one (infinity when none).
    static double pollAll();

private:
    OneShotTimer() = default;

    int64_t m_dueMs = 0;
    std::function<void()> m_onFire;
};

} // namespace zarrow
