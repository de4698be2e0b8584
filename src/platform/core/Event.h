/*
 * Carries a typed event with optional data through a dispatcher. The dispatcher, a friend, fills
 * in the targets and the dispatching mark, while listeners set the stop and default-prevented
 * flags, which nothing here resets.
 */
#pragma once

#include <any>
#include <memory>
#include <string>

namespace zarrow::platform {

class EventDispatcher;

// A string-typed event. Subclasses add their own fields and override clone().
class Event {
public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false, std::any data = {})
        : m_type(std::move(type)), m_bubbles(bubbles), m_cancelable(cancelable), m_data(std::move(data)) {}
    virtual ~Event() = default;

    const std::string& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    bool cancelable() const { return m_cancelable; }
    const std::any& data() const { return m_data; }
    void setData(std::any data) { m_data = std::move(data); }

    EventDispatcher* target() const { return m_target; }
    EventDispatcher* currentTarget() const { return m_currentTarget; }

    void stopPropagation() { m_stopped = true; }
    // Sets both flags, so whoever checks only propagationStopped() sees the stop too.
    void stopImmediatePropagation() { m_stopped = m_stoppedImmediate = true; }
    bool propagationStopped() const { return m_stopped; }
    bool immediatePropagationStopped() const { return m_stoppedImmediate; }
    // Has no effect on an event that was not created cancelable.
    void preventDefault() { if (m_cancelable) m_defaultPrevented = true; }
    bool isDefaultPrevented() const { return m_defaultPrevented; }

    // Copies the flags and targets as well. A subclass that does not override it is cut down to a
    // plain Event, losing its own fields.
    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }

private:
    friend class EventDispatcher;
    std::string m_type;
    bool m_bubbles;
    bool m_cancelable;
    std::any m_data;
    // Not owned; valid only as long as the dispatcher lives.
    EventDispatcher* m_target = nullptr;
    EventDispatcher* m_currentTarget = nullptr;
    bool m_stopped = false;
    bool m_stoppedImmediate = false;
    bool m_defaultPrevented = false;
    // Set while a dispatcher walks its listeners with this event; a dispatch of it from inside sends a copy.
    bool m_dispatching = false;
};

} // namespace zarrow::platform
