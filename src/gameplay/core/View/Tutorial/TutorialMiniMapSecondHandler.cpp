/*
 * Fires its tutorial trigger on the second minimap event, in the same way as the handler for the
 * first one but with its own event type and time.
 */
#include "gameplay/core/View/Tutorial/TutorialMiniMapSecondHandler.h"

#include "gameplay/core/View/TutorialMiniMapSecondEvent.h"

namespace zarrow {

TutorialMiniMapSecondHandler::TutorialMiniMapSecondHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback, double tutorialTime)
    : TutorialTriggerHandler(manager, std::move(owner), std::move(callback)), m_tutorialTime(tutorialTime) {}

void TutorialMiniMapSecondHandler::registerListeners() {
    listen<TutorialMiniMapSecondHandler>(TutorialMiniMapSecondEvent::TYPE, &TutorialMiniMapSecondHandler::onMinimapExecuted);
}

bool TutorialMiniMapSecondHandler::onMinimapExecuted(const ViewEvent& event) {
    // Only a negative time fires within the event; zero or more, such as 0.5, is handed to
    // fireLater as the delay.
    if (m_tutorialTime < 0) fire();
    else fireLater(m_tutorialTime);
    return false;
}

} // namespace zarrow
