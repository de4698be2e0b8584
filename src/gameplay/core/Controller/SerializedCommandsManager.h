#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <string>
#include <utility>
#include <vector>

namespace zarrow {

// One recorded instruction: its type, its arguments and the records it produced.
struct SerializedCommand {
    std::string type;
    std::vector<std::pair<std::string, std::string>> attributes;
    double elapsedTime = 0;
    ModelCommandList commands;
};

// The record and replay hook of the controller. Nothing in play records or replays; this keeps the seam only.
class SerializedCommandsManager {
public:
    // The instruction's records as one recorded entry; elapsedTime counts from the previous entry.
    SerializedCommand createSerializedCommand(std::string type,
                                              std::vector<std::pair<std::string, std::string>> attributes,
                                              const ModelCommandList& commands);
    // The records to process again.
    ModelCommandList consumeSerializedCommand(const SerializedCommand& command) const { return command.commands; }

private:
    double m_lastTimeMs = -1;
};

} // namespace zarrow
