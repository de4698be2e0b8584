/*
 * Handles a matched wand star by stopping its timer, playing the match and counting it for the
 * achievements.
 */
#include "gameplay/core/Controller/Handlers/WandStarHandler.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Handlers/LevelCounters.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/MatchWandStarCommand.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

bool WandStarHandler::handleCommandImpl(const ModelCommand& record) {
    const MatchWandStarCommand* c = record.as<MatchWandStarCommand>();
    if (!c) return false;
    // The timer is found by tile, so it is removed before the view is told of the match there.
    controller().removeWandStarTimer(c->tile());
    view().matchWandStar(c->tile(), c->matchPieceID());
    addToCounter(AchivementsManager::LEVEL_DATA_CLEARBUBBLEMACHINES);
    return true;
}

} // namespace zarrow
