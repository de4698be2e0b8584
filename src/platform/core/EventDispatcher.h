#pragma once

#include "platform/core/Event.h"
#include "platform/core/EventListener.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace zarrow::platform {

// String-typed event dispatch with the runtime's rules:
// - listeners of a type run by priority (higher first), then in registration order;
// - registering the same listener for the same type and phase again changes nothing;
// - the set of listeners is fixed when a dispatch starts: one added during the dispatch is not called, one removed
//   during it is still called if it had not run yet;
// - a bubbling event goes on to bubbleParent() after the target, until stopped.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    void addEventListener(const std::string& type, const EventListener& listener, bool useCapture = false,
                          int priority = 0);
    // Convenience: wraps the function in a new listener and returns it, so the caller can remove it later.
    EventListener addEventListener(const std::string& type, EventListener::Function fn);
    void removeEventListener(const std::string& type, const EventListener& listener, bool useCapture = false);
    void removeEventListeners(const std::string& type = {}); // all types when empty
    bool hasEventListener(const std::string& type) const;
    // True when this object or a bubbling ancestor listens for the type.
    bool willTrigger(const std::string& type) const;

    // Returns false when a cancelable event had its default prevented.
    virtual bool dispatchEvent(Event& event);
    // Dispatches a plain event of the given type.
    bool dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});

protected:
    // The next dispatcher a bubbling event reaches (the display parent); none by default.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    // Called after a listener of the type was registered (display objects keep track of their frame listeners).
    virtual void listenerAdded(const std::string& /*type*/) {}

private:
    struct Registration {
        EventListener listener;
        bool capture;
        int priority;
    };
    void invoke(Event& event, bool capturePhase);

    std::unordered_map<std::string, std::vector<Registration>> m_listeners;
};

} // namespace zarrow::platform
