/*
 * Relays an opened cage to the view, giving its tile and the id of the matched piece, with no
 * further bookkeeping.
 */
#include "gameplay/core/Controller/Handlers/CageOpenedHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/CageOpenedCommand.h"

namespace zarrow {

bool CageOpenedHandler::handleCommandImpl(const ModelCommand& record) {
    const CageOpenedCommand* c = record.as<CageOpenedCommand>();
    if (!c) return false;
    view().openCage(c->tile(), c->matchPieceID());
    return true;
}

} // namespace zarrow
