/*
 * Keeps the listeners of each event type in a list sorted by priority and delivers events to them,
 * on one object or along its bubbleParent() chain. addEventListener does the sorting, so invoke
 * only walks a list. dispatchEvent sets up the event's target and flags, collects the chain and
 * calls invoke per dispatcher and phase. Stop flags kept in the Event itself end the walk early.
 */
#include "platform/core/EventDispatcher.h"

#include <algorithm>

namespace zarrow::platform {

void EventDispatcher::addEventListener(const std::string& type, const EventListener& listener, bool useCapture,
                                       int priority) {
    if (!listener) return;
    auto& list = m_listeners[type];
    // The first registration wins: adding the same listener again with another priority keeps the
    // old priority.
    for (const auto& r : list) {
        if (r.listener == listener && r.capture == useCapture) return;
    }
    // Goes in before the first lower priority, so equals keep their order: into 5, 0, 0 a new 3
    // lands second and a new 0 last.
    auto at = std::find_if(list.begin(), list.end(), [&](const Registration& r) { return r.priority < priority; });
    list.insert(at, Registration{listener, useCapture, priority});
    listenerAdded(type);
}

EventListener EventDispatcher::addEventListener(const std::string& type, EventListener::Function fn) {
    EventListener listener(std::move(fn));
    addEventListener(type, listener);
    return listener;
}

void EventDispatcher::removeEventListener(const std::string& type, const EventListener& listener, bool useCapture) {
    auto it = m_listeners.find(type);
    if (it == m_listeners.end()) return;
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Registration& r) { return r.listener == listener && r.capture == useCapture; }),
               list.end());
    // An emptied list is dropped as well, which lets the shortcut in hasEventListener work again.
    if (list.empty()) m_listeners.erase(it);
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    if (type.empty()) {
        m_listeners.clear();
    } else {
        m_listeners.erase(type);
    }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    // Most objects of a display tree listen to nothing: they need no hashing of the type on each frame's broadcast.
    if (m_listeners.empty()) return false;
    auto it = m_listeners.find(type);
    return it != m_listeners.end() && !it->second.empty();
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* d = this; d; d = d->bubbleParent()) {
        if (d->hasEventListener(type)) return true;
    }
    return false;
}

void EventDispatcher::invoke(Event& event, bool capturePhase) {
    auto it = m_listeners.find(event.type());
    if (it == m_listeners.end()) return;
    // Snapshot: additions during the dispatch are not called, removals still are.
    std::vector<EventListener> snapshot;
    // Taken per dispatcher and phase: a listener added to a parent while the target's listeners
    // run is still called when the event bubbles there.
    snapshot.reserve(it->second.size());
    for (const auto& r : it->second) {
        if (r.capture == capturePhase) snapshot.push_back(r.listener);
    }
    event.m_currentTarget = this;
    for (const auto& listener : snapshot) {
        listener(event);
        // Only the immediate flag cuts this list short; dispatchEvent checks m_stopped between
        // dispatchers.
        if (event.m_stoppedImmediate) break;
    }
}

bool EventDispatcher::dispatchEvent(Event& event) {
    if (event.m_dispatching) {
        // Sending on an event that is still being delivered: the copy travels, so the outer dispatch keeps its
        // own target, current target and stop flags.
        std::unique_ptr<Event> copy = event.clone();
        // A copy that kept this flag would be cloned again instead of delivered.
        copy->m_dispatching = false;
        copy->m_defaultPrevented = false;
        return dispatchEvent(*copy);
    }
    // The destructor also runs when a listener throws, so the event does not stay marked as being
    // delivered.
    struct Dispatching {
        Event& event;
        explicit Dispatching(Event& e) : event(e) { event.m_dispatching = true; }
        ~Dispatching() {
            event.m_dispatching = false;
            event.m_currentTarget = nullptr;
        }
    } dispatching(event);
    event.m_target = this;
    event.m_stopped = event.m_stoppedImmediate = false;
    if (!event.bubbles()) {
        invoke(event, false);
    } else {
        std::vector<EventDispatcher*> chain;
        // The route is fixed before the first listener runs, so a change of parent does not alter
        // it. These are plain pointers: each dispatcher has to outlive the delivery.
        for (EventDispatcher* d = this; d; d = d->bubbleParent()) chain.push_back(d);
        // Capture phase from the root down to the target's parent, then target and bubble phases upwards.
        for (auto it = chain.rbegin(); it != chain.rend() && !event.m_stopped; ++it) {
            if (*it != this) (*it)->invoke(event, true);
        }
        for (EventDispatcher* d : chain) {
            if (event.m_stopped) break;
            d->invoke(event, false);
        }
    }
    return !event.isDefaultPrevented();
}

bool EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    // Only a non-bubbling event can be skipped here, as an ancestor may listen for a bubbling one.
    // True is the answer for "not prevented".
    if (!bubbles && !hasEventListener(type)) return true;
    Event event(type, bubbles, false, std::move(data));
    return dispatchEvent(event);
}

} // namespace zarrow::platform
