#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"
#include "platform/object/XmlElement.h"

#include <string>
#include <utility>
#include <vector>

namespace zarrow {

// The record and replay of instructions as XML. Nothing in play records or replays.
class SerializedCommandsManager {
public:
    static inline const std::string ELEMENT = "serialized-command";

    // One recorded instruction: an element "serialized-command" with "elapsedTime" (seconds since the previous one,
    // 0 for the first), the instruction's "type" and arguments, the window's tiles as they are now ("snapshot") and
    // the XML forms of its records ("sub-commands").
    platform::XmlDocument createSerializedCommand(const std::string& type,
                                                  const std::vector<std::pair<std::string, std::string>>& attributes,
                                                  const ModelCommandList& commands);
    // Puts a recorded instruction's tiles into the window and rebuilds its records, to be processed again.
    // ModelXmlError when the element cannot be read; the board is then unchanged.
    ModelCommandList consumeSerializedCommand(const platform::XmlElement& command) const;

private:
    double m_lastTimeMs = -1;
};

} // namespace zarrow
