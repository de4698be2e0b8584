#pragma once

#include "gameplay/core/Model/States/Tiles/BoardTileState.h"
#include "gameplay/core/util/TileType.h"

#include <cstdint>

namespace zarrow {

// A cage: its piece stays put and takes part in matches where it stands; a match of the cell opens the cage into
// rock and leaves the piece free.
class CageState : public BoardTileState {
public:
    CageState() : CageState(TileType::CAGE, TileStateKind::Cage) {}

    // Notes the first piece of the group that is not caged itself: the view opens the cage after its match.
    void gatherMatchData(TileList tiles) override;
    bool onMatch(TileList tiles, ModelCommandList& commands) override;
    int32_t pieceToWaitFor() const { return m_pieceToWaitFor; }

protected:
    CageState(const TileType& type, TileStateKind kind) : BoardTileState(type, kind, false, true, true) {}
    // What the cell becomes once opened.
    virtual std::shared_ptr<BoardTileState> openedState() const;

private:
    int32_t m_pieceToWaitFor = -1;
};

} // namespace zarrow
