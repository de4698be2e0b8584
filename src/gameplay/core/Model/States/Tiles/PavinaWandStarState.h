#pragma once

#include "gameplay/core/Model/ModelEventListener.h"
#include "gameplay/core/Model/States/Tiles/BoardTileState.h"
#include "gameplay/core/util/TileType.h"

#include <cstdint>

namespace zarrow {

// A wand star: sends bubbles while it stands; breaks once into rock, when reached directly or when a neighbouring
// piece is matched (not a cage opening beside it).
class PavinaWandStarState : public BoardTileState {
public:
    PavinaWandStarState()
        : BoardTileState(TileType::PAVINA_WAND_STAR, TileStateKind::PavinaWandStar, true, true, true) {}

    // The star listens from the moment it stands on a tile.
    void setOwner(BoardTile* tile) override;
    bool onMatch(TileList tiles, ModelCommandList& commands) override;

protected:
    bool onNeighbourMatch(BoardTile& matched, ModelCommandList& commands) override;

private:
    bool m_broken = false;
    int32_t m_neighbourPieceId = -1;
    ModelEventListener m_listener;
};

} // namespace zarrow
