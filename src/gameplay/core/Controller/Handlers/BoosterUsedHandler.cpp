/*
 * Starts a booster's cooldown in the view and leaves a debug line with the same values.
 */
#include "gameplay/core/Controller/Handlers/BoosterUsedHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/BoosterUsedCommand.h"
#include "gameplay/core/util/BoosterType.h"

namespace zarrow {

bool BoosterUsedHandler::handleCommandImpl(const ModelCommand& record) {
    const BoosterUsedCommand* c = record.as<BoosterUsedCommand>();
    if (!c) return false;
    view().boosterUsed(c->type(), c->cooldown());
    // Traced within the handler, so the line is in the snapshot before handleCommand passes it to
    // the listener.
    trace(record, "boosterUsed " + c->type().name() + " cooldown " + std::to_string(c->cooldown()));
    return true;
}

} // namespace zarrow
