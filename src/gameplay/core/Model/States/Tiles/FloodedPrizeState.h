#pragma once

#include "gameplay/core/Model/States/Tiles/MagicState.h"
#include "gameplay/core/util/TileType.h"

#include <cstdint>

namespace zarrow {

// A prize cell reached by the flow.
class FloodedPrizeState : public MagicState {
public:
    FloodedPrizeState() : MagicState(TileType::PRIZE_FLOODED, TileStateKind::FloodedPrize, true, false, false) {}
};

} // namespace zarrow
