/*
 * Runs one pass over the board: pets, then matches, then falling pieces, with the records of the
 * last two gathered in one list. It then judges whether the board has settled, asks for a hint if
 * it is idle, and processes the records last.
 */
#include "gameplay/core/Controller/Instructions/ForceProcessModelInstruction.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Controller/View/ICamera.h"
#include "gameplay/core/Controller/View/ILevelFlow.h"
#include "gameplay/core/Model/Commands/DebugCommand.h"
#include "gameplay/core/Model/ModelManager.h"

#include <algorithm>

namespace zarrow {

void ForceProcessModelInstruction::execute() {
    ControllerManager& controller = ControllerManager::current();
    ModelManager& model = ModelManager::current();
    controller.pets().checkPieces();
    ModelCommandList commands;
    model.processBoard(commands);
    if (model.makePiecesFall(commands)) controller.endGameHelper().adviceActivity();
    // gameEnded is asked only once the controller reports the game as finished.
    const bool ended = controller.gameFinished() && controller.endGameHelper().gameEnded(controller);
    IGameView* view = IGameView::current();
    ILevelFlow* flow = ILevelFlow::current();
    ICamera* camera = view ? view->camera() : nullptr;
    const std::string& mode = model.gameMode().mode();
    // A pass that produced any record does not count as settled, nor does one during which the
    // level flow or the camera is moving.
    const bool settled = !ended && commands.empty() && !(flow && flow->isMoving()) && !(camera && camera->isMoving());
    // In the score and pets modes a settled board is enough; in other modes a camera, if there is
    // one, must also have reached its last waypoint.
    const bool idle = settled && (mode == "score" || mode == "pets" || !camera || camera->onLastWaypoint());
    UserInputProcessor& input = controller.userInputProcessor();
    if (idle) {
        // Nothing is lost by overwriting the list, because idle implies that it is empty.
        if (std::optional<ModelCommandList> hint = input.updateHint()) commands = std::move(*hint);
    } else {
        input.resetHint();
    }
    // Before the records: a reshuffle among them moves pieces and takes the rest away again.
    controller.noteBoardPass(settled);
    controller.processCommands(commands);
    if (controller.userInputCallback() &&
        std::any_of(commands.begin(), commands.end(), [](const ModelCommandPtr& c) { return !c->as<DebugCommand>(); }))
        controller.recordInstruction(type(), {}, commands);
}

} // namespace zarrow
