/*
 * Relays a broken rock to the view, with its tile and the id of the matched piece, and changes no
 * level counter here.
 */
#include "gameplay/core/Controller/Handlers/BrokenRockHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/BrokenRockCommand.h"

namespace zarrow {

bool BrokenRockHandler::handleCommandImpl(const ModelCommand& record) {
    const BrokenRockCommand* c = record.as<BrokenRockCommand>();
    if (!c) return false;
    view().breakRock(c->tile(), c->matchPieceID());
    return true;
}

} // namespace zarrow
