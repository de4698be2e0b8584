/*
 * Passes a forced match on to the tile under the piece; a piece that stands on no tile gives
 * false.
 */
#include "gameplay/core/Model/ForceMatchHelper.h"

#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/BoardTile.h"

namespace zarrow {

bool ForceMatchHelper::ForceMatch(BoardPiece* piece, ModelCommandList& commands) {
    if (!piece || !piece->currentTile()) return false;
    return piece->currentTile()->matchAlone(commands);
}

} // namespace zarrow
