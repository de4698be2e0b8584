/*
 * Puts a wait on each piece that a booster's ray will reach, and a matching wait on its tile.
 * Without a pieces manager nothing is held; without a tiles manager only the pieces are.
 */
#include "gameplay/core/View/Board/Decorations/BoosterHolds.h"

#include "gameplay/core/View/Board/AnimationBatch.h"
#include "gameplay/core/View/Board/Animations/WaitForRayAnimation.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"
#include "gameplay/core/View/Board/Tiles/WaitForRayTileAnimation.h"

namespace zarrow {

void holdForRays(const std::vector<int32_t>& pieceIds, const std::vector<int32_t>& tileIds) {
    PiecesManager* pieces = PiecesManager::current();
    BoardTilesManager* tiles = BoardTilesManager::current();
    if (!pieces) return;
    for (size_t i = 0; i < pieceIds.size(); ++i) {
        Piece* piece = pieces->getPiece(pieceIds[i]);
        // Skips the tile as well, since its wait is tied to the piece's view.
        if (!piece) continue;
        piece->addBlockingAnimation(std::make_unique<WaitForRayAnimation>(piece, AnimationBatch::MATCH));
        // The lists pair up by index: pieceIds[2] goes with tileIds[2]. A shorter tile list leaves
        // the remaining pieces held without a tile wait.
        if (i < tileIds.size() && tiles)
            if (VisualBoardTile* tile = tiles->getTileByID(tileIds[i]))
                tile->addAnimation(std::make_unique<WaitForRayTileAnimation>(*piece));
    }
}

} // namespace zarrow
