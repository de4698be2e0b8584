/*
 * Plays a line bomb's effect in the view, from the bomb piece over the tiles it swept.
 */
#include "gameplay/core/Controller/Handlers/SwipeMatchHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/Commands/SwipeMatchPowerupCommand.h"

namespace zarrow {

bool SwipeMatchHandler::handleCommandImpl(const ModelCommand& record) {
    const SwipeMatchPowerupCommand* c = record.as<SwipeMatchPowerupCommand>();
    if (!c) return false;
    // The piece is passed as a description built now, not as the model object.
    view().swipeMatchPowerup(c->piece().createVO(), c->swipedTiles());
    return true;
}

} // namespace zarrow
