#pragma once

#include "gameplay/core/Model/States/Tiles/BoardTileState.h"
#include "gameplay/core/util/TileType.h"

namespace zarrow {

// A hole in the board: pieces fall through it and the cell below it is refilled. A match does nothing.
class BackgroundState : public BoardTileState {
public:
    explicit BackgroundState(bool isBorder = false)
        : BoardTileState(TileType::BACKGROUND, TileStateKind::Background, true, false, true), m_isBorder(isBorder) {}

    bool isBorder() const { return m_isBorder; }
    bool onMatch(TileList, ModelCommandList&) override { return true; }

private:
    bool m_isBorder;
};

} // namespace zarrow
