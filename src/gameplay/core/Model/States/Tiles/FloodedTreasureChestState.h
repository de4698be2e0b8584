#pragma once

#include "gameplay/core/Model/States/Tiles/MagicState.h"
#include "gameplay/core/util/TileType.h"

#include <cstdint>

namespace zarrow {

// A chest cell reached by the flow; keeps the chest id and its reward limit.
class FloodedTreasureChestState : public MagicState {
public:
    FloodedTreasureChestState(int32_t id, int32_t boosterRewardlimit)
        : MagicState(TileType::TREASURE_FLOODED, TileStateKind::FloodedTreasureChest, true, false, false), m_id(id),
          m_boosterRewardlimit(boosterRewardlimit) {}
    int32_t id() const { return m_id; }
    int32_t boosterRewardlimit() const { return m_boosterRewardlimit; }

private:
    int32_t m_id;
    int32_t m_boosterRewardlimit;
};

} // namespace zarrow
