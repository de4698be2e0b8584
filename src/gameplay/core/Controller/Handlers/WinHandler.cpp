/*
 * Ends a won level by storing its final figures for the achievements, playing the win animation
 * and disabling the settings.
 */
#include "gameplay/core/Controller/Handlers/WinHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/WinCommand.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

bool WinHandler::handleCommandImpl(const ModelCommand& record) {
    const WinCommand* c = record.as<WinCommand>();
    if (!c) return false;
    if (AchivementsManager* counters = model().achivementsManager()) {
        // These are final values and replace what was stored, unlike addToCounter, which adds one.
        // Without an achievements manager the win is still shown.
        counters->setData(AchivementsManager::LEVEL_DATA_MOVESLEFT, c->left());
        counters->setData(AchivementsManager::LEVEL_DATA_TILESCLEARED, c->cleared());
    }
    const ScoreManager& score = model().scoreManager();
    IGameView& v = view();
    v.displayWinAnimation(score.baseScore(), score.comboScore(), score.starsObtained(), c->left(), c->cleared(),
                          c->condition());
    v.disableSettings();
    return true;
}

} // namespace zarrow
