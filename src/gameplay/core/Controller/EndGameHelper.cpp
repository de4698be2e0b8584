/*
 * Judges when a finished game has come to rest, using two measures: wall-clock quiet since the
 * last movement, and a budget of frame time. Each gameEnded call renews the activity mark if
 * something still moves, then charges the budget, then tests both.
 */
#include "gameplay/core/Controller/EndGameHelper.h"

#include "foundation/Time.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Controller/View/ILevelFlow.h"
#include "gameplay/core/Controller/View/ITutorialManager.h"
#include "gameplay/core/Model/ModelManager.h"
#include "platform/core/Clock.h"

namespace zarrow {

void EndGameHelper::adviceActivity() { m_lastActivityMs = static_cast<double>(platform::Clock::i().wallTimeMs()); }

void EndGameHelper::restart() {
    m_lastActivityMs = std::numeric_limits<double>::infinity();
    m_budget = WAITING_BUDGET;
}

bool EndGameHelper::gameEnded(ControllerManager& controller) {
    ModelManager& model = ModelManager::current();
    IGameView* view = IGameView::current();
    ILevelFlow* flow = ILevelFlow::current();
    const std::string& mode = model.gameMode().mode();
    // In "pets" and "score" modes the flow is ignored; without a flow it counts as still.
    const bool flowMoving = mode != "pets" && mode != "score" && flow && flow->isMoving();
    ITutorialManager* tutorials = view ? view->tutorialManager() : nullptr;
    const bool tutorial = tutorials && tutorials->displayingTutorial();
    if ((view && !view->noPieceAnimated()) || model.allBombsToExplode() || flowMoving || tutorial) adviceActivity();
    const double now = static_cast<double>(platform::Clock::i().wallTimeMs());
    // Before any activity the quiet time is minus infinity: only the budget can end the wait.
    const double quiet = (now - m_lastActivityMs) / 1000;
    // Only a moving flow pauses the charge. Pieces that never stop animating keep renewing the
    // mark, yet the wait still ends once the charged frames exceed 8.75.
    if (controller.gameFinished() && !flowMoving) m_budget -= Time::i().elapsedTime();
    // A mark at 10000 ms read at 12500 ms gives 2.5, which ends the wait; exactly 2 does not.
    return quiet > STATIONARY_TIME_TO_END || m_budget < 0;
}

} // namespace zarrow
