#include "gameplay/core/Model/ModelGameMode.h"

#include "gameplay/core/Model/Commands/LoseCommand.h"
#include "gameplay/core/Model/Commands/WinCommand.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ILevelController.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/ScoreManager.h"

namespace zarrow {

void ModelGameMode::endGame(const std::string& loseConditionName, ModelCommandList& commands) {
    ModelManager& model = ModelManager::current();
    ScoreManager& score = model.scoreManager();
    score.calculateBonusScore();
    const std::vector<int32_t>& stars = score.starScores();
    const double firstStar = stars.empty() ? 0 : stars[0];
    if (m_forceWin || (m_magicObjectFreed && score.totalScore() > firstStar)) {
        ILevelController* controller = GameResolver::controller();
        LoseCondition* condition = controller ? controller->loseCondition() : nullptr;
        appendCommand<WinCommand>(commands, condition ? condition->getLeft() : 0, model.percentageCleared(),
                                  loseConditionName);
        return;
    }
    score.setBonusScore(0);
    int32_t goal = m_modeGoal - 1;
    if (goal < 0 || goal > 2) goal = 0;
    const int32_t target = static_cast<size_t>(goal) < stars.size() ? stars[static_cast<size_t>(goal)] : 0;
    appendCommand<LoseCommand>(commands, loseConditionName, m_magicObjectFreed, target);
}

} // namespace zarrow
