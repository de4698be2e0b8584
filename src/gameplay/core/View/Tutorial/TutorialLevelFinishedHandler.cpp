/*
 * Fires its tutorial trigger when the level-finished event arrives. The handler answers true,
 * which spends the listener, where the minimap handlers answer false to go on hearing their event.
 */
#include "gameplay/core/View/Tutorial/TutorialLevelFinishedHandler.h"

#include "gameplay/core/View/Board/Tiles/LevelFinishedEvent.h"

namespace zarrow {

TutorialLevelFinishedHandler::TutorialLevelFinishedHandler(TutorialManager& manager, std::weak_ptr<Tutorial> owner, Callback callback)
    : TutorialTriggerHandler(manager, std::move(owner), std::move(callback)) {}

void TutorialLevelFinishedHandler::registerListeners() {
    listen<TutorialLevelFinishedHandler>(LevelFinishedEvent::LEVEL_FINISHED_EVENT,
                                         &TutorialLevelFinishedHandler::onLevelFinished);
}

bool TutorialLevelFinishedHandler::onLevelFinished(const ViewEvent& event) {
    fire();
    return true;
}

} // namespace zarrow
