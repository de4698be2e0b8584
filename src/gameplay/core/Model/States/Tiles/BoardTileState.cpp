/*
 * Gives tile states their default match, the listener for matches nearby and small queries about
 * the owner tile. A match first fires the tile-match event and then goes to the piece, so
 * listening states hear of it while the piece is still in place.
 */
#include "gameplay/core/Model/States/Tiles/BoardTileState.h"

#include "gameplay/core/Model/ModelEventHub.h"
#include "gameplay/core/Model/TileMatchEvent.h"
#include "gameplay/core/util/TileType.h"

namespace zarrow {

const std::string& BoardTileState::name() const { return m_type->name(); }

// The kinds are listed by hand, so a new state derived from the open cell must be added here to
// count as one; isMagicKind works the same way.
bool BoardTileState::isEmptyKind() const {
    switch (m_kind) {
    case TileStateKind::Empty:
    case TileStateKind::Broom:
    case TileStateKind::Prize:
    case TileStateKind::Potion:
    case TileStateKind::TreasureChest:
    case TileStateKind::Pipe:
    case TileStateKind::SourcePipe: return true;
    default: return false;
    }
}

bool BoardTileState::isMagicKind() const {
    switch (m_kind) {
    case TileStateKind::Magic:
    case TileStateKind::FloodedBroom:
    case TileStateKind::FloodedPrize:
    case TileStateKind::FloodedPotion:
    case TileStateKind::FloodedTreasureChest:
    case TileStateKind::FloodedSourcePipe: return true;
    default: return false;
    }
}

bool BoardTileState::onMatch(TileList tiles, ModelCommandList& commands) { return baseOnMatch(tiles, commands); }

bool BoardTileState::baseOnMatch(TileList tiles, ModelCommandList& commands) {
    BoardTile& tile = *m_owner;
    ModelEventHub::current().fireEvent(TileMatchEvent(tile), commands);
    // Read after the event, so a change made by a listener is seen here.
    BoardPiece* piece = tile.piece();
    if (!piece) return true;
    // A locked piece stays as it is, but the event has already gone out by then.
    if (!piece->matchUnlocked()) return false;
    piece->match(tiles, commands);
    return true;
}

void BoardTileState::switchOwnerTo(std::shared_ptr<BoardTileState> next) { m_owner->switchToState(std::move(next)); }

TileVO BoardTileState::ownerVO() const { return m_owner->getVO().clone(); }

ModelEventListener BoardTileState::listenToTileMatches() {
    // A weak pointer keeps the hub's listener from holding a replaced state alive. The state must
    // already be owned by a shared_ptr: called from a constructor, this pointer would be empty and
    // the listener would leave at its first event.
    std::weak_ptr<BoardTileState> self = weak_from_this();
    ModelEventListener listener([self](const ModelEvent& event, ModelCommandList& commands) {
        // Holds the state for the length of the call, even if onNeighbourMatch replaces it on its
        // tile.
        std::shared_ptr<BoardTileState> state = self.lock();
        if (!state) return true;
        return state->onNeighbourMatch(static_cast<const TileMatchEvent&>(event).tile(), commands);
    });
    ModelEventHub::current().addSingleCallEventListener(TileMatchEvent::NAME, listener);
    return listener;
}

// For an owner at (3, 4), the tile (3, 5) qualifies, while the diagonal (4, 5) and the owner's own
// cell do not.
bool BoardTileState::isOrthogonalNeighbour(const BoardTile& tile) const {
    const int32_t dx = tile.x() - m_owner->x();
    const int32_t dy = tile.y() - m_owner->y();
    return (dx == 0 && (dy == 1 || dy == -1)) || (dy == 0 && (dx == 1 || dx == -1));
}

int32_t BoardTileState::ownerPieceId() const { return m_owner->piece() ? m_owner->piece()->id() : -1; }

} // namespace zarrow
