/*
 * Reports a hammer use to the account and plays the hammer animation at the struck cell, which
 * m_lastCell carries from the record to the later answer.
 */
#include "gameplay/core/Controller/Handlers/ExecuteHammerHandler.h"

#include "gameplay/core/Controller/BoostersLocalAuthorization.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/ExecuteHammerCommand.h"
#include "gameplay/core/util/BoosterType.h"
#include "logic/LogicFacade.h"
#include "logic/LogicServices.h"

#include <functional>

namespace zarrow {

bool ExecuteHammerHandler::handleCommandImpl(const ModelCommand& record) {
    const ExecuteHammerCommand* c = record.as<ExecuteHammerCommand>();
    if (!c) return false;
    // Must be set before either path below, since onServerNotified returns without drawing while
    // it is empty.
    m_lastCell = std::make_pair(c->xGrid(), c->yGrid());
    LogicFacade* facade = LogicServices::i().playerIO();
    if (BoostersLocalAuthorization::inSelectStep(BoosterType::HAMMER) || !facade) {
        onServerNotified(true);
        return true;
    }
    facade->consumePowerup(BoosterType::HAMMER.name(),
                           m_lifetime.guard(std::function<void(bool)>([this](bool success) { onServerNotified(success); })));
    return true;
}

void ExecuteHammerHandler::onServerNotified(bool) {
    if (!m_lastCell) return;
    // Asks for the current view and checks it, because this can run long after the record was
    // handled.
    if (IGameView* v = IGameView::current()) v->displayHammerAnimation(m_lastCell->first, m_lastCell->second);
}

} // namespace zarrow
