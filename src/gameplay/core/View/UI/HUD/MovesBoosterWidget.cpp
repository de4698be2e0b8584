#include "gameplay/core/View/UI/HUD/MovesBoosterWidget.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/PowerupInputProcessor.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/Controller/Instructions/ExtraMovesInstruction.h"
#include "gameplay/core/Controller/View/ITutorialManager.h"
#include "gameplay/core/Model/LoseCondition.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/util/BoosterType.h"
#include "services/ZarrowTracker.h"

namespace zarrow {

MovesBoosterWidget::MovesBoosterWidget(platform::Container& root, const std::string& bar, const BoosterSlotParts& parts)
    : BoosterWidget(root, bar, parts, BoosterType::MOVES_POWERUP, [] { activateExtraMoves(); }) {}

// The booster is taken from the stock, and consumed with the account, when the queued instruction runs; the tap
// queues it and leaves the controller as it is (it may be waiting for the level start).
void MovesBoosterWidget::activateExtraMoves() {
    ControllerManager* c = ControllerManager::currentOrNull();
    if (!c) return;
    if (LoseCondition* condition = c->loseCondition(); condition && condition->getLeft() == 0) return;
    c->userInputProcessor().powerupInputProcessor().deactivatePowerups();
    c->queueInstruction(std::make_shared<ExtraMovesInstruction>(10, true));
    if (GameView* view = GameView::current())
        if (ITutorialManager* tutorial = view->tutorialManager(); tutorial && tutorial->displayingTutorial()) {
            const std::string& id = tutorial->id();
            if (id == ITutorialManager::MOVES_EXTENSION_TUTORIAL_SELECT || id == "movesExtensionTutorial_congratulation")
                return;
        }
    ZarrowTracker::instance().onBoostSelected(BoosterType::MOVES_POWERUP.name());
}

} // namespace zarrow
