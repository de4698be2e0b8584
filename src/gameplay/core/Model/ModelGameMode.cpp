/*
 * Settles a finished level for the base mode: calculates the end bonus, tests the win conditions
 * and appends a win or a lose record. Score and board figures come from the current ModelManager,
 * so its init must have run before endGame.
 */
#include "gameplay/core/Model/ModelGameMode.h"

#include "gameplay/core/Model/Commands/LoseCommand.h"
#include "gameplay/core/Model/Commands/WinCommand.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ILevelController.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/ScoreManager.h"

namespace zarrow {

ScoreManager& ModelGameMode::scoreWithBonus() {
    ScoreManager& score = ModelManager::current().scoreManager();
    score.calculateBonusScore();
    return score;
}

int32_t ModelGameMode::starScore(const ScoreManager& score, int32_t index) {
    const std::vector<int32_t>& stars = score.starScores();
    return index >= 0 && static_cast<size_t>(index) < stars.size() ? stars[static_cast<size_t>(index)] : 0;
}

int32_t ModelGameMode::left() {
    ILevelController* controller = GameResolver::controller();
    LoseCondition* condition = controller ? controller->loseCondition() : nullptr;
    return condition ? condition->getLeft() : 0;
}

int32_t ModelGameMode::cleared() { return ModelManager::current().percentageCleared(); }

void ModelGameMode::endGame(const std::string& loseConditionName, ModelCommandList& commands) {
    ScoreManager& score = scoreWithBonus();
    // The bonus is calculated before this test. A forced win skips both other conditions;
    // otherwise the total must exceed the first star score, so with a star at 1000 a total of 1000
    // loses.
    if (m_forceWin || (m_magicObjectFreed && score.totalScore() > starScore(score, 0))) {
        appendCommand<WinCommand>(commands, left(), cleared(), loseConditionName);
        return;
    }
    // A lost level keeps no end bonus.
    score.setBonusScore(0);
    // Goals 1 to 3 give star indices 0 to 2; a goal of 0 or 4 gives -1 or 3 and falls back to the
    // first star.
    int32_t goal = m_modeGoal - 1;
    if (goal < 0 || goal > 2) goal = 0;
    appendCommand<LoseCommand>(commands, loseConditionName, m_magicObjectFreed, starScore(score, goal));
}

} // namespace zarrow
