/*
 * Delegates a rock's match to matchIntoNextLayer with EmptyState next, so a bubble needs two
 * matches to become open.
 */
#include "gameplay/core/Model/States/Tiles/GroundState.h"

#include "gameplay/core/Model/Commands/BrokenRockCommand.h"
#include "gameplay/core/Model/States/Tiles/EmptyState.h"

namespace zarrow {

bool GroundState::onMatch(TileList tiles, ModelCommandList& commands) {
    return matchIntoNextLayer<EmptyState, BrokenRockCommand>(tiles, commands);
}

} // namespace zarrow
