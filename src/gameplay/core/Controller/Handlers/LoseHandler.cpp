/*
 * Ends a lost level by gathering the stars, the remaining limit and the record's target score for
 * one of two lose animations, then disabling the settings.
 */
#include "gameplay/core/Controller/Handlers/LoseHandler.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/LoseCommand.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

bool LoseHandler::handleCommandImpl(const ModelCommand& record) {
    const LoseCommand* c = record.as<LoseCommand>();
    if (!c) return false;
    const int32_t stars = model().scoreManager().starsObtained();
    LoseCondition* condition = controller().loseCondition();
    // Without a lose condition the animation gets 0 left.
    const int32_t left = condition ? condition->getLeft() : 0;
    IGameView& v = view();
    if (c->magicObjectFeed())
        v.displayLoseAnimationFailedScore(c->targetScore(), stars, left, c->condition());
    else
        v.displayLoseAnimation(c->targetScore(), stars, left, c->condition());
    // Done after either animation call, so both kinds of loss end with the settings disabled.
    v.disableSettings();
    return true;
}

} // namespace zarrow
