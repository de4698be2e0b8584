#pragma once

#include "gameplay/core/Model/States/Tiles/BoardTileState.h"
#include "gameplay/core/util/TileType.h"

namespace zarrow {

// A caged bubble in a granite shell: its piece never matches by colour; the shell breaks once, into a caged bubble,
// when reached directly or when a neighbouring cell holding a piece is matched.
class GraniteCagedBubbleState : public BoardTileState {
public:
    GraniteCagedBubbleState()
        : BoardTileState(TileType::GRANITE_CAGED_BUBBLE, TileStateKind::GraniteCagedBubble, false, true, true) {}

    void setOwner(BoardTile* tile) override;
    bool onMatch(TileList tiles, ModelCommandList& commands) override;

protected:
    bool onNeighbourMatch(BoardTile& matched, ModelCommandList& commands) override;

private:
    // The shell breaks: no event for the cell, and its piece is not handed the match.
    void breakShell(int32_t setter, ModelCommandList& commands);

    bool m_broken = false;
};

} // namespace zarrow
