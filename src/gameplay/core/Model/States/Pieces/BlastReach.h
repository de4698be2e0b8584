#pragma once

#include "gameplay/core/Model/BoardTile.h"

namespace zarrow {

// Whether an area or line bomb's blast reaches a cell: not a cell handed to the bomb's match, not a cell holding a
// bomb or a pet, and not an empty hole, broom, metal block or prize cell.
bool withinBlastReach(const BoardTile& tile, TileList handed);

// Switches the tile-match event off unless it already is; the guard switches it back on only if it did so itself.
class TileMatchEventsOff {
public:
    TileMatchEventsOff();
    ~TileMatchEventsOff();
    TileMatchEventsOff(const TileMatchEventsOff&) = delete;
    TileMatchEventsOff& operator=(const TileMatchEventsOff&) = delete;

private:
    bool m_switched;
};

} // namespace zarrow
