/*
 * Gives every moved piece two blocking moves in the PIECE_FALL batch, the second starting exactly
 * where the first ends. Pieces without a view or without art are skipped, and the others still
 * move.
 */
#include "gameplay/core/View/Board/Actions/ReshuflePieces.h"

#include "gameplay/core/View/Board/AnimationBatch.h"
#include "gameplay/core/View/Board/Animations/MoveAnimation.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/util/ReshufleMoveVO.h"
#include "platform/core/RuntimeRandom.h"
#include "platform/display/DisplayObject.h"

#include <cmath>

namespace zarrow {

void ReshuflePieces::reshuflePieces(const std::vector<ReshufleMoveVO>& moves) {
    PiecesManager* pieces = PiecesManager::current();
    if (!pieces) return;
    for (const ReshufleMoveVO& move : moves) {
        Piece* p = pieces->getPiece(move.piece());
        if (!p || !p->asset()) continue;
        // The start is read back from where the art stands now, converted from pixels to grid
        // units, so the piece does not jump when the move begins.
        const double sx = BoardTilesManager::getGridX(p->asset()->x());
        const double sy = BoardTilesManager::getGridY(p->asset()->y());
        double dx = platform::RuntimeRandom::i().random() - 0.5;
        double dy = platform::RuntimeRandom::i().random() - 0.5;
        // Scaling to length 1 makes every piece stray equally far: (0.3, -0.4) has length 0.5 and
        // becomes (0.6, -0.8). The check avoids dividing by zero; in that case the first move
        // stays on the spot.
        const double length = std::hypot(dx, dy);
        if (length > 0) {
            dx /= length;
            dy /= length;
        }
        const double ox = sx + dx;
        const double oy = sy + dy;
        const GridPoint& to = move.pieceDestination();
        p->addBlockingAnimation(std::make_unique<MoveAnimation>(p, AnimationBatch::PIECE_FALL, sx, sy, ox, oy,
                                                                OFF_CENTRE_TIME));
        p->addBlockingAnimation(std::make_unique<MoveAnimation>(p, AnimationBatch::PIECE_FALL, ox, oy, to.x, to.y,
                                                                DESTINATION_TIME));
    }
}

} // namespace zarrow
