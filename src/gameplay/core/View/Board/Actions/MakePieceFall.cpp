/*
 * Translates a path of grid points into blocking moves in the PIECE_FALL batch, which play one
 * after another on the piece. A piece without a view is skipped.
 */
#include "gameplay/core/View/Board/Actions/MakePieceFall.h"

#include "gameplay/core/View/Board/AnimationBatch.h"
#include "gameplay/core/View/Board/Animations/MoveAnimation.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/PiecesManager.h"

namespace zarrow {

void MakePieceFall::makePieceFall(int32_t pieceId, const std::vector<GridPoint>& path, int32_t fadeInRow) {
    PiecesManager* pieces = PiecesManager::current();
    Piece* p = pieces ? pieces->getPiece(pieceId) : nullptr;
    if (!p) return;
    const double t = rowTime();
    const double c = completion();
    // Legs join neighbouring points, so a path with fewer than two points queues nothing.
    for (size_t i = 1; i < path.size(); ++i) {
        const GridPoint& from = path[i - 1];
        const GridPoint& to = path[i];
        if (from.x == to.x) {
            // A leg from row 2 to row 5 queues 2 to 3, 3 to 4 and 4 to 5; with fadeInRow 3 the
            // first of them fades, over one row time.
            for (int32_t r = from.y; r < to.y; ++r) {
                const bool fades = fadeInRow != -1 && r + 1 == fadeInRow;
                p->addBlockingAnimation(std::make_unique<MoveAnimation>(p, AnimationBatch::PIECE_FALL, from.x, r,
                                                                        from.x, r + 1, t, fades ? 0 : -1,
                                                                        fades ? t : -1, c));
            }
        } else {
            // This leg takes a single row time whatever its length, and does not fade even when it
            // lands on fadeInRow.
            p->addBlockingAnimation(std::make_unique<MoveAnimation>(p, AnimationBatch::PIECE_FALL, from.x, from.y,
                                                                    to.x, to.y, t, -1, -1, c));
        }
    }
}

} // namespace zarrow
