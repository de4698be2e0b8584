#include "gameplay/core/Controller/Instructions/SerializedCommandInstruction.h"

#include "gameplay/core/Controller/ControllerManager.h"

namespace zarrow {

SerializedCommandInstruction::SerializedCommandInstruction(const platform::XmlElement& command)
    : m_command(platform::XmlDocument::parse(command.serialize(true), "serialized command")) {}

void SerializedCommandInstruction::execute() {
    ControllerManager& controller = ControllerManager::current();
    controller.processCommands(controller.serializedCommandsManager().consumeSerializedCommand(m_command.root()));
}

} // namespace zarrow
