#pragma once

#include "gameplay/core/Model/States/Tiles/EmptyState.h"
#include "gameplay/core/util/TileType.h"

#include <cstdint>

namespace zarrow {

// A cell of the prize: a hole that pieces fall through.
class PrizeState : public EmptyState {
public:
    PrizeState() : EmptyState(TileType::PRIZE, TileStateKind::Prize, true, false, false) {}
};

} // namespace zarrow
