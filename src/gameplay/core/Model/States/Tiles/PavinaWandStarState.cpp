/*
 * Turns a neighbour's match into a match of the star itself: onNeighbourMatch notes the piece id
 * and calls matchAlone on the tile, and onMatch does the breaking.
 */
#include "gameplay/core/Model/States/Tiles/PavinaWandStarState.h"

#include "gameplay/core/Model/Commands/MatchWandStarCommand.h"
#include "gameplay/core/Model/ModelEventHub.h"
#include "gameplay/core/Model/States/Tiles/GroundState.h"
#include "gameplay/core/Model/TileMatchEvent.h"

namespace zarrow {

void PavinaWandStarState::setOwner(BoardTile* tile) {
    BoardTileState::setOwner(tile);
    // The handle is kept for removal in onMatch, and the check prevents a second registration.
    if (tile && !m_listener) m_listener = listenToTileMatches();
}

bool PavinaWandStarState::onNeighbourMatch(BoardTile& matched, ModelCommandList& commands) {
    if (!isOrthogonalNeighbour(matched)) return false;
    if (m_broken) return true;
    const TileStateKind kind = matched.state()->kind();
    if (kind == TileStateKind::Cage || kind == TileStateKind::CagedBubble || !matched.piece()) return false;
    m_neighbourPieceId = matched.piece()->id();
    owner()->matchAlone(commands);
    return true;
}

bool PavinaWandStarState::onMatch(TileList tiles, ModelCommandList& commands) {
    if (m_broken) return true;
    // Set before baseOnMatch, so a nested call returns early.
    m_broken = true;
    // A direct hit does not come through the listener, so it is removed here explicitly.
    ModelEventHub::current().removeSingleCallEventListener(TileMatchEvent::NAME, m_listener);
    // Still -1 when no neighbour set off the break.
    const int32_t setter = m_neighbourPieceId;
    const bool result = baseOnMatch(tiles, commands);
    BoardTile& tile = *owner();
    switchOwnerTo(std::make_shared<GroundState>());
    appendCommand<MatchWandStarCommand>(commands, tile.getVO(), setter);
    return result;
}

} // namespace zarrow
