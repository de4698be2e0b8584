/*
 * Holds what the piece states share: leaving the board and passing a match's score to the score
 * manager.
 */
#include "gameplay/core/Model/States/Pieces/PieceState.h"

#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "gameplay/core/Model/States/Pieces/NormalState.h"
#include "gameplay/core/util/JewelType.h"

namespace zarrow {

std::string PieceState::toString() const { return "[PieceState " + m_type->name() + "]"; }

void PieceState::removeOwner() { GameBoard::current().removePiece(*m_piece); }

void PieceState::calculateMatchScore(TileList tiles, ModelCommandList& commands, bool noChain) {
    // The mark starts clear, so a state adds no score until setDisplayScore(true) has been called
    // on it. A list of three tiles then passes on 25 points and a count of 3.
    if (!m_displayScore) return;
    ModelManager::current().scoreManager().incrementScore(*m_piece, NormalState::NORMAL_PIECE_SCORE,
                                                          static_cast<int32_t>(tiles.size()), commands, noChain);
}

} // namespace zarrow
