/*
 * Breaks a granite block in the view, naming both the tile and the matched piece.
 */
#include "gameplay/core/Controller/Handlers/QuorGraniteBlockHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/BreakQuorGraniteBlockCommand.h"

namespace zarrow {

bool QuorGraniteBlockHandler::handleCommandImpl(const ModelCommand& record) {
    const BreakQuorGraniteBlockCommand* c = record.as<BreakQuorGraniteBlockCommand>();
    if (!c) return false;
    // Unlike GraniteCagedBubbleHandler, it makes only this view call.
    view().forceBreakGraniteBlock(c->tile(), c->matchPieceID());
    return true;
}

} // namespace zarrow
