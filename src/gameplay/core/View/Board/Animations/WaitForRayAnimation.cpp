/*
 * Registers its listener at construction, so a ray hit fired before the first step still counts;
 * each step only polls the flag.
 */
#include "gameplay/core/View/Board/Animations/WaitForRayAnimation.h"

#include "gameplay/core/View/Board/Animations/WaitForEvent.h"
#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/RayHitEvent.h"

namespace zarrow {

WaitForRayAnimation::WaitForRayAnimation(Piece* piece, int32_t batchType) : Animation(piece, batchType) {
    if (piece) listenForPiece<RayHitEvent>(RayHitEvent::RAY_HIT_EVENT, piece->id(), m_done);
}

} // namespace zarrow
