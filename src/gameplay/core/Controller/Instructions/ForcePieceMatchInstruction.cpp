/*
 * Looks the piece up by its id on every run and queues itself again until the model reports a
 * successful match or the piece is gone from the board.
 */
#include "gameplay/core/Controller/Instructions/ForcePieceMatchInstruction.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Model/BoardPiece.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

void ForcePieceMatchInstruction::execute() {
    ModelManager& model = ModelManager::current();
    ControllerManager& controller = ControllerManager::current();
    BoardPiece* piece = model.board().pieceDictionary(m_pieceID);
    if (!piece) return;
    if (!piece->canBeChanged()) {
        controller.queueInstruction(shared_from_this());
        return;
    }
    if (!piece->matchUnlocked()) piece->setMatchUnlocked(true);
    ForcedMatchResult result = model.forcePieceMatch(piece);
    controller.processCommands(result.modelCommands());
    controller.recordInstruction(type(), {{"id", std::to_string(m_pieceID)}}, result.modelCommands());
    // The records of a failed attempt have already been processed and recorded, so one piece can
    // leave several entries.
    if (!result.pieceMatchSuccessful()) controller.queueInstruction(shared_from_this());
}

} // namespace zarrow
