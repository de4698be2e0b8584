/*
 * Pops a bubble in the view, then adds it to the level's achievement counter.
 */
#include "gameplay/core/Controller/Handlers/BubblePopHandler.h"

#include "gameplay/core/Controller/Handlers/LevelCounters.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/BubblePopCommand.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

bool BubblePopHandler::handleCommandImpl(const ModelCommand& record) {
    const BubblePopCommand* c = record.as<BubblePopCommand>();
    if (!c) return false;
    view().popBubble(c->tile(), c->matchPieceID());
    // Comes after the type check, so records meant for other handlers never touch the counter.
    addToCounter(AchivementsManager::LEVEL_DATA_CLEARPAVINABUBBLES);
    return true;
}

} // namespace zarrow
