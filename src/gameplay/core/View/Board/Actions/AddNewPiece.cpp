/*
 * Gives the pieces manager ownership of the new view, then hides it through the pointer that
 * addPiece returns.
 */
#include "gameplay/core/View/Board/Actions/AddNewPiece.h"

#include "gameplay/core/View/Board/Piece.h"
#include "gameplay/core/View/Board/PiecesManager.h"

namespace zarrow {

void AddNewPiece::addNewPiece(const PieceVO& vo) {
    if (PiecesManager* pieces = PiecesManager::current()) pieces->addPiece(std::make_unique<Piece>(vo))->setAlpha(0);
}

} // namespace zarrow
