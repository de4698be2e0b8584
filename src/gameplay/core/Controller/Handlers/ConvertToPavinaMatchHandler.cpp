/*
 * Shows a newly made colour bomb on the board, then books it in the level's achievement data.
 */
#include "gameplay/core/Controller/Handlers/ConvertToPavinaMatchHandler.h"

#include "gameplay/core/Controller/Handlers/LevelCounters.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/Commands/ConvertToPavinaMatchCommand.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

bool ConvertToPavinaMatchHandler::handleCommandImpl(const ModelCommand& record) {
    const ConvertToPavinaMatchCommand* c = record.as<ConvertToPavinaMatchCommand>();
    if (!c) return false;
    view().createPavinaMatch(c->matchPiece().createVO());
    // The counter grows by one per record, while the special gem is overwritten, so only the
    // latest one made is kept.
    addToCounter(AchivementsManager::LEVEL_DATA_CREATEVELLUMARGEMS);
    setSpecialGem(AchivementsManager::SPECIAL_GEM_VELLUMAR);
    return true;
}

} // namespace zarrow
