/*
 * Takes the matched piece off the board, then records it; no score is added here.
 */
#include "gameplay/core/Model/States/Pieces/NormalState.h"

#include "gameplay/core/Model/Commands/StandardMatchCommand.h"

namespace zarrow {

void NormalState::onMatch(TileList, ModelCommandList& commands) {
    removeOwner();
    appendCommand<StandardMatchCommand>(commands, *piece());
}

} // namespace zarrow
