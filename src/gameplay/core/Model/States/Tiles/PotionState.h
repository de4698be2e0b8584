/*
 * Adds a fixed potion id to the open-cell state and overrides nothing; toXML saves the id for
 * fromXML to restore.
 */
#pragma once

#include "gameplay/core/Model/States/Tiles/EmptyState.h"
#include "gameplay/core/util/TileType.h"

#include <cstdint>

namespace zarrow {

// A cell of a potion.
class PotionState : public EmptyState {
public:
    explicit PotionState(int32_t id) : EmptyState(TileType::POTION, TileStateKind::Potion, true, false, false), m_id(id) {}
    int32_t id() const { return m_id; }

private:
    int32_t m_id;
};

} // namespace zarrow
