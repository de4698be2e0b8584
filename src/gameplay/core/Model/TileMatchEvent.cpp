/*
 * Constructing the event clears a static reshuffle flag as a side effect, before any dispatch.
 */
#include "gameplay/core/Model/TileMatchEvent.h"

#include "gameplay/core/Model/Hints/ReshufleHelper.h"

namespace zarrow {

TileMatchEvent::TileMatchEvent(BoardTile& tile) : ModelEvent(NAME), m_tile(&tile) {
    ReshufleHelper::WAITING_FOR_MATCH = false;
}

} // namespace zarrow
