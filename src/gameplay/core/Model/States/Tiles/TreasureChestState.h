/*
 * Adds a fixed id and reward limit to the open-cell state, without changing how it matches.
 */
#pragma once

#include "gameplay/core/Model/States/Tiles/EmptyState.h"
#include "gameplay/core/util/TileType.h"

#include <cstdint>

namespace zarrow {

// A treasure chest cell.
class TreasureChestState : public EmptyState {
public:
    // Both parameters are int32_t, so swapped arguments would still compile; the id comes first.
    TreasureChestState(int32_t id, int32_t boosterRewardlimit)
        : EmptyState(TileType::TREASURE, TileStateKind::TreasureChest, true, false, false), m_id(id),
          m_boosterRewardlimit(boosterRewardlimit) {}
    int32_t id() const { return m_id; }
    int32_t boosterRewardlimit() const { return m_boosterRewardlimit; }

private:
    int32_t m_id;
    int32_t m_boosterRewardlimit;
};

} // namespace zarrow
