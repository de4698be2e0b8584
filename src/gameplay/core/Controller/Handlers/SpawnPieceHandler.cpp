/*
 * Adds a view for the piece the record describes and traces its id and cell.
 */
#include "gameplay/core/Controller/Handlers/SpawnPieceHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Controller/View/IPiecesManager.h"
#include "gameplay/core/Model/Commands/SpawnPieceCommand.h"

namespace zarrow {

bool SpawnPieceHandler::handleCommandImpl(const ModelCommand& record) {
    const SpawnPieceCommand* c = record.as<SpawnPieceCommand>();
    if (!c) return false;
    // Without a pieces manager no view is added, yet the trace below is still written and the
    // record is still taken.
    if (IPiecesManager* pieces = view().piecesManager()) pieces->addPiece(c->piece());
    trace(record, "addPiece " + std::to_string(c->piece().pieceID()) + " at " +
                      ModelCommand::pointToString(c->piece().xPosition(), c->piece().yPosition()));
    return true;
}

} // namespace zarrow
