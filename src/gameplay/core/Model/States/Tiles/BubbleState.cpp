/*
 * Delegates a bubble's match to matchIntoNextLayer, with rock as the next layer and
 * BubblePopCommand as the command type.
 */
#include "gameplay/core/Model/States/Tiles/BubbleState.h"

#include "gameplay/core/Model/Commands/BubblePopCommand.h"
#include "gameplay/core/Model/States/Tiles/GroundState.h"

namespace zarrow {

bool BubbleState::onMatch(TileList tiles, ModelCommandList& commands) {
    return matchIntoNextLayer<GroundState, BubblePopCommand>(tiles, commands);
}

} // namespace zarrow
