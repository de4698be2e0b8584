/*
 * Points the view at the cell of the piece that the model suggests moving.
 */
#include "gameplay/core/Controller/Handlers/HintHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/Commands/HintCommand.h"

namespace zarrow {

bool HintHandler::handleCommandImpl(const ModelCommand& record) {
    const HintCommand* c = record.as<HintCommand>();
    if (!c) return false;
    const BoardTile* tile = c->hintPiece().currentTile();
    // A piece without a tile has no cell to show, so the hint is skipped but the record is still
    // taken.
    if (tile) view().hintPiece(tile->x(), tile->y());
    return true;
}

} // namespace zarrow
