/*
 * Breaks the granite shell through breakShell, whether a neighbour's match or a direct one sets it
 * off; m_broken lets that happen once.
 */
#include "gameplay/core/Model/States/Tiles/GraniteCagedBubbleState.h"

#include "gameplay/core/Model/Commands/BreakGraniteCagedBubbleCommand.h"
#include "gameplay/core/Model/States/Tiles/CagedBubbleState.h"

namespace zarrow {

void GraniteCagedBubbleState::setOwner(BoardTile* tile) {
    BoardTileState::setOwner(tile);
    // A null tile means the state is being detached, so nothing is registered.
    if (tile) listenToTileMatches();
}

bool GraniteCagedBubbleState::onNeighbourMatch(BoardTile& matched, ModelCommandList& commands) {
    if (m_broken) return true;
    if (!isOrthogonalNeighbour(matched) || !matched.piece()) return false;
    // Another shell breaking next door does not count.
    if (matched.state()->kind() == TileStateKind::GraniteCagedBubble) return false;
    breakShell(matched.piece()->id(), commands);
    return true;
}

bool GraniteCagedBubbleState::onMatch(TileList, ModelCommandList& commands) {
    // -1 says that no neighbouring piece caused the break.
    if (!m_broken) breakShell(-1, commands);
    return true;
}

void GraniteCagedBubbleState::breakShell(int32_t setter, ModelCommandList& commands) {
    m_broken = true;
    BoardTile& tile = *owner();
    // The tile reference is taken before this line, as the command still needs it.
    switchOwnerTo(std::make_shared<CagedBubbleState>());
    appendCommand<BreakGraniteCagedBubbleCommand>(commands, tile.getVO(), setter);
}

} // namespace zarrow
