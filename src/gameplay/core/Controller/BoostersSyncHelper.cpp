/*
 * Keeps the local booster counts in step with the player's account. An item update schedules a
 * delayed read of all the stocks, and the answer is stored, shown and announced to the view. One
 * static flag remembers whether the update handler is registered, so switching twice in a row is
 * harmless.
 */
#include "gameplay/core/Controller/BoostersSyncHelper.h"
#include "platform/core/ResetRegistry.h"

#include "gameplay/core/Controller/BoostersStock.h"
#include "gameplay/core/Controller/IBoostersView.h"
#include "gameplay/core/Model/GameResolver.h"
#include "gameplay/core/Model/ILevelController.h"
#include "gameplay/core/util/BoosterType.h"
#include "logic/LogicFacade.h"
#include "logic/LogicServices.h"
#include "logic/PlayerPowerupsVO.h"
#include "platform/display/Scheduler.h"

#include <functional>
#include <memory>

namespace zarrow {

namespace {
// Known to the facade by its address, so the same one is added and removed.
const LogicFacade::SecondaryHandler& itemUpdateHandler() {
    static const LogicFacade::SecondaryHandler handler =
        std::make_shared<const std::function<void()>>([] { BoostersSyncHelper::onBoosterPurchased(); });
    return handler;
}
} // namespace

void BoostersSyncHelper::toggleListeningOtherDevices(bool on) {
    if (on == s_listening) return;
    LogicFacade* facade = LogicServices::i().playerIO();
    // Leaves the flag as it was when there is no facade, so a later call with the same value tries
    // again.
    if (!facade) return;
    if (on)
        facade->addUpdateItemSecondaryHandler(itemUpdateHandler());
    else
        facade->removeUpdateItemSecondaryHandler(itemUpdateHandler());
    s_listening = on;
}

// Each update schedules its own read after REREAD_DELAY; two updates in quick succession cause two
// reads, and the later answer simply overwrites the counts.
void BoostersSyncHelper::onBoosterPurchased() {
    platform::Scheduler::i().delayCall(
        [] {
            // The level may have ended during the delay; the app-wide stock is still brought up to date.
            if (LogicFacade* facade = LogicServices::i().playerIO())
                facade->getPlayerPowerups([](const PlayerPowerupsVO& stocks) { onPowerupsObtained(stocks); });
        },
        REREAD_DELAY);
}

// Ends the loading display of the failed purchase and makes sure that item updates are heard
// again; if they already are, the last call does nothing.
void BoostersSyncHelper::onBoosterPurchasedError() {
    if (IBoostersView* view = IBoostersView::current()) {
        view->dispatchViewEvent(IBoostersView::BOOSTER_PURCHASED_ERROR);
        view->hideIntermediateLoading();
    }
    toggleListeningOtherDevices(true);
}

// Works with or without a running level. Without one the counts go straight into the shared stock
// and the returned list stays empty. With one the returned records have already been processed, so
// the caller must not process them again.
ModelCommandList BoostersSyncHelper::onPowerupsObtained(const PlayerPowerupsVO& stocks) {
    ILevelController* controller = GameResolver::controller();
    ModelCommandList commands;
    for (const BoosterType* type :
         {&BoosterType::PAVINA_MACHINE, &BoosterType::HAMMER, &BoosterType::MOVES_POWERUP, &BoosterType::TIME_POWERUP}) {
        const int32_t count = stocks.getPowerupCount(type->name());
        if (controller)
            controller->setStock(*type, count, commands);
        else
            BoostersStock::getInstance().setStock(*type, count);
    }
    IBoostersView* view = IBoostersView::current();
    // Sent after all four counts are stored, so a listener that reads the stock sees the new
    // numbers, but before the records reach the level's handlers.
    if (view) view->dispatchViewEvent(IBoostersView::BOOSTER_PURCHASED);
    if (controller) controller->processCommands(commands);
    if (view) view->hideIntermediateLoading();
    return commands;
}

// Clears the flag alone and does not touch the facade, so the next
// toggleListeningOtherDevices(true) registers the handler again.
void BoostersSyncHelper::resetForTests() { s_listening = false; }

} // namespace zarrow

namespace {
// Listens to the controller of one run.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "BoostersSyncHelper",
    [] {
        zarrow::BoostersSyncHelper::resetForTests();
    });
} // namespace
