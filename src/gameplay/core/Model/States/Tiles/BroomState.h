#pragma once

#include "gameplay/core/Model/States/Tiles/EmptyState.h"

namespace zarrow {

// A broom, named by its direction. A match changes nothing; when the flow reaches it, the broom action replaces it
// with a flooded broom that sweeps.
class BroomState : public EmptyState {
public:
    // type is one of the four broom names of TileType.
    explicit BroomState(const TileType& type) : EmptyState(type, TileStateKind::Broom, true, true, true) {}
};

} // namespace zarrow
