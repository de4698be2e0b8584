#include "gameplay/core/Controller/PavinaStarTimer.h"

#include "gameplay/core/Model/Commands/SpawnBubbleCommand.h"
#include "gameplay/core/Model/ILevelController.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

PavinaStarTimer::PavinaStarTimer(ILevelController& controller, GridPoint tile)
    : m_controller(&controller), m_tile(tile) {}

void PavinaStarTimer::update(double dt) {
    m_elapsed += dt;
    if (m_elapsed < DELAY) return;
    m_elapsed = 0;
    for (int32_t attempt = 0; attempt < MAX_TRIES; ++attempt) {
        std::shared_ptr<SpawnBubbleCommand> bubble = ModelManager::current().spawnBubble(row(), column(), RADIUS);
        // Consecutive bubbles of a star never share a row or a column.
        if (!bubble || bubble->toX() == m_lastTarget.x || bubble->toY() == m_lastTarget.y) continue;
        m_lastTarget = {bubble->toX(), bubble->toY()};
        m_controller->processCommands({bubble});
        return;
    }
}

} // namespace zarrow
