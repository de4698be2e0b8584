#pragma once

#include "gameplay/core/Model/States/Tiles/CageState.h"

namespace zarrow {

// A bubble in a cage: opens like a cage, into a bubble.
class CagedBubbleState : public CageState {
public:
    CagedBubbleState() : CageState(TileType::CAGED_BUBBLE, TileStateKind::CagedBubble) {}

protected:
    std::shared_ptr<BoardTileState> openedState() const override;
};

} // namespace zarrow
