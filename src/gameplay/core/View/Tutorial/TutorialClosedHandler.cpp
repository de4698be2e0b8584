/*
 * Starts one tutorial after another by firing when a closed event carries the configured tutorial
 * name.
 */
#include "gameplay/core/View/Tutorial/TutorialClosedHandler.h"

#include "gameplay/core/View/Tutorial/TutorialClosedEvent.h"

namespace zarrow {

TutorialClosedHandler::TutorialClosedHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback, std::string openWhenClosed)
    : TutorialTriggerHandler(manager, std::move(owner), std::move(callback)), m_openWhenClosed(std::move(openWhenClosed)) {}

void TutorialClosedHandler::registerListeners() {
    listen<TutorialClosedHandler>(TutorialClosedEvent::TUTORIAL_CLOSED_EVENT, &TutorialClosedHandler::onCloseEvent);
}

bool TutorialClosedHandler::onCloseEvent(const ViewEvent& event) {
    const auto& e = static_cast<const TutorialClosedEvent&>(event);
    // An empty `m_openWhenClosed` never fires, even if the closed tutorial's name is empty too.
    if (m_openWhenClosed.empty() || e.tutorial() != m_openWhenClosed) return false;
    fire();
    return true;
}

} // namespace zarrow
