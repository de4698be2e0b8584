/*
 * Turns an area bomb's record into a single view call, handing over a value object made from the
 * piece together with the blown tiles.
 */
#include "gameplay/core/Controller/Handlers/BombMatchHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/Commands/BombMatchPowerupCommand.h"

namespace zarrow {

bool BombMatchHandler::handleCommandImpl(const ModelCommand& record) {
    const BombMatchPowerupCommand* c = record.as<BombMatchPowerupCommand>();
    if (!c) return false;
    view().bombMatchPowerup(c->piece().createVO(), c->blownTiles());
    return true;
}

} // namespace zarrow
