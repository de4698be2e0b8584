#pragma once

#include "gameplay/core/Model/States/Tiles/MagicState.h"
#include "gameplay/core/util/TileType.h"

#include <cstdint>

namespace zarrow {

// A potion cell reached by the flow; keeps the potion id.
class FloodedPotionState : public MagicState {
public:
    explicit FloodedPotionState(int32_t id) : MagicState(TileType::POTION_FLOODED, TileStateKind::FloodedPotion, true, false, false), m_id(id) {}
    int32_t id() const { return m_id; }

private:
    int32_t m_id;
};

} // namespace zarrow
