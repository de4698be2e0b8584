/*
 * Queues what a triggered bomb shows. For the area and line bombs, the pieces and tiles that are
 * hit wait for the bomb's match, identified by its piece id, and then for a delay; the colour bomb
 * hands its targets to a decoration instead. The bomb's own view then gets its effect and is
 * marked for removal. A bomb without a view queues nothing at all, so no target is left waiting
 * for it.
 */
#include "gameplay/core/View/Board/Actions/PowerupHelper.h"

#include "gameplay/core/View/Board/Decorations/BookBoosterDecoration.h"
#include "gameplay/core/View/Board/Decorations/DecorationsManager.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Board/AnimationBatch.h"
#include "gameplay/core/View/Board/Animations/LineBombMatchAnimation.h"
#include "gameplay/core/View/Board/Animations/PavinaMatchAnimation.h"
#include "gameplay/core/View/Board/Animations/PieceWaitTimeAnimation.h"
#include "gameplay/core/View/Board/Animations/StandardBombMatchAndYieldAnimation.h"
#include "gameplay/core/View/Board/Animations/WaitForMatchAnimation.h"
#include "gameplay/core/View/Board/Animations/YieldMatchAnimation.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"
#include "gameplay/core/View/Board/Tiles/WaitForMatchTileAnimation.h"
#include "gameplay/core/View/Board/Tiles/WaitTimeAnimation.h"
#include "gameplay/core/util/BombMatchMember.h"
#include "gameplay/core/util/PieceVO.h"
#include "gameplay/core/util/SwipeMatchMember.h"

#include <algorithm>

namespace zarrow {

namespace {

// The piece animations here join this batch type, so they step only while their batch is at the
// head of the queue.
constexpr int32_t M = AnimationBatch::MATCH;

Piece* viewOf(int32_t id) {
    PiecesManager* pieces = PiecesManager::current();
    return pieces ? pieces->getPiece(id) : nullptr;
}

// The tile waits for the bomb's match, then the given time.
void holdTile(int32_t tileId, int32_t bombId, double seconds) {
    BoardTilesManager* tiles = BoardTilesManager::current();
    VisualBoardTile* tile = tiles ? tiles->getTileByID(tileId) : nullptr;
    if (!tile) return;
    // The order matters: the delay must start at the bomb's match, not when the tile was hit.
    tile->addAnimation(std::make_unique<WaitForMatchTileAnimation>(bombId));
    tile->addAnimation(std::make_unique<WaitTimeAnimation>(seconds));
}

// The piece waits for the bomb's match, then the given time (both in MATCH).
void holdPiece(Piece& piece, int32_t bombId, double seconds) {
    // Both are blocking, so the delay begins only after the match, and whatever the piece has
    // queued later waits for both.
    piece.addBlockingAnimation(std::make_unique<WaitForMatchAnimation>(&piece, M, bombId));
    piece.addBlockingAnimation(std::make_unique<PieceWaitTimeAnimation>(seconds, &piece, M));
}

} // namespace

void PowerupHelper::executeBombMatch(const PieceVO& bomb, const std::vector<BombMatchMember>& members) {
    Piece* view = viewOf(bomb.pieceID());
    if (!view) return;
    for (const BombMatchMember& m : members) {
        // An id of -1 marks a member that is only a tile. A member with a piece holds the piece
        // and not its tile, and is passed over when that piece has no view.
        if (m.pieceID() != -1) {
            if (Piece* hit = viewOf(m.pieceID())) holdPiece(*hit, bomb.pieceID(), AREA_WAIT);
        } else {
            holdTile(m.tileID(), bomb.pieceID(), AREA_WAIT);
        }
    }
    view->addBlockingAnimation(
        std::make_unique<StandardBombMatchAndYieldAnimation>(view, M, bomb.xPosition(), bomb.yPosition()));
    view->markForRemoval();
}

void PowerupHelper::executeSwipeMatch(const PieceVO& bomb, const std::vector<SwipeMatchMember>& members) {
    Piece* view = viewOf(bomb.pieceID());
    if (!view) return;
    // Starting at 0 gives an empty member list a reach of 0, and so the shortest sweep, with n =
    // 2.
    int32_t reach = 0;
    for (const SwipeMatchMember& m : members) {
        // The delay grows with the distance in the sweep: order 3 waits 3 * 0.1 = 0.3 after the
        // match.
        const double wait = m.order() * SWEEP_PHASE;
        // Here the tile is held even when the member also has a piece, unlike in the area blast.
        holdTile(m.tileID(), bomb.pieceID(), wait);
        // The bomb's own piece is left out: it would be waiting for its own match, with the sweep
        // that is queued below blocked behind that wait.
        if (m.pieceID() != -1 && m.pieceID() != bomb.pieceID())
            if (Piece* hit = viewOf(m.pieceID())) holdPiece(*hit, bomb.pieceID(), wait);
        reach = std::max(reach, m.order());
    }
    // With a farthest order of 3, n is 5: the sweep covers 4 tile widths in 0.5, a little past the
    // last member's delay of 0.3.
    const int32_t n = reach + 2;
    view->addBlockingAnimation(std::make_unique<YieldMatchAnimation>(view, M));
    view->addBlockingAnimation(std::make_unique<LineBombMatchAnimation>(
        view, M, bomb.xPosition(), bomb.yPosition(), (n - 1) * static_cast<double>(Camera::TILE_WIDTH), n * SWEEP_PHASE));
    view->markForRemoval();
}

void PowerupHelper::executePavinaMatch(const PieceVO& bomb, const std::vector<int32_t>& pieceIds,
                                       const std::vector<int32_t>& tileIds, const JewelColor* color) {
    Piece* view = viewOf(bomb.pieceID());
    if (!view) return;
    // The decoration is optional; without a manager the bomb still plays its own effect. The pixel
    // position of the bomb's cell is cut to whole numbers for it.
    if (DecorationsManager* decorations = DecorationsManager::current())
        decorations->addDecoration(std::make_unique<BookBoosterDecoration>(
            pieceIds, tileIds, static_cast<int32_t>(BoardTilesManager::getPixelX(bomb.xPosition())),
            static_cast<int32_t>(BoardTilesManager::getPixelY(bomb.yPosition()))));
    view->addBlockingAnimation(std::make_unique<YieldMatchAnimation>(view, M));
    view->addBlockingAnimation(std::make_unique<PavinaMatchAnimation>(view, color, M));
    view->markForRemoval();
}

} // namespace zarrow
