#include "gameplay/core/Model/States/Pieces/ConvertToPowerupState.h"

namespace zarrow {

void ConvertToPowerupState::onMatch(TileList, ModelCommandList& commands) {
    BoardPiece& p = *piece();
    appendConversion(commands);
    // The piece drops this state here; nothing below may touch its members.
    becomePowerup(p);
    p.setMatches(false);
    p.setMatchUnlocked(false);
}

} // namespace zarrow
