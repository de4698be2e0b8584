/*
 * Plays a swap of two pieces in the view, giving each one's start and end cell, and traces it.
 */
#include "gameplay/core/Controller/Handlers/SwapHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/SwapCommand.h"

namespace zarrow {

bool SwapHandler::handleCommandImpl(const ModelCommand& record) {
    const SwapCommand* c = record.as<SwapCommand>();
    if (!c) return false;
    view().swapPiece(c->pieceAID(), c->pieceAStart().x, c->pieceAStart().y, c->pieceAEnd().x, c->pieceAEnd().y,
                     c->pieceBID(), c->pieceBStart().x, c->pieceBStart().y, c->pieceBEnd().x, c->pieceBEnd().y,
                     c->validSwap());
    // With ids 4 and 9 the text starts with "swapPiece 4" and names 9 after the comma; an invalid
    // swap adds ", back". That choice needs its parentheses, as + binds tighter than ?:.
    trace(record, "swapPiece " + std::to_string(c->pieceAID()) + " " + ModelCommand::pointToString(c->pieceAStart()) +
                      " to " + ModelCommand::pointToString(c->pieceAEnd()) + ", " + std::to_string(c->pieceBID()) + " " +
                      ModelCommand::pointToString(c->pieceBStart()) + " to " + ModelCommand::pointToString(c->pieceBEnd()) +
                      (c->validSwap() ? "" : ", back"));
    return true;
}

} // namespace zarrow
