/*
 * Decides which cells an armed booster may strike and turns an accepted tap into a call on the
 * controller. Both boosters share the piece check and differ only in the tile kinds they refuse.
 * The hammer's flag is tested first throughout, so it wins if both are set. powerupExecuted does
 * not repeat the validity check; the selection code makes it before it gets there.
 */
#include "gameplay/core/Controller/Input/PowerupInputProcessor.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/IPiecesValidator.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/util/JewelType.h"

namespace zarrow {

namespace {

bool refusedByHammer(TileStateKind kind) {
    switch (kind) {
    case TileStateKind::Background:
    case TileStateKind::Broom:
    case TileStateKind::FloodedBroom:
    case TileStateKind::Prize:
    case TileStateKind::FloodedPrize: return true;
    default: return false;
    }
}

// Refuses these kinds and, through the default branch, whatever the hammer refuses, so a kind
// added to the hammer's list is closed to both boosters.
bool refusedByMachine(TileStateKind kind) {
    switch (kind) {
    case TileStateKind::PavinaWandStar:
    case TileStateKind::QuorGraniteBlock:
    case TileStateKind::GraniteCagedBubble:
    case TileStateKind::QuorMetalBlock: return true;
    default: return refusedByHammer(kind);
    }
}

// Special pieces and pets cannot be struck, nor a piece whose view still holds it.
bool pieceRefused(const BoardPiece* piece) {
    // An empty cell is not refused here, so the hammer may strike a tile that holds no piece.
    if (!piece) return false;
    const JewelType* type = piece->type();
    if (type == &JewelType::PAVINA_BOMB || type == &JewelType::BOMB || type == &JewelType::LINE_BOMB ||
        type == &JewelType::PET)
        return true;
    // Without a validator every piece that passed the type test counts as available.
    IPiecesValidator* validator = ModelManager::current().validator();
    return validator && !validator->isPieceAvailable(piece->id());
}

} // namespace

bool PowerupInputProcessor::isPowerupValid(const BoardTile& tile) const {
    if (m_hammerActivated) return !refusedByHammer(tile.kind()) && !pieceRefused(tile.piece());
    if (m_machineActivated) return !refusedByMachine(tile.kind()) && !pieceRefused(tile.piece());
    return false;
}

bool PowerupInputProcessor::isPowerupValidGrid(int32_t x, int32_t y) const {
    GameBoard& board = ModelManager::current().board();
    BoardTile* tile = board.tileAt(x, y);
    return tile && isPowerupValid(*tile);
}

bool PowerupInputProcessor::powerupExecuted(int32_t x, int32_t y) {
    ControllerManager& controller = ControllerManager::current();
    if (m_hammerActivated) {
        // The flag stays set here; the hammer's instruction clears it when it runs.
        controller.activateHammer(x, y);
        if (IGameView* view = IGameView::current()) view->hideBoostersUsageHelpers();
        return true;
    }
    if (m_machineActivated) {
        BoardTile* tile = ModelManager::current().board().tileAt(x, y);
        const BoardPiece* piece = tile ? tile->piece() : nullptr;
        // The machine needs a colour to work on. A cell without one posts nothing and leaves the
        // booster armed, and the caller goes on as with an ordinary selection.
        if (!piece || !piece->color()) return false;
        controller.activateMachine(*piece->color());
        if (IGameView* view = IGameView::current()) view->hideBoostersUsageHelpers();
        return true;
    }
    return false;
}

} // namespace zarrow
