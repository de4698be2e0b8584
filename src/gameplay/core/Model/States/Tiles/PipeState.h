#pragma once

#include "gameplay/core/Model/States/Tiles/EmptyState.h"
#include "gameplay/core/util/TileType.h"

#include <cstdint>

namespace zarrow {

// A plain pipe cell of the pipe puzzle: a hollow obstacle, so falls stop above it.
class PipeState : public EmptyState {
public:
    explicit PipeState(int32_t id) : EmptyState(TileType::PIPE, TileStateKind::Pipe, true, true, false), m_id(id) {}
    int32_t id() const { return m_id; }

private:
    int32_t m_id;
};

} // namespace zarrow
