#pragma once

#include "gameplay/core/Model/ModelEvent.h"

namespace zarrow {

class BoardTile;

// A tile is being matched; its neighbours may react. Making one also lets the reshuffle run again.
class TileMatchEvent : public ModelEvent {
public:
    static inline const std::string NAME = "tileMAtch";

    explicit TileMatchEvent(BoardTile& tile);
    BoardTile& tile() const { return *m_tile; }

private:
    BoardTile* m_tile;
};

} // namespace zarrow
