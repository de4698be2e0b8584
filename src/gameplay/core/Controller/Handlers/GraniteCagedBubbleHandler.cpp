/*
 * Breaks the granite at the record's tile in the view and adds one to the level's count of cleared
 * granite blocks.
 */
#include "gameplay/core/Controller/Handlers/GraniteCagedBubbleHandler.h"

#include "gameplay/core/Controller/Handlers/LevelCounters.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/BreakGraniteCagedBubbleCommand.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

bool GraniteCagedBubbleHandler::handleCommandImpl(const ModelCommand& record) {
    const BreakGraniteCagedBubbleCommand* c = record.as<BreakGraniteCagedBubbleCommand>();
    if (!c) return false;
    // The same view call serves QuorGraniteBlockHandler, which leaves the counter alone.
    view().forceBreakGraniteBlock(c->tile(), c->matchPieceID());
    addToCounter(AchivementsManager::LEVEL_DATA_CLEARGRANITEBLOCKS);
    return true;
}

} // namespace zarrow
