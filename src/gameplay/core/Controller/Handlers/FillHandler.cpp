/*
 * Brings new pieces onto the board by creating a view for each and sending it down its trajectory.
 */
#include "gameplay/core/Controller/Handlers/FillHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/FillCommand.h"
#include "gameplay/core/Model/Fall/FallTrajectory.h"

namespace zarrow {

bool FillHandler::handleCommandImpl(const ModelCommand& record) {
    const FillCommand* c = record.as<FillCommand>();
    if (!c) return false;
    IGameView& v = view();
    for (const FallTrajectory& t : c->pieceTrajectories()) {
        // Creation comes first because the fall names the piece only by its id.
        v.createPiece(t.pieceVO());
        v.makePieceFall(t.pieceId(), t.trajectory(), t.fadeInRow());
    }
    return true;
}

} // namespace zarrow
