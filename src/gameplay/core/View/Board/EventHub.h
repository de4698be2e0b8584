#pragma once

#include "gameplay/core/View/Board/ViewEvent.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace zarrow {

// The level view's event hub: listeners by event type, each called for every event of its type until it returns
// true. Dispatch is synchronous and in the order listeners were added; a listener added while its type is being
// dispatched first hears the next event.
class EventHub {
public:
    using Listener = std::function<bool(const ViewEvent&)>;
    // Identifies one added listener, for removal.
    using Handle = std::shared_ptr<const Listener>;

    // The running level view's hub, or null when no level view exists.
    static EventHub* current();

    Handle addSingleCallEventListener(const std::string& type, Listener listener);
    void fireEvent(const ViewEvent& event);
    // Removes that listener when it is still listed; nothing happens otherwise.
    void removeSingleCallEventListener(const std::string& type, const Handle& listener);

    // Listeners of the type still listed.
    size_t listenerCount(const std::string& type) const;

private:
    struct Entry {
        Handle listener;
        bool removed = false;
    };
    void compact(std::vector<Entry>& list);

    std::unordered_map<std::string, std::vector<Entry>> m_listeners;
    int32_t m_depth = 0;
};

} // namespace zarrow
