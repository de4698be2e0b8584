/*
 * Buys a booster through a chain of callbacks: execute starts the purchase, onBoosterPurchased
 * re-reads the stocks after a delay, and onPowerupsObtained passes them on to the view. Listening
 * to other devices is switched off at the start and back on once the new stocks have been
 * accepted. Each step captures a shared pointer to the instruction, which keeps it alive between
 * callbacks.
 */
#include "gameplay/core/Controller/Instructions/PurchaseBoosterInstruction.h"

#include "AccoladesHandler.h"
#include "gameplay/core/Controller/BoostersSyncHelper.h"
#include "gameplay/core/Controller/ControllerManager.h"
#include "logic/PIOPayments.h"
#include "logic/StoreItem.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/util/BoosterType.h"
#include "logic/LogicFacade.h"
#include "logic/LogicServices.h"
#include "logic/PlayerPowerupsVO.h"
#include "platform/display/Scheduler.h"

namespace zarrow {

std::shared_ptr<PurchaseBoosterInstruction> PurchaseBoosterInstruction::shared() {
    // shared_from_this works only while a shared_ptr owns the object, so the instruction must not
    // be created on the stack.
    return std::static_pointer_cast<PurchaseBoosterInstruction>(shared_from_this());
}

void PurchaseBoosterInstruction::execute() {
    BoostersSyncHelper::toggleListeningOtherDevices(false);
    const StoreItem* item = StoreItem::getPowerup(*m_type);
    LogicFacade* facade = LogicServices::i().playerIO();
    std::shared_ptr<PIOPayments> payments = facade ? facade->payments() : nullptr;
    if (!item || !payments) {
        // Nothing can be bought: the purchase fails the way a refused one does.
        BoostersSyncHelper::onBoosterPurchasedError();
        return;
    }
    // Taken before the purchase starts, because onPowerupsObtained compares the stocks' state with
    // this snapshot.
    AccoladesHandler::getInstance().initSnapshot(item->id());
    // The store's answer may come after the level has ended; the instruction stays alive with its callbacks.
    std::shared_ptr<PurchaseBoosterInstruction> self = shared();
    payments->buyItem(*item, [self] { self->onBoosterPurchased(); }, [] { BoostersSyncHelper::onBoosterPurchasedError(); });
}

void PurchaseBoosterInstruction::onBoosterPurchased() {
    std::shared_ptr<PurchaseBoosterInstruction> self = shared();
    platform::Scheduler::i().delayCall(
        [self] {
            // The facade is fetched again when the delay is over, since it may have gone in the
            // meantime.
            LogicFacade* facade = LogicServices::i().playerIO();
            if (!facade) return;
            LogicOptions options;
            options.forceOnline = true;
            facade->getPlayerPowerups([self](const PlayerPowerupsVO& stocks) { self->onPowerupsObtained(stocks); },
                                      options);
        },
        REREAD_DELAY);
}

void PurchaseBoosterInstruction::onPowerupsObtained(const PlayerPowerupsVO& stocks) {
    BoostersSyncHelper::onPowerupsObtained(stocks);
    std::shared_ptr<PurchaseBoosterInstruction> self = shared();
    // On a false result this run stops here; the callback handed over leads back to the delayed
    // re-read. The helper above therefore gets the stocks on every round, the view only on the
    // last.
    if (!AccoladesHandler::getInstance().compareSnapshot([self] { self->onBoosterPurchased(); })) return;
    if (IGameView* view = IGameView::current()) {
        // The counts of all three boosters are refreshed, not just that of the one bought.
        for (const BoosterType* type : {&BoosterType::PAVINA_MACHINE, &BoosterType::HAMMER, &BoosterType::MOVES_POWERUP})
            view->boosterStock(*type, stocks.getPowerupCount(type->name()));
    }
    // The level may have ended while the store was answering, so both the view and the controller
    // are looked up now and skipped when absent.
    if (ControllerManager* controller = ControllerManager::currentOrNull())
        controller->recordInstruction(type(), {{"boosterType", m_type->name()}}, {});
    BoostersSyncHelper::toggleListeningOtherDevices(true);
}

} // namespace zarrow
