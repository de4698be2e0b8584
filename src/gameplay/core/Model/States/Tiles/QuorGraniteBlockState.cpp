/*
 * Breaks a granite block into rock. A neighbour's match leaves its piece id in m_neighbourPieceId
 * and then goes through the tile's matchAlone, while a direct match leaves the id at -1.
 */
#include "gameplay/core/Model/States/Tiles/QuorGraniteBlockState.h"

#include "gameplay/core/Model/Commands/BreakQuorGraniteBlockCommand.h"
#include "gameplay/core/Model/States/Tiles/GroundState.h"

namespace zarrow {

void QuorGraniteBlockState::setOwner(BoardTile* tile) {
    BoardTileState::setOwner(tile);
    if (tile) listenToTileMatches();
}

bool QuorGraniteBlockState::onNeighbourMatch(BoardTile& matched, ModelCommandList& commands) {
    if (!isOrthogonalNeighbour(matched)) return false;
    if (m_broken) return true;
    if (!matched.piece()) return false;
    // Checked before the id is noted, so an ignored neighbour leaves no trace.
    if (matched.state()->kind() == TileStateKind::GraniteCagedBubble) return false;
    m_neighbourPieceId = matched.piece()->id();
    owner()->matchAlone(commands);
    return true;
}

bool QuorGraniteBlockState::onMatch(TileList tiles, ModelCommandList& commands) {
    if (m_broken) return true;
    // Set first, so a match that comes back during baseOnMatch cannot break the block twice.
    m_broken = true;
    const int32_t setter = m_neighbourPieceId;
    const bool result = baseOnMatch(tiles, commands);
    BoardTile& tile = *owner();
    switchOwnerTo(std::make_shared<GroundState>());
    appendCommand<BreakQuorGraniteBlockCommand>(commands, tile.getVO(), setter);
    return result;
}

} // namespace zarrow
