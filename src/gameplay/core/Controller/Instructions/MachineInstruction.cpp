/*
 * Has the booster controller run the machine on one colour and processes the records, then disarms
 * the boosters, clears the highlighting and records the colour's name.
 */
#include "gameplay/core/Controller/Instructions/MachineInstruction.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"
#include "gameplay/core/Controller/View/IGameView.h"
#include "gameplay/core/util/JewelColor.h"

namespace zarrow {

void MachineInstruction::execute() {
    ControllerManager& controller = ControllerManager::current();
    // The instruction keeps only a pointer, so the colour object must outlive it.
    ModelCommandList commands = controller.boosters().executeMachine(*m_color);
    controller.processCommands(commands);
    // Disarmed whether or not the use was granted.
    controller.userInputProcessor().powerupInputProcessor().deactivatePowerups();
    if (IGameView* view = IGameView::current()) view->deactivateHighlightning();
    controller.recordInstruction(type(), {{"color", m_color->name()}}, commands);
}

} // namespace zarrow
