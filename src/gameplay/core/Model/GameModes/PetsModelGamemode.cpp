/*
 * Decides how a pets level ends and appends the matching win or lose command to the caller's list.
 * A win also queues two delayed calls to the controller's pets, which look the controller up again
 * when they run.
 */
#include "gameplay/core/Model/GameModes/PetsModelGamemode.h"

#include "foundation/DeferredProcessManager.h"
#include "foundation/Time.h"
#include "gameplay/core/Model/Commands/LoseCommand.h"
#include "gameplay/core/Model/Commands/WinCommand.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ILevelController.h"
#include "gameplay/core/Model/IPets.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "progress/GameMode.h"

namespace zarrow {

namespace {
bool rescuedAll() {
    // With no controller registered the pets count as not rescued, so only a forced win can
    // succeed.
    ILevelController* controller = GameResolver::controller();
    return controller && controller->pets().rescuedAll();
}

// The pets mode of the level still running when the call comes; none once the level has gone.
void withPets(void (IPets::*call)()) {
    if (ILevelController* controller = GameResolver::controller()) (controller->pets().*call)();
}
} // namespace

const std::string& PetsModelGamemode::mode() const { return GameMode::PETS; }

void PetsModelGamemode::endGame(const std::string& loseConditionName, ModelCommandList& commands) {
    ScoreManager& score = scoreWithBonus();
    const bool rescued = rescuedAll();
    // The total must exceed the first star score: with 1000 needed, 1000 loses and 1001 wins. A
    // forced win skips both conditions.
    if (m_forceWin || (rescued && score.totalScore() > starScore(score, 0))) {
        DeferredProcessManager& deferred = Time::i().deferredProcesses();
        deferred.addProcess(FREE_OBJECT_DELAY, [] { withPets(&IPets::freeObject_); });
        deferred.addProcess(DISPLAY_END_DELAY, [] { withPets(&IPets::displayEndGame_); });
        appendCommand<WinCommand>(commands, left(), cleared(), loseConditionName);
        return;
    }
    // The rescued flag tells a loss on score alone from one with pets still missing.
    appendCommand<LoseCommand>(commands, loseConditionName, rescued, starScore(score, 0));
}

} // namespace zarrow
