#pragma once

#include "gameplay/core/Model/States/Tiles/EmptyState.h"
#include "gameplay/core/util/TileType.h"

#include <cstdint>

namespace zarrow {

// A source pipe cell of the pipe puzzle.
class SourcePipeState : public EmptyState {
public:
    explicit SourcePipeState(int32_t id) : EmptyState(TileType::SOURCE_PIPE, TileStateKind::SourcePipe, true, true, false), m_id(id) {}
    int32_t id() const { return m_id; }

private:
    int32_t m_id;
};

} // namespace zarrow
