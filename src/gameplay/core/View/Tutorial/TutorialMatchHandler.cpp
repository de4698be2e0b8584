/*
 * Waits for a match made while the handler's own tutorial is open, then schedules the trigger
 * after the configured delay and stops listening.
 */
#include "gameplay/core/View/Tutorial/TutorialMatchHandler.h"

#include "gameplay/core/View/Board/MatchEvent.h"
#include "gameplay/core/View/Tutorial/Tutorial.h"
#include <cmath>

namespace zarrow {

TutorialMatchHandler::TutorialMatchHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback, double waitBeforeHandle)
    : TutorialTriggerHandler(manager, std::move(owner), std::move(callback)), m_wait(waitBeforeHandle) {}

void TutorialMatchHandler::registerListeners() {
    listen<TutorialMatchHandler>(MatchEvent::MATCH_EVENT, &TutorialMatchHandler::onMatchEvent);
}

bool TutorialMatchHandler::onMatchEvent(const ViewEvent& event) {
    auto tutorial = owner();
    // False keeps the listener, so a match before the tutorial opens does not use up the trigger.
    // A wait that is not a number means it does not fire.
    if (std::isnan(m_wait) || !tutorial || !tutorial->isOpened()) return false;
    fireLater(m_wait);
    return true;
}

} // namespace zarrow
