/*
 * Shows the potions-mode win on that mode's overlay, with scores and stars from the score manager
 * and the rest from the record.
 */
#include "gameplay/core/Controller/Handlers/PotionsModeLevelCompletedHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Controller/View/IModeViews.h"
#include "gameplay/core/Model/Commands/PotionsModeLevelCompletedCommand.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

bool PotionsModeLevelCompletedHandler::handleCommandImpl(const ModelCommand& record) {
    const PotionsModeLevelCompletedCommand* c = record.as<PotionsModeLevelCompletedCommand>();
    if (!c) return false;
    const ScoreManager& score = model().scoreManager();
    IGameView& v = view();
    // Without an overlay no win animation plays, but the settings are still disabled and the
    // record is still taken.
    if (IPotionsGameModeView* overlay = v.potionsGameModeView())
        overlay->displayWinAnimation(score.baseScore(), score.comboScore(), score.starsObtained(), c->left(),
                                     c->cleared(), c->condition());
    v.disableSettings();
    return true;
}

} // namespace zarrow
