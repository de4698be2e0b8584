/*
 * Has the booster controller strike the stored cell and processes the records it returns.
 * Afterwards it disarms the targeted boosters, clears the view's highlighting and records the use.
 */
#include "gameplay/core/Controller/Instructions/HammerInstruction.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/Model/ModelManager.h"

namespace zarrow {

void HammerInstruction::execute() {
    ControllerManager& controller = ControllerManager::current();
    ModelCommandList commands = controller.boosters().executeHammer(m_xGrid, m_yGrid);
    controller.processCommands(commands);
    // Disarmed whether or not the use was granted.
    controller.userInputProcessor().powerupInputProcessor().deactivatePowerups();
    // Without a view only the highlighting step is skipped; the strike is still recorded.
    if (IGameView* view = IGameView::current()) view->deactivateHighlightning();
    controller.recordInstruction(type(), {{"xGrid", std::to_string(m_xGrid)}, {"yGrid", std::to_string(m_yGrid)}},
                                 commands);
}

} // namespace zarrow
