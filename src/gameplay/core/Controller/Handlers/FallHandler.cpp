/*
 * Hands each trajectory of a fall record to the view, in the order the record lists them.
 */
#include "gameplay/core/Controller/Handlers/FallHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/FallCommand.h"
#include "gameplay/core/Model/Fall/FallTrajectory.h"

namespace zarrow {

bool FallHandler::handleCommandImpl(const ModelCommand& record) {
    const FallCommand* c = record.as<FallCommand>();
    if (!c) return false;
    IGameView& v = view();
    // An empty list moves nothing, and the record still counts as handled.
    for (const FallTrajectory& t : c->pieceTrajectories()) v.makePieceFall(t.pieceId(), t.trajectory());
    return true;
}

} // namespace zarrow
