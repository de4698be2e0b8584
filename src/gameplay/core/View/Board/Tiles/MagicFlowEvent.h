#pragma once

#include "gameplay/core/View/Board/ViewEvent.h"

#include <cstdint>

namespace zarrow {

// The magic flow has flooded a tile.
class MagicFlowEvent : public ViewEvent {
public:
    static inline const std::string TILE_FLOODED_EVENT = "tileFlooded";
    explicit MagicFlowEvent(int32_t tileId) : ViewEvent(TILE_FLOODED_EVENT), m_tileId(tileId) {}
    int32_t tileId() const { return m_tileId; }

private:
    int32_t m_tileId;
};

} // namespace zarrow
