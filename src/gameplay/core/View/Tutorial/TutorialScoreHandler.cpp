/*
 * Fires its tutorial trigger when a score event carries exactly the configured number, and then
 * stops listening.
 */
#include "gameplay/core/View/Tutorial/TutorialScoreHandler.h"

#include "gameplay/core/View/TutorialScoreEvent.h"
#include <cmath>

namespace zarrow {

TutorialScoreHandler::TutorialScoreHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback, double scoreHandle)
    : TutorialTriggerHandler(manager, std::move(owner), std::move(callback)), m_scoreHandle(scoreHandle) {}

void TutorialScoreHandler::registerListeners() {
    listen<TutorialScoreHandler>(TutorialScoreEvent::TYPE, &TutorialScoreHandler::onScoreEvent);
}

bool TutorialScoreHandler::onScoreEvent(const ViewEvent& event) {
    const auto& e = static_cast<const TutorialScoreEvent&>(event);
    // The match is exact: a handler set to 2 ignores the events for 1 and 3 and goes on listening.
    if (std::isnan(m_scoreHandle) || e.value() != m_scoreHandle) return false;
    fire();
    return true;
}

} // namespace zarrow
