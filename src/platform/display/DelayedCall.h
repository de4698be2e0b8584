#pragma once

#include "platform/display/Animatable.h"

#include <cstdint>
#include <functional>

namespace zarrow::platform {

// Calls a function once its delay has passed on the scheduler that steps it (at most once per step); repeats a
// given number of times, or without end for 0.
class DelayedCall : public Animatable {
public:
    DelayedCall(std::function<void()> call, double delay, int32_t repeatCount = 1)
        : m_call(std::move(call)), m_delay(delay), m_repeatCount(repeatCount) {}

    void advanceTime(double seconds) override;
    bool isAnimationDone() const override { return m_done; }
    double dueIn() const override;
    // Ends it without calling.
    void cancel() { m_done = true; }

    double delay() const { return m_delay; }
    double currentTime() const { return m_time; }
    int32_t repeatCount() const { return m_repeatCount; }

private:
    std::function<void()> m_call;
    double m_delay;
    int32_t m_repeatCount;
    double m_time = 0;
    bool m_done = false;
};

} // namespace zarrow::platform
