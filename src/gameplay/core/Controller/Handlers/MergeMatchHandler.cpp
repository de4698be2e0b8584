/*
 * Removes a matched piece from the view by sending it to the destination cell given in the record.
 */
#include "gameplay/core/Controller/Handlers/MergeMatchHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/Commands/MergeMatchCommand.h"

namespace zarrow {

bool MergeMatchHandler::handleCommandImpl(const ModelCommand& record) {
    const MergeMatchCommand* c = record.as<MergeMatchCommand>();
    if (!c) return false;
    // Called for one piece per record, so a merge of several needs several records.
    view().removePieceFromPowerupMatch(c->matchPiece().createVO(), c->destination());
    return true;
}

} // namespace zarrow
