/*
 * Answers from the current view's pieces manager, looked up anew on each call, whether a piece is
 * held by an animation and which one.
 */
#include "gameplay/core/Controller/AnimatedPieceValidator.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Controller/View/IPiecesManager.h"

namespace zarrow {

namespace {
IPiecesManager* pieces() {
    IGameView* view = IGameView::current();
    return view ? view->piecesManager() : nullptr;
}
} // namespace

bool AnimatedPieceValidator::isPieceAvailable(int32_t pieceId) {
    IPiecesManager* manager = pieces();
    // Without a view, a manager or a view of this piece nothing can hold it, so it counts as
    // available.
    return !manager || !manager->hasPiece(pieceId) || !manager->isBlocked(pieceId);
}

std::string AnimatedPieceValidator::getUnavailableReason(int32_t pieceId) {
    IPiecesManager* manager = pieces();
    if (!manager || !manager->hasPiece(pieceId)) return "None";
    // The tail of the animation's text form, from its last point on.
    const std::string text = manager->blockingAnimation(pieceId);
    // The point itself is kept: "a.b.Drop" gives ".Drop", and a text without a point is returned
    // whole.
    const size_t dot = text.rfind('.');
    return dot == std::string::npos ? text : text.substr(dot);
}

bool AnimatedPieceValidator::isSwapValid(int32_t pieceA, int32_t pieceB) {
    return isPieceAvailable(pieceA) && isPieceAvailable(pieceB);
}

} // namespace zarrow
