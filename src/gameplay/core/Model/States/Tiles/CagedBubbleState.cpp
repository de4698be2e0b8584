/*
 * Overrides only the opened state, so CageState::onMatch runs unchanged and leaves a bubble.
 */
#include "gameplay/core/Model/States/Tiles/CagedBubbleState.h"

#include "gameplay/core/Model/States/Tiles/BubbleState.h"

namespace zarrow {

std::shared_ptr<BoardTileState> CagedBubbleState::openedState() const { return std::make_shared<BubbleState>(); }

} // namespace zarrow
