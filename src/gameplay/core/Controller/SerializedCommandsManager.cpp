#include "gameplay/core/Controller/SerializedCommandsManager.h"

#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/ModelXml.h"
#include "platform/core/Clock.h"

namespace zarrow {

platform::XmlDocument SerializedCommandsManager::createSerializedCommand(
    const std::string& type, const std::vector<std::pair<std::string, std::string>>& attributes,
    const ModelCommandList& commands) {
    const double now = static_cast<double>(platform::Clock::i().timerMs());
    platform::XmlDocument document;
    platform::XmlElement root = document.createRoot(ELEMENT);
    ModelXml::setNumber(root, "elapsedTime", m_lastTimeMs < 0 ? 0 : (now - m_lastTimeMs) / 1000);
    m_lastTimeMs = now;
    root.setAttribute("type", type);
    for (const auto& [name, value] : attributes) root.setAttribute(name, value);
    GameBoard::current().createXMLSnapshot(root);
    platform::XmlElement sub = root.appendChild("sub-commands");
    for (const ModelCommandPtr& command : commands) command->toXML(sub);
    return document;
}

ModelCommandList SerializedCommandsManager::consumeSerializedCommand(const platform::XmlElement& command) const {
    if (command.name() != ELEMENT) ModelXml::fail(command, "not a serialized command");
    const platform::XmlElement snapshot = ModelXml::requiredChild(command, "snapshot");
    const platform::XmlElement sub = ModelXml::requiredChild(command, "sub-commands");
    // Every record is read before the board changes, so a bad one leaves the board as it was.
    ModelCommandList commands;
    for (const platform::XmlElement& element : sub.children()) commands.push_back(ModelCommand::fromXML(element));
    GameBoard::current().consumeXMLSnapshot(snapshot);
    return commands;
}

} // namespace zarrow
