/*
 * Opens a cage in two steps: gatherMatchData notes a piece id, then onMatch passes it to the
 * command. Without a noted piece the id stays -1.
 */
#include "gameplay/core/Model/States/Tiles/CageState.h"

#include "gameplay/core/Model/Commands/CageOpenedCommand.h"
#include "gameplay/core/Model/ModelEventHub.h"
#include "gameplay/core/Model/States/Tiles/GroundState.h"
#include "gameplay/core/Model/TileMatchEvent.h"

namespace zarrow {

void CageState::gatherMatchData(TileList tiles) {
    for (BoardTile* t : tiles) {
        if (!t->piece()) continue;
        const TileStateKind kind = t->state()->kind();
        if (kind == TileStateKind::Empty || kind == TileStateKind::Magic || kind == TileStateKind::Ground ||
            kind == TileStateKind::Bubble) {
            m_pieceToWaitFor = t->piece()->id();
            return;
        }
    }
}

bool CageState::onMatch(TileList, ModelCommandList& commands) {
    BoardTile& tile = *owner();
    // Fired before the switch, so a listener that checks the cell's kind, as the wand star does,
    // still finds a cage.
    ModelEventHub::current().fireEvent(TileMatchEvent(tile), commands);
    // Copied first, so that nothing is read from this state once the tile has its new one.
    const int32_t waitFor = m_pieceToWaitFor;
    switchOwnerTo(openedState());
    appendCommand<CageOpenedCommand>(commands, tile.getVO(), waitFor);
    return true;
}

std::shared_ptr<BoardTileState> CageState::openedState() const { return std::make_shared<GroundState>(); }

} // namespace zarrow
