/*
 * Shows the new power-up in the view, then notes its making in the level's achievement data.
 */
#include "gameplay/core/Controller/Handlers/ConvertToSwipeMatchHandler.h"

#include "gameplay/core/Controller/Handlers/LevelCounters.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/Commands/ConvertToSwipeMatchPowerupCommand.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

bool ConvertToSwipeMatchHandler::handleCommandImpl(const ModelCommand& record) {
    const ConvertToSwipeMatchPowerupCommand* c = record.as<ConvertToSwipeMatchPowerupCommand>();
    if (!c) return false;
    view().create5Powerup(c->matchPiece().createVO());
    // Both notes go through LevelCounters, which does nothing when there is no achievements
    // manager, so the view call above works without one.
    addToCounter(AchivementsManager::LEVEL_DATA_CREATEDRAGONGEMS);
    setSpecialGem(AchivementsManager::SPECIAL_GEM_DRAGON);
    return true;
}

} // namespace zarrow
