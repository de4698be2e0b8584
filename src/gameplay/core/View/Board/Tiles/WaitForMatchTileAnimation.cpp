#include "gameplay/core/View/Board/Tiles/WaitForMatchTileAnimation.h"

#include "gameplay/core/View/Board/Animations/WaitForEvent.h"
#include "gameplay/core/View/Board/MatchEvent.h"

namespace zarrow {

WaitForMatchTileAnimation::WaitForMatchTileAnimation(int32_t pieceId) : m_pieceId(pieceId) {
    // A wait for no piece needs no listener: nothing could answer it.
    if (pieceId != -1) listenForPiece<MatchEvent>(MatchEvent::MATCH_EVENT, pieceId, m_done);
}

bool WaitForMatchTileAnimation::update(double) { return m_pieceId != -1 && !*m_done; }

} // namespace zarrow
