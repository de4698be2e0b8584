/*
 * Has the view send a bubble from one cell to another and leaves a trace of the move.
 */
#include "gameplay/core/Controller/Handlers/SpawnBubbleHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/SpawnBubbleCommand.h"

namespace zarrow {

bool SpawnBubbleHandler::handleCommandImpl(const ModelCommand& record) {
    const SpawnBubbleCommand* c = record.as<SpawnBubbleCommand>();
    if (!c) return false;
    view().spawnBubble(c->fromX(), c->fromY(), c->toX(), c->toY());
    // The trace follows the view call and names the start cell before the target cell.
    trace(record, "spawnBubble from " + ModelCommand::pointToString(c->fromX(), c->fromY()) + " to " +
                      ModelCommand::pointToString(c->toX(), c->toY()));
    return true;
}

} // namespace zarrow
