/*
 * Breaks a metal block into rock on a direct match. Unlike the granite block it adds no neighbour
 * handling, so its command carries no piece id.
 */
#include "gameplay/core/Model/States/Tiles/QuorMetalBlockState.h"

#include "gameplay/core/Model/Commands/BreakQuorMetalBlockCommand.h"
#include "gameplay/core/Model/States/Tiles/GroundState.h"

namespace zarrow {

bool QuorMetalBlockState::onMatch(TileList tiles, ModelCommandList& commands) {
    const bool result = baseOnMatch(tiles, commands);
    BoardTile& tile = *owner();
    switchOwnerTo(std::make_shared<GroundState>());
    appendCommand<BreakQuorMetalBlockCommand>(commands, tile.getVO());
    return result;
}

} // namespace zarrow
