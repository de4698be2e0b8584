/*
 * Listens for the booster-executed event and fires the trigger when the name of the event's
 * booster type equals the configured one.
 */
#include "gameplay/core/View/Tutorial/TutorialBoosterExecutedHandler.h"

#include "gameplay/core/View/Tutorial/TutorialBoosterExecutedEvent.h"
#include "gameplay/core/util/BoosterType.h"

namespace zarrow {

TutorialBoosterExecutedHandler::TutorialBoosterExecutedHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback, std::string boosterType)
    : TutorialTriggerHandler(manager, std::move(owner), std::move(callback)), m_boosterType(std::move(boosterType)) {}

void TutorialBoosterExecutedHandler::registerListeners() {
    listen<TutorialBoosterExecutedHandler>(TutorialBoosterExecutedEvent::TUTORIAL_BOOSTER_EXECUTED,
                                           &TutorialBoosterExecutedHandler::onBoosterExecuted);
}

bool TutorialBoosterExecutedHandler::onBoosterExecuted(const ViewEvent& event) {
    // The cast relies on this method being registered for `TUTORIAL_BOOSTER_EXECUTED` alone, an
    // event built as a `TutorialBoosterExecutedEvent`. The return value tells whether the trigger
    // fired.
    const auto& e = static_cast<const TutorialBoosterExecutedEvent&>(event);
    if (e.boosterType().name() != m_boosterType) return false;
    fire();
    return true;
}

} // namespace zarrow
