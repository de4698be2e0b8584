/*
 * Fires the tutorial's callback from one of two clocks, chosen by whether m_levelTime is NaN. A
 * number is a delay counted from the start of play. NaN means firing right at the start of play,
 * and also on a time report of its own tutorial past m_tutorialTime.
 */
#include "gameplay/core/View/Tutorial/TutorialTimeHandler.h"

#include "gameplay/core/View/Tutorial/TutorialTimeEvent.h"
#include "gameplay/core/View/TutorialStartTimerEvent.h"
#include <cmath>

namespace zarrow {

TutorialTimeHandler::TutorialTimeHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback, double levelTime, double tutorialTime)
    : TutorialTriggerHandler(manager, std::move(owner), std::move(callback)), m_levelTime(levelTime), m_tutorialTime(tutorialTime) {}

void TutorialTimeHandler::registerListeners() {
    listen<TutorialTimeHandler>(TutorialStartTimerEvent::TYPE, &TutorialTimeHandler::onStartTimer);
    listen<TutorialTimeHandler>(TutorialTimeEvent::TUTORIAL_TIME_EVENT, &TutorialTimeHandler::onTimeEvent);
}

bool TutorialTimeHandler::onStartTimer(const ViewEvent& event) {
    if (std::isnan(m_levelTime)) fire();
    else fireLater(m_levelTime);
    // False keeps the listener, so another start event would fire or schedule again.
    return false;
}

bool TutorialTimeHandler::onTimeEvent(const ViewEvent& event) {
    const auto& e = static_cast<const TutorialTimeEvent&>(event);
    if (!std::isnan(m_levelTime) || e.tutorial() != ownerId() || !(e.tutorialTime() > m_tutorialTime)) return false;
    fire();
    return true;
}

} // namespace zarrow
