/*
 * Breaks a metal block in the view at the record's tile.
 */
#include "gameplay/core/Controller/Handlers/QuorMetalBlockHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/BreakQuorMetalBlockCommand.h"

namespace zarrow {

bool QuorMetalBlockHandler::handleCommandImpl(const ModelCommand& record) {
    const BreakQuorMetalBlockCommand* c = record.as<BreakQuorMetalBlockCommand>();
    if (!c) return false;
    // Only the tile is passed on, whereas the granite handlers also name the matched piece.
    view().breakMetalBlock(c->tile());
    return true;
}

} // namespace zarrow
