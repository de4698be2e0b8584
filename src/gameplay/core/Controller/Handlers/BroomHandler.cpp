/*
 * Shows a broom's sweep in the view and counts the activation for the level's achievements.
 */
#include "gameplay/core/Controller/Handlers/BroomHandler.h"

#include "gameplay/core/Controller/Handlers/LevelCounters.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/BroomMatchCommand.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

bool BroomHandler::handleCommandImpl(const ModelCommand& record) {
    const BroomMatchCommand* c = record.as<BroomMatchCommand>();
    if (!c) return false;
    view().matchBroom(c->direction(), c->tile(), c->swipedTiles());
    // Reached once per record, so a broom counts as one activation however many tiles it swept.
    addToCounter(AchivementsManager::LEVEL_DATA_ACTIVATECORVESSASBROOMS);
    return true;
}

} // namespace zarrow
