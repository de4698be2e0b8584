/*
 * Decides which cells a bomb's blast may match, and holds the tile-match event off for as long as
 * a guard object lives. With nested guards the outermost one does the switching, so an inner one
 * that ends first leaves the event off.
 */
#include "gameplay/core/Model/States/Pieces/BlastReach.h"

#include "gameplay/core/Model/ModelEventHub.h"
#include "gameplay/core/Model/States/Tiles/BoardTileState.h"
#include "gameplay/core/Model/TileMatchEvent.h"
#include "gameplay/core/util/JewelType.h"

#include <algorithm>

namespace zarrow {

bool withinBlastReach(const BoardTile& tile, TileList handed) {
    if (std::find(handed.begin(), handed.end(), &tile) != handed.end()) return false;
    // A piece on the cell settles the answer by its type alone; the kind of cell under it counts
    // only when there is no piece.
    if (const BoardPiece* piece = tile.piece()) {
        const JewelType* type = piece->type();
        return type != &JewelType::PAVINA_BOMB && type != &JewelType::BOMB && type != &JewelType::LINE_BOMB &&
               type != &JewelType::PET;
    }
    switch (tile.state()->kind()) {
    case TileStateKind::Background:
    case TileStateKind::Broom:
    case TileStateKind::FloodedBroom:
    case TileStateKind::QuorMetalBlock:
    case TileStateKind::Prize:
    case TileStateKind::FloodedPrize: return false;
    default: return true;
    }
}

TileMatchEventsOff::TileMatchEventsOff() {
    ModelEventHub& hub = ModelEventHub::current();
    m_switched = !hub.isEventBlocked(TileMatchEvent::NAME);
    if (m_switched) hub.turnOffEventFiring(TileMatchEvent::NAME);
}

TileMatchEventsOff::~TileMatchEventsOff() {
    if (m_switched) ModelEventHub::current().turnOnEventFiring(TileMatchEvent::NAME);
}

} // namespace zarrow
