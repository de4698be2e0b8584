/*
 * Translates board changes into animations queued on the tiles' views. Nothing plays during these
 * calls: each appends steps to a tile's queue, and the order of the calls is the order of the
 * steps. Most obstacles share one sequence; rocks, bubble placement and the broom build their own.
 * A tile without a view gets no steps of its own.
 */
#include "gameplay/core/View/Board/Tiles/ObstaclesHelper.h"

#include "gameplay/core/View/Board/AnimationBatch.h"
#include "gameplay/core/View/Board/Animations/PieceWaitTimeAnimation.h"
#include "gameplay/core/View/Board/Animations/WaitForMatchAnimation.h"
#include "gameplay/core/View/Board/Camera.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/PiecesManager.h"
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Board/Tiles/BreakGraniteBlockAnimation.h"
#include "gameplay/core/View/Board/Tiles/BreakMetalBlockAnimation.h"
#include "gameplay/core/View/Board/Tiles/HoldBatchAnimation.h"
#include "gameplay/core/View/Board/Tiles/MatchBroomAnimation.h"
#include "gameplay/core/View/Board/Tiles/MatchWandStarAnimation.h"
#include "gameplay/core/View/Board/Tiles/OpenCageAnimation.h"
#include "gameplay/core/View/Board/Tiles/PieceAnimationAdapter.h"
#include "gameplay/core/View/Board/Tiles/PopBubbleAnimation.h"
#include "gameplay/core/View/Board/Tiles/ReleaseBatchAnimation.h"
#include "gameplay/core/View/Board/Tiles/ReplaceAssetsAnimation.h"
#include "gameplay/core/View/Board/Tiles/ResetTileAnimation.h"
#include "gameplay/core/View/Board/Tiles/UpdateNeighborsAtRockBrakeAnimation.h"
#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"
#include "gameplay/core/View/Board/Tiles/WaitTimeAnimation.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/util/TileVO.h"

namespace zarrow {

namespace {

// The short fade shared by the obstacles, a twentieth of the 0.5 that an arriving bubble takes.
constexpr double FADE = 0.025;

// Null when there is no tiles manager or no view for the id; callers must check it.
VisualBoardTile* viewOf(const TileVO& tile) {
    BoardTilesManager* tiles = BoardTilesManager::current();
    return tiles ? tiles->getTileByID(tile.tileID()) : nullptr;
}

// The wait is a piece animation, so the adapter lets it stand in a tile's queue. It is tied to no
// piece object, just to the id.
void waitForMatch(VisualBoardTile& view, int32_t pieceId) {
    view.addAnimation(std::make_unique<PieceAnimationAdapter>(
        std::make_unique<WaitForMatchAnimation>(nullptr, AnimationBatch::CONCURRENT, pieceId)));
}

void resetAndFade(VisualBoardTile& view, const TileVO& tile) {
    // The new state has to be in place before the art is replaced.
    view.addAnimation(std::make_unique<ResetTileAnimation>(view, tile));
    view.addAnimation(std::make_unique<ReplaceAssetsAnimation>(view, FADE));
}

// wait for the match (unless -1 is not to be waited on), the obstacle's clip, the new state, the fade.
template <typename Clip>
void sequence(const TileVO& tile, int32_t pieceId, bool wait) {
    VisualBoardTile* view = viewOf(tile);
    if (!view) return;
    if (wait) waitForMatch(*view, pieceId);
    // A clip built on ObstacleClipAnimation loads its frames here, so missing art throws at this
    // call and not at its turn. As such a clip ends its step at once, the reset and fade behind it
    // run under the playing clip.
    view->addAnimation(std::make_unique<Clip>(tile.xPosition(), tile.yPosition()));
    resetAndFade(*view, tile);
}

} // namespace

// Uses its own neighbour-updating step in place of the plain reset, then adds a batch lock. The
// lock's token joins the batch queue during this call, although the hold comes up only after the
// match wait and the fade; batches queued later therefore wait for this rock.
void ObstaclesHelper::breakRock(const TileVO& tile, int32_t pieceId) {
    VisualBoardTile* view = viewOf(tile);
    if (!view) return;
    waitForMatch(*view, pieceId);
    view->addAnimation(std::make_unique<UpdateNeighborsAtRockBrakeAnimation>(*view, tile));
    view->addAnimation(std::make_unique<ReplaceAssetsAnimation>(*view, FADE));
    auto hold = std::make_unique<HoldBatchAnimation>(AnimationBatch::MATCH);
    // Taken before the hold is moved into the queue, since the pointer is null afterwards. Hold
    // and release must share this one token.
    std::shared_ptr<BatchToken> token = hold->batchToken();
    view->addAnimation(std::move(hold));
    view->addAnimation(std::make_unique<ReleaseBatchAnimation>(std::move(token)));
}

// Neither branch waits for a match. On failure only the pop is queued, so the tile's state and art
// stay as they are.
void ObstaclesHelper::bubbleTile(const TileVO& tile, bool success) {
    VisualBoardTile* view = viewOf(tile);
    if (!view) return;
    if (success) {
        view->addAnimation(std::make_unique<ResetTileAnimation>(*view, tile));
        // The bubble fades in over the ground, which stays opaque under it.
        view->addAnimation(std::make_unique<ReplaceAssetsAnimation>(*view, 0.5, false));
    } else {
        view->addAnimation(std::make_unique<PopBubbleAnimation>(tile.xPosition(), tile.yPosition()));
    }
}

void ObstaclesHelper::popBubble(const TileVO& tile, int32_t pieceId) { sequence<PopBubbleAnimation>(tile, pieceId, true); }
void ObstaclesHelper::openCage(const TileVO& tile, int32_t pieceId) { sequence<OpenCageAnimation>(tile, pieceId, true); }
void ObstaclesHelper::matchWandStar(const TileVO& tile, int32_t pieceId) {
    sequence<MatchWandStarAnimation>(tile, pieceId, true);
}
// The -1 is a filler: with the wait off, the piece id is not read.
void ObstaclesHelper::breakMetalBlock(const TileVO& tile) { sequence<BreakMetalBlockAnimation>(tile, -1, false); }
void ObstaclesHelper::breakGraniteBlock(const TileVO& tile, int32_t pieceId) {
    sequence<BreakGraniteBlockAnimation>(tile, pieceId, true);
}
// Plays the same steps as breakGraniteBlock but ignores the piece id and starts without waiting
// for a match.
void ObstaclesHelper::forceBreakGraniteBlock(const TileVO& tile, int32_t) {
    sequence<BreakGraniteBlockAnimation>(tile, -1, false);
}

// Delays each swept cell by its order, so that the cells react one after another, then sends the
// broom off from its own tile. The waits are queued first: if the broom's tile is among the cells,
// its own delay comes before the flight.
void ObstaclesHelper::matchBroom(const GridPoint& direction, const TileVO& tile,
                                 const std::vector<SwipeMatchMember>& cells) {
    BoardTilesManager* tiles = BoardTilesManager::current();
    PiecesManager* pieces = PiecesManager::current();
    if (!tiles) return;
    for (const SwipeMatchMember& member : cells) {
        // A member of order 3 waits three phases; order 0 gets a wait of zero.
        const double wait = member.order() * SWEEP_PHASE_TIME;
        if (VisualBoardTile* t = tiles->getTileByID(member.tileID()))
            t->addAnimation(std::make_unique<WaitTimeAnimation>(wait));
        // An id of -1 means the cell has no piece. Otherwise the piece is blocked for the same
        // time as its tile, which keeps the two in step.
        if (member.pieceID() != -1 && pieces)
            if (Piece* piece = pieces->getPiece(member.pieceID()))
                piece->addBlockingAnimation(
                    std::make_unique<PieceWaitTimeAnimation>(wait, piece, AnimationBatch::MATCH));
    }
    VisualBoardTile* view = tiles->getTileByID(tile.tileID());
    // The waits queued above stay in place even when the broom's tile has no view.
    if (!view) return;
    // Stays 0 without a game view or camera, which makes the flight's duration 0 as well.
    int32_t width = 0;
    if (GameView* game = GameView::current())
        if (Camera* camera = game->camera()) width = camera->getCurrentBounds().width();
    // Distance and duration both come from the visible width, whatever the direction. A width of 8
    // gives the pixel position of column 8 as the distance and 1.5 × 8 = 12 phases as the
    // duration.
    view->addAnimation(std::make_unique<MatchBroomAnimation>(tile.xPosition(), tile.yPosition(), direction,
                                                             BoardTilesManager::getPixelX(width),
                                                             1.5 * width * SWEEP_PHASE_TIME));
    // Queued behind the launch, which ends at once, so the tile changes while the broom is flying.
    resetAndFade(*view, tile);
}

} // namespace zarrow
