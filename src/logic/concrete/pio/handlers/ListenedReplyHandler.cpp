/*
 * Keeps the listeners for replies that no pending callback takes, and runs them from a copy of the
 * list.
 */
#include "logic/concrete/pio/handlers/ListenedReplyHandler.h"

#include "logic/LogicServices.h"

#include <algorithm>

namespace zarrow {

void SecondaryHandlers::remove(const Listener& listener) {
    const auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it != m_listeners.end()) m_listeners.erase(it);
}

void SecondaryHandlers::run() const {
    if (m_listeners.empty()) return;
    LogicServices::i().showLoadingIndicator();
    // A listener may remove itself while the list runs.
    const std::vector<Listener> listeners = m_listeners;
    // An empty pointer and an empty function are both skipped; calling the latter would throw.
    for (const Listener& listener : listeners)
        if (listener && *listener) (*listener)();
}

} // namespace zarrow
