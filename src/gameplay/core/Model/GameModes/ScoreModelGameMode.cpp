#include "gameplay/core/Model/GameModes/ScoreModelGameMode.h"

#include "gameplay/core/Model/Commands/LoseCommand.h"
#include "gameplay/core/Model/Commands/ScoreModeLevelCompletedCommand.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "progress/GameMode.h"

namespace zarrow {

const std::string& ScoreModelGameMode::mode() const { return GameMode::SCORE; }

void ScoreModelGameMode::endGame(const std::string& loseConditionName, ModelCommandList& commands) {
    ScoreManager& score = scoreWithBonus();
    if (!m_forceWin && score.starsObtained() < m_goalStars) {
        // The goal counts as met in this mode: the lose screen shows the score that was missing.
        appendCommand<LoseCommand>(commands, loseConditionName, true, starScore(score, m_goalStars - 1));
        return;
    }
    appendCommand<ScoreModeLevelCompletedCommand>(commands, loseConditionName);
}

} // namespace zarrow
