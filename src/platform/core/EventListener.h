#pragma once

#include <functional>
#include <memory>

namespace zarrow::platform {

class Event;

// A listener with an identity: copies of one EventListener are the same listener, so the owner keeps a copy and
// removes exactly what it added. An empty listener is never called.
class EventListener {
public:
    using Function = std::function<void(Event&)>;

    EventListener() = default;
    EventListener(Function fn) : m_fn(fn ? std::make_shared<Function>(std::move(fn)) : nullptr) {} // NOLINT

    void operator()(Event& e) const {
        if (m_fn) (*m_fn)(e);
    }
    explicit operator bool() const { return m_fn != nullptr; }
    bool operator==(const EventListener& other) const { return m_fn == other.m_fn; }
    bool operator!=(const EventListener& other) const { return m_fn != other.m_fn; }

private:
    std::shared_ptr<Function> m_fn;
};

} // namespace zarrow::platform
