/*
 * Shows a booster's new count in the view and notes it in the record's debug snapshot.
 */
#include "gameplay/core/Controller/Handlers/BoosterStockHandler.h"

#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Model/Commands/BoosterStockCommand.h"
#include "gameplay/core/util/BoosterType.h"

namespace zarrow {

bool BoosterStockHandler::handleCommandImpl(const ModelCommand& record) {
    const BoosterStockCommand* c = record.as<BoosterStockCommand>();
    if (!c) return false;
    view().boosterStock(c->type(), c->stock());
    // The text is built for every stock record, even when trace drops it for want of snapshots.
    trace(record, "boosterStock " + c->type().name() + " " + std::to_string(c->stock()));
    return true;
}

} // namespace zarrow
