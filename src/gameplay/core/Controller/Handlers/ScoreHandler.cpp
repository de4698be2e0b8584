/*
 * Shows the points scored at a cell, together with the new total, mastery and stars.
 */
#include "gameplay/core/Controller/Handlers/ScoreHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/ScoreCommand.h"

namespace zarrow {

bool ScoreHandler::handleCommandImpl(const ModelCommand& record) {
    const ScoreCommand* c = record.as<ScoreCommand>();
    if (!c) return false;
    // All values come from the record, so the score manager is not asked here.
    view().displayScore(c->x(), c->y(), c->matchedPieceID(), c->pieceScore(), c->totalScore(), c->mastery(),
                        c->starsAchieved());
    return true;
}

} // namespace zarrow
