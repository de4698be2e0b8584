/*
 * Supplies the tap action of the hammer slot: it arms the hammer in the controller, turns on the
 * view's highlighting and usage help, and reports the choice to the tracker.
 */
#include "gameplay/core/View/UI/HUD/HammerBoosterWidget.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/PowerupInputProcessor.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/util/BoosterType.h"
#include "services/ZarrowTracker.h"

namespace zarrow {

HammerBoosterWidget::HammerBoosterWidget(platform::Container& root, const std::string& bar, const BoosterSlotParts& parts)
    : BoosterWidget(root, bar, parts, BoosterType::HAMMER, [] { prepareHammer(); }) {}

void HammerBoosterWidget::prepareHammer() {
    if (ControllerManager* c = ControllerManager::currentOrNull()) {
        PowerupInputProcessor& input = c->userInputProcessor().powerupInputProcessor();
        // Deactivation comes first so that it cannot put away the hammer armed on the next line.
        input.deactivatePowerups();
        input.activateHammer();
    }
    // Controller and view are looked up at tap time and tested separately; the tracker is told
    // even if both are absent.
    if (GameView* view = GameView::current()) {
        view->activateHighlightning();
        view->openBoostersUsageHelpers(BoosterType::HAMMER);
    }
    ZarrowTracker::instance().onBoostSelected(BoosterType::HAMMER.name());
}

} // namespace zarrow
