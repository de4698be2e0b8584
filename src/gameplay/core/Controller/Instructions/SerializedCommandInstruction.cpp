#include "gameplay/core/Controller/Instructions/SerializedCommandInstruction.h"

#include "gameplay/core/Controller/ControllerManager.h"

namespace zarrow {

void SerializedCommandInstruction::execute() {
    ControllerManager& controller = ControllerManager::current();
    controller.processCommands(controller.serializedCommandsManager().consumeSerializedCommand(m_command));
}

} // namespace zarrow
