/*
 * Shows a matched piece turning into a bomb, then does the level's achievement bookkeeping for it.
 */
#include "gameplay/core/Controller/Handlers/ConvertToBombMatchHandler.h"

#include "gameplay/core/Controller/Handlers/LevelCounters.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/Commands/ConvertToBombMatchPowerupCommand.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

bool ConvertToBombMatchHandler::handleCommandImpl(const ModelCommand& record) {
    const ConvertToBombMatchPowerupCommand* c = record.as<ConvertToBombMatchPowerupCommand>();
    if (!c) return false;
    view().create4Powerup(c->matchPiece().createVO());
    addToCounter(AchivementsManager::LEVEL_DATA_CREATEBOMBGEMS);
    // Besides the count of bombs created, the bomb kind is noted separately as a special gem, so
    // both calls are needed for each record.
    setSpecialGem(AchivementsManager::SPECIAL_GEM_BOMB);
    return true;
}

} // namespace zarrow
