/*
 * Resolves a shape in a fixed order once getMatchPieces has found it: piece states change first,
 * then the match is counted, the tiles gather their data, and the pieces score and tiles match one
 * by one. Subclasses supply the shape and the power-up's state.
 */
#include "gameplay/core/Model/Match/Matcher.h"

#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/Commands/SwapCommand.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "gameplay/core/Model/States/Pieces/MergeState.h"
#include "gameplay/core/Model/States/Tiles/BoardTileState.h"
#include "gameplay/core/util/JewelType.h"
#include "gameplay/core/Model/PooledAllocator.h"

#include <stdexcept>

namespace zarrow {

bool Matcher::executeInBoard(MatchGroup& group, ModelCommandList& commands) {
    m_result.clear();
    if (!getMatchPieces(group, m_result)) return false;
    alterPieceStates(m_result);
    ModelManager::current().scoreManager().onMatch(static_cast<int32_t>(m_result.size()));
    const TileList tiles(m_result.data(), m_result.size());
    // A separate loop, so that all the tiles have gathered before the first of them matches.
    for (BoardTile* tile : m_result) tile->state()->gatherMatchData(tiles);
    for (BoardTile* tile : m_result) {
        if (BoardPiece* piece = tile->piece()) piece->state()->calculateMatchScore(tiles, commands);
        tile->match(tiles, commands);
    }
    // The piece is fetched again, since a tile may no longer hold one after its match.
    for (BoardTile* tile : m_result)
        if (BoardPiece* piece = tile->piece()) piece->setMatchUnlocked(true);
    return true;
}

// The fallback is the middle of a sorted line of five (indices 0 to 4). It is used as an index
// without a size test, so a shape relying on it needs at least three cells.
size_t Matcher::getBombIndex(const std::vector<BoardTile*>& result) const {
    const int32_t a = SwapCommand::currentSwapA();
    const int32_t b = SwapCommand::currentSwapB();
    for (size_t i = 0; i < result.size(); ++i) {
        const BoardPiece* piece = result[i]->piece();
        if (piece && (piece->id() == a || piece->id() == b)) return i;
    }
    return 2;
}

// Reached only by a matcher that keeps the default alterPieceStates without overriding this;
// StandardMatcher replaces alterPieceStates instead.
std::shared_ptr<PieceState> Matcher::getBombState(BoardPiece&) const {
    throw std::logic_error(toString() + " must override method getBombState()");
}

void Matcher::alterPieceStates(const std::vector<BoardTile*>& result) {
    const size_t bomb = getBombIndex(result);
    const GridPoint destination{result[bomb]->x(), result[bomb]->y()};
    for (size_t i = 0; i < result.size(); ++i) {
        BoardPiece* piece = result[i]->piece();
        // Pieces of other types keep their own state and do not merge into the power-up.
        if (i == bomb || !piece || piece->type() != &JewelType::NORMAL) continue;
        piece->setState(makePooled<MergeState>(piece, destination));
    }
    BoardPiece& powerup = *result[bomb]->piece();
    std::shared_ptr<PieceState> state = getBombState(powerup);
    state->setDisplayScore(true);
    powerup.setState(std::move(state));
}

} // namespace zarrow
