#pragma once

#include "gameplay/core/Model/States/Tiles/MagicState.h"
#include "gameplay/core/util/TileType.h"

#include <cstdint>

namespace zarrow {

// A source pipe reached by the flow; keeps the pipe id.
class FloodedSourcePipeState : public MagicState {
public:
    explicit FloodedSourcePipeState(int32_t id) : MagicState(TileType::SOURCE_PIPE_FLOODED, TileStateKind::FloodedSourcePipe, true, true, false), m_id(id) {}
    int32_t id() const { return m_id; }
    // Does nothing, not even the tile-match event, and refuses the match.
    bool onMatch(TileList, ModelCommandList&) override { return false; }

private:
    int32_t m_id;
};

} // namespace zarrow
