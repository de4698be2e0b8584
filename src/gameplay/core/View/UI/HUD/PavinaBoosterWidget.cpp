/*
 * Arms the machine booster when its slot is tapped. The tap runs prepareMachine, which switches
 * the controller's input over, then has the game view show its highlighting and usage helpers, and
 * last reports the selection. The controller and the view are each optional, and the report goes
 * out without them too.
 */
#include "gameplay/core/View/UI/HUD/PavinaBoosterWidget.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/PowerupInputProcessor.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/util/BoosterType.h"
#include "services/ZarrowTracker.h"

namespace zarrow {

PavinaBoosterWidget::PavinaBoosterWidget(platform::Container& root, const std::string& bar, const BoosterSlotParts& parts)
    : BoosterWidget(root, bar, parts, BoosterType::PAVINA_MACHINE, [] { prepareMachine(); }) {}

void PavinaBoosterWidget::prepareMachine() {
    if (ControllerManager* c = ControllerManager::currentOrNull()) {
        PowerupInputProcessor& input = c->userInputProcessor().powerupInputProcessor();
        // This comes before activateMachine, so it cannot undo the arming.
        input.deactivatePowerups();
        input.activateMachine();
    }
    if (GameView* view = GameView::current()) {
        view->activateHighlightning();
        view->openBoostersUsageHelpers(BoosterType::PAVINA_MACHINE);
    }
    ZarrowTracker::instance().onBoostSelected(BoosterType::PAVINA_MACHINE.name());
}

} // namespace zarrow
