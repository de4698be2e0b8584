/*
 * Shows the moves left on each update and asks for the end when none remain. informMove only
 * counts, so the last move ends the game at the next unpaused update.
 */
#include "gameplay/core/Model/LoseConditions/MovesLoseCondition.h"

#include "gameplay/core/Model/Commands/ExtendLoseConditionCommand.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ILevelView.h"

namespace zarrow {

void MovesLoseCondition::update(double, ModelCommandList&) {
    if (ILevelView* view = GameResolver::view()) {
        view->setMoves(m_movesLeft, m_movesLeft <= m_movesWarning);
        // Repeated on every update, whatever the player's stock.
        if (m_movesLeft <= POWERUP_HIGHLIGHT_MOVES_LEFT && m_movesLeft > 0) view->highlightExtraMovesPowerup(1);
    }
    // A pause holds back only the ending; the counter above is still refreshed.
    if (paused()) return;
    if (m_movesLeft <= 0) closeGame();
}

std::shared_ptr<ModelCommand> MovesLoseCondition::extendCondition(int32_t amount, bool emitRecord) {
    m_movesLeft += amount;
    if (!emitRecord) return nullptr;
    return std::make_shared<ExtendLoseConditionCommand>(name(), amount);
}

} // namespace zarrow
