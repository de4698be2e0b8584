/*
 * Has the view play the animation for an extended limit, with the kind and amount taken from the
 * record.
 */
#include "gameplay/core/Controller/Handlers/ExecuteExtendLoseConditionHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/ExtendLoseConditionCommand.h"

namespace zarrow {

bool ExecuteExtendLoseConditionHandler::handleCommandImpl(const ModelCommand& record) {
    const ExtendLoseConditionCommand* c = record.as<ExtendLoseConditionCommand>();
    if (!c) return false;
    // Display only: neither the limit nor the booster is changed here.
    view().displayExtendLooseConditionAnimation(c->type(), c->amount());
    return true;
}

} // namespace zarrow
