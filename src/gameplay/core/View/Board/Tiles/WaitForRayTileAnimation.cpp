/*
 * Starts listening at construction, so a hit that comes before this wait reaches the queue's head
 * still counts.
 */
#include "gameplay/core/View/Board/Tiles/WaitForRayTileAnimation.h"

#include "gameplay/core/View/Board/Animations/WaitForEvent.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/RayHitEvent.h"

namespace zarrow {

WaitForRayTileAnimation::WaitForRayTileAnimation(const Piece& piece) {
    listenForPiece<RayHitEvent>(RayHitEvent::RAY_HIT_EVENT, piece.id(), m_done);
}

} // namespace zarrow
