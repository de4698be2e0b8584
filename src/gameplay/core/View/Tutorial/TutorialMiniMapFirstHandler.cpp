/*
 * Fires its tutorial trigger on the first minimap event, at once or after a delay, and keeps
 * listening afterwards.
 */
#include "gameplay/core/View/Tutorial/TutorialMiniMapFirstHandler.h"

#include "gameplay/core/View/TutorialMiniMapFirstEvent.h"

namespace zarrow {

TutorialMiniMapFirstHandler::TutorialMiniMapFirstHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback, double tutorialTime)
    : TutorialTriggerHandler(manager, std::move(owner), std::move(callback)), m_tutorialTime(tutorialTime) {}

void TutorialMiniMapFirstHandler::registerListeners() {
    listen<TutorialMiniMapFirstHandler>(TutorialMiniMapFirstEvent::TYPE, &TutorialMiniMapFirstHandler::onMinimapExecuted);
}

bool TutorialMiniMapFirstHandler::onMinimapExecuted(const ViewEvent& event) {
    // A negative time fires inside the event itself; zero still goes through fireLater. With 1.5
    // the trigger is scheduled 1.5 seconds ahead.
    if (m_tutorialTime < 0) fire();
    else fireLater(m_tutorialTime);
    return false;
}

} // namespace zarrow
