/*
 * Shows the score-mode win on that mode's overlay, using the score manager's totals and the
 * record's condition.
 */
#include "gameplay/core/Controller/Handlers/ScoreModeLevelCompletedHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Controller/View/IModeViews.h"
#include "gameplay/core/Model/Commands/ScoreModeLevelCompletedCommand.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

bool ScoreModeLevelCompletedHandler::handleCommandImpl(const ModelCommand& record) {
    const ScoreModeLevelCompletedCommand* c = record.as<ScoreModeLevelCompletedCommand>();
    if (!c) return false;
    const ScoreManager& score = model().scoreManager();
    IGameView& v = view();
    // The overlay may be absent; then the animation is skipped, while the settings are disabled
    // all the same.
    if (IScoreGameModeView* overlay = v.scoreGameModeView())
        overlay->displayWinAnimation(score.baseScore(), score.comboScore(), score.starsObtained(), c->condition());
    v.disableSettings();
    return true;
}

} // namespace zarrow
