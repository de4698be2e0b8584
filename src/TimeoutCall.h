#pragma once

#include <any>
#include <functional>
#include <memory>

namespace zarrow {

// Delivers exactly one value: the real answer or, after the time-out on the frame clock, the default. Made shared.
class TimeoutCall : public std::enable_shared_from_this<TimeoutCall> {
public:
    using Completion = std::function<void(const std::any& value)>;

    TimeoutCall(Completion completion, std::any defaultValue, double timeoutSeconds);
    void start();
    // The answer function to hand to the slow operation; later deliveries do nothing.
    void callback(const std::any& value);

private:
    Completion m_completion;
    std::any m_default;
    double m_timeout;
};

} // namespace zarrow
