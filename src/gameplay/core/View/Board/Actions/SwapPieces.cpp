/*
 * Queues one move per swapped piece. They are CONCURRENT, so both can run at once without waiting
 * for the batch queue.
 */
#include "gameplay/core/View/Board/Actions/SwapPieces.h"

#include "foundation/SfxMgr.h"
#include "gameplay/core/View/Board/AnimationBatch.h"
#include "gameplay/core/View/Board/Animations/MoveAnimation.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/PiecesManager.h"

namespace zarrow {

void SwapPieces::performSwap(int32_t pieceA, int32_t aStartX, int32_t aStartY, int32_t aEndX, int32_t aEndY,
                             int32_t pieceB, int32_t bStartX, int32_t bStartY, int32_t bEndX, int32_t bEndY, bool) {
    // The sound comes before the manager check, so it plays even when there are no piece views to
    // move.
    if (SfxMgr* sfx = SfxMgr::i()) sfx->playSound("GemSwap");
    PiecesManager* pieces = PiecesManager::current();
    if (!pieces) return;
    // Each piece is looked up on its own, so a missing view does not stop the other piece's move.
    auto move = [&](int32_t id, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        if (Piece* p = pieces->getPiece(id))
            p->addBlockingAnimation(
                std::make_unique<MoveAnimation>(p, AnimationBatch::CONCURRENT, x0, y0, x1, y1, duration()));
    };
    move(pieceA, aStartX, aStartY, aEndX, aEndY);
    move(pieceB, bStartX, bStartY, bEndX, bEndY);
}

} // namespace zarrow
