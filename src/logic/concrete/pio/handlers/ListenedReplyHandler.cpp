#include "logic/concrete/pio/handlers/ListenedReplyHandler.h"

#include "logic/LogicServices.h"

#include <algorithm>

namespace zarrow {

void ListenedReplyHandler::removeSecondaryHandler(const Listener& listener) {
    const auto it = std::find(m_secondaryHandlers.begin(), m_secondaryHandlers.end(), listener);
    if (it != m_secondaryHandlers.end()) m_secondaryHandlers.erase(it);
}

void ListenedReplyHandler::unasked(const platform::GameMessage&) {
    if (m_secondaryHandlers.empty()) return;
    LogicServices::i().showLoadingIndicator();
    // A listener may remove itself while the list runs.
    const std::vector<Listener> listeners = m_secondaryHandlers;
    for (const Listener& listener : listeners)
        if (listener && *listener) (*listener)();
}

platform::GameMessage LevelPassedHandler::createMessage(const std::string& book, int32_t level, int32_t stars,
                                                        int32_t score, const std::vector<double>& levelData) {
    platform::GameMessage m("levelPassed");
    m.add(book).add(level).add(stars).add(score).add(static_cast<int32_t>(levelData.size()));
    for (double value : levelData) {
        // A whole statistic travels as an int, as the backend's encoding sends it.
        const bool whole = value >= -2147483648.0 && value <= 2147483647.0 && value == static_cast<int32_t>(value);
        if (whole) m.add(static_cast<int32_t>(value));
        else m.addNumber(value);
    }
    return m;
}

} // namespace zarrow
