/*
 * Plays the machine's animation for the hit pieces and tiles, then reports the use to the account
 * if it has to be paid for.
 */
#include "gameplay/core/Controller/Handlers/ExecuteMachineHandler.h"

#include "gameplay/core/Controller/BoostersLocalAuthorization.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/ExecuteMachineCommand.h"
#include "gameplay/core/util/BoosterType.h"
#include "logic/LogicFacade.h"
#include "logic/LogicServices.h"

namespace zarrow {

bool ExecuteMachineHandler::handleCommandImpl(const ModelCommand& record) {
    const ExecuteMachineCommand* c = record.as<ExecuteMachineCommand>();
    if (!c) return false;
    view().displayMachineAnimation(c->affectedPieceIds(), c->matchedTileIds());
    if (BoostersLocalAuthorization::inSelectStep(BoosterType::PAVINA_MACHINE)) return true;
    // The answer is ignored because the animation has already started, so the callback captures
    // nothing and needs no lifetime guard, unlike the hammer's.
    if (LogicFacade* facade = LogicServices::i().playerIO())
        facade->consumePowerup(BoosterType::PAVINA_MACHINE.name(), [](bool) {});
    return true;
}

} // namespace zarrow
