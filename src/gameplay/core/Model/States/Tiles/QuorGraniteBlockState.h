#pragma once

#include "gameplay/core/Model/States/Tiles/BoardTileState.h"
#include "gameplay/core/util/TileType.h"

#include <cstdint>

namespace zarrow {

// A granite block: breaks once into rock, when reached directly or when a neighbouring cell holding a piece is
// matched (not a granite-caged bubble's).
class QuorGraniteBlockState : public BoardTileState {
public:
    QuorGraniteBlockState()
        : BoardTileState(TileType::QUOR_GRANITE_BLOCK, TileStateKind::QuorGraniteBlock, true, true, true) {}

    void setOwner(BoardTile* tile) override;
    bool onMatch(TileList tiles, ModelCommandList& commands) override;
    bool broken() const { return m_broken; }

protected:
    bool onNeighbourMatch(BoardTile& matched, ModelCommandList& commands) override;

private:
    bool m_broken = false;
    int32_t m_neighbourPieceId = -1;
};

} // namespace zarrow
