/*
 * Keeps the listeners in one list per event type and calls them in order when an event is fired. A
 * listener may add, remove or fire again from inside its call, so removal during a dispatch only
 * flags an entry; flagged entries are skipped and not counted. m_depth counts the dispatches now
 * running, and entries are erased only when it is zero.
 */
#include "gameplay/core/View/Board/EventHub.h"

#include "gameplay/core/View/GameView.h"

#include <algorithm>

namespace zarrow {

EventHub* EventHub::current() {
    GameView* view = GameView::current();
    return view ? view->eventHub() : nullptr;
}

EventHub::Handle EventHub::addSingleCallEventListener(const std::string& type, Listener listener) {
    auto handle = std::make_shared<const Listener>(std::move(listener));
    m_listeners[type].push_back({handle, false});
    return handle;
}

void EventHub::fireEvent(const ViewEvent& event) {
    auto found = m_listeners.find(event.type());
    if (found == m_listeners.end()) return;
    // The listeners listed now; later additions wait for the next event. Entries are copied because a listener
    // may add to the list (moving it) while it runs.
    std::vector<Entry>& list = found->second;
    const size_t n = list.size();
    ++m_depth;
    for (size_t i = 0; i < n; ++i) {
        if (list[i].removed) continue;
        // The copied handle keeps the callable alive during its call and identifies its entry
        // afterwards, even if the vector has moved.
        const Handle listener = list[i].listener;
        const bool done = (*listener)(event);
        if (done) {
            std::vector<Entry>& now = m_listeners[event.type()];
            // Searched by handle: a listener that removed itself during the call has no unflagged
            // entry left, so nothing more is marked.
            for (Entry& e : now)
                if (e.listener == listener && !e.removed) {
                    e.removed = true;
                    break;
                }
        }
    }
    --m_depth;
    // A nested fire gets here with a depth of 1 or more and must not erase, since an outer loop
    // may still be walking the same list by index up to n.
    if (m_depth == 0) compact(m_listeners[event.type()]);
}

void EventHub::removeSingleCallEventListener(const std::string& type, const Handle& listener) {
    auto found = m_listeners.find(type);
    if (found == m_listeners.end()) return;
    for (Entry& e : found->second)
        if (e.listener == listener && !e.removed) {
            e.removed = true;
            break;
        }
    if (m_depth == 0) compact(found->second);
}

size_t EventHub::listenerCount(const std::string& type) const {
    auto found = m_listeners.find(type);
    if (found == m_listeners.end()) return 0;
    return static_cast<size_t>(
        std::count_if(found->second.begin(), found->second.end(), [](const Entry& e) { return !e.removed; }));
}

void EventHub::compact(std::vector<Entry>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return e.removed; }), list.end());
}

} // namespace zarrow
