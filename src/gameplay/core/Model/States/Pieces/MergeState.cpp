/*
 * Takes the matched piece off the board, then records it with its destination cell; no score is
 * added here.
 */
#include "gameplay/core/Model/States/Pieces/MergeState.h"

#include "gameplay/core/Model/Commands/MergeMatchCommand.h"

namespace zarrow {

void MergeState::onMatch(TileList, ModelCommandList& commands) {
    removeOwner();
    appendCommand<MergeMatchCommand>(commands, *piece(), m_destination);
}

} // namespace zarrow
