#include "gameplay/core/View/UI/HUD/TimeBoosterWidget.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Instructions/ExtraTimeInstruction.h"
#include "gameplay/core/util/BoosterType.h"
#include "services/ZarrowTracker.h"

namespace zarrow {

TimeBoosterWidget::TimeBoosterWidget(platform::Container& root, const std::string& bar, const BoosterSlotParts& parts)
    : BoosterWidget(root, bar, parts, BoosterType::TIME_POWERUP, [] { activateExtraTime(); }) {}

// Taken from the stock, and consumed with the account, when the queued instruction runs.
void TimeBoosterWidget::activateExtraTime() {
    ControllerManager* c = ControllerManager::currentOrNull();
    if (!c) return;
    c->queueInstruction(std::make_shared<ExtraTimeInstruction>(30, true));
    ZarrowTracker::instance().onBoostSelected(BoosterType::TIME_POWERUP.name());
}

} // namespace zarrow
