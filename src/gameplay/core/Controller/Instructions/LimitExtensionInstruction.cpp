/*
 * Runs the steps that all limit extensions share around the subclass's extend: it lifts the input
 * mask, processes the records and records the amount.
 */
#include "gameplay/core/Controller/Instructions/LimitExtensionInstruction.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/Input/UserInputProcessor.h"

namespace zarrow {

void LimitExtensionInstruction::execute() {
    ControllerManager& controller = ControllerManager::current();
    controller.userInputProcessor().setInputMask(std::nullopt);
    ModelCommandList commands = extend(controller.boosters());
    controller.processCommands(commands);
    // The game resumes only after the extension's records have been processed.
    if (!m_showPowerups) {
        controller.continueFinishedGame();
        controller.activateController();
    }
    controller.recordInstruction(type(), {{"amount", std::to_string(m_amount)}}, commands);
}

} // namespace zarrow
