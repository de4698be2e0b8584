#include "gameplay/core/View/Board/Animations/WaitForMatchAnimation.h"

#include "gameplay/core/View/Board/Animations/WaitForEvent.h"
#include "gameplay/core/View/Board/MatchEvent.h"

namespace zarrow {

WaitForMatchAnimation::WaitForMatchAnimation(Piece* piece, int32_t batchType, int32_t pieceId)
    : Animation(piece, batchType), m_pieceId(pieceId) {
    // A wait for no piece needs no listener: nothing could answer it.
    if (pieceId != -1) listenForPiece<MatchEvent>(MatchEvent::MATCH_EVENT, pieceId, m_done);
}

bool WaitForMatchAnimation::updateImpl() { return m_pieceId != -1 && !*m_done; }

} // namespace zarrow
