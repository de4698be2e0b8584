/*
 * Plays a colour bomb's effect in the view, passing the bomb with the pieces and tiles it hit.
 */
#include "gameplay/core/Controller/Handlers/PavinaMatchHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/Commands/PavinaMatchCommand.h"

namespace zarrow {

bool PavinaMatchHandler::handleCommandImpl(const ModelCommand& record) {
    const PavinaMatchCommand* c = record.as<PavinaMatchCommand>();
    if (!c) return false;
    // The colour is the bomb piece's own, read from the model at this moment.
    view().pavinaMatchPowerup(c->piece().createVO(), c->affectedPieceIds(), c->matchedTilesIds(), c->piece().color());
    return true;
}

} // namespace zarrow
