/*
 * Sends the match through the level's event hub in a single step; without a piece or a hub it ends
 * without an event.
 */
#include "gameplay/core/View/Board/Animations/YieldMatchAnimation.h"

#include "gameplay/core/View/Board/EventHub.h"
#include "gameplay/core/View/Board/MatchEvent.h"
#include "gameplay/core/View/Board/Piece.h"

namespace zarrow {

bool YieldMatchAnimation::updateImpl() {
    if (piece())
        if (EventHub* hub = EventHub::current()) hub->fireEvent(MatchEvent(piece()->id()));
    return false;
}

} // namespace zarrow
