/*
 * Switches the visibility of tile views, piece views and flow clips as the camera's window
 * changes. One helper applies a single on or off state to a widened window, and the public call
 * runs it for the old window and then for the new one. It does nothing until both a board and a
 * tiles manager exist.
 */
#include "gameplay/core/View/Board/CullManager.h"

#include "gameplay/core/Controller/View/ILevelFlow.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"

namespace zarrow {

namespace {

void setVisible(const Bounds& window, bool visible) {
    GameBoard* board = GameBoard::currentOrNull();
    BoardTilesManager* tiles = BoardTilesManager::current();
    if (!board || !tiles) return;
    PiecesManager* pieces = PiecesManager::current();
    ILevelFlow* flow = ILevelFlow::current();
    // The maximum is exclusive: a window from 4 to 10 covers columns 4 - o to 9 + o. Cells this
    // pushes off the board are skipped below.
    const int32_t o = Bounds::VISUAL_OFFSET;
    for (int32_t x = window.minX() - o; x < window.maxX() + o; ++x)
        for (int32_t y = window.minY() - o; y < window.maxY() + o; ++y) {
            // The first column and row are never culled.
            if (!(x > 0 && x < board->boardWidth() && y > 0 && y < board->boardHeight())) continue;
            BoardTile* tile = board->tile(x, y);
            VisualBoardTile* view = tiles->getTileByID(tile->id());
            // A tile without a view is passed over whole, so its piece and flow clip keep their
            // state too.
            if (!view) continue;
            if (BoardPiece* piece = tile->piece())
                if (Piece* pieceView = pieces ? pieces->getPiece(piece->id()) : nullptr) pieceView->setVisible(visible);
            view->setVisible(visible);
            if (flow) flow->setVisible(x, y, visible);
        }
}

} // namespace

void CullManager::performCull(const Bounds& window, const Bounds* previous) {
    // Hiding must come first: the two windows usually overlap, and the shared cells have to end up
    // visible.
    if (previous) setVisible(*previous, false);
    setVisible(window, true);
}

} // namespace zarrow
