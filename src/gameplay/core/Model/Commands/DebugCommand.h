#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

namespace zarrow {

// Carries debug board snapshots; nothing makes one while snapshots are off.
class DebugCommand : public ModelCommand {
public:
    static inline const std::string NAME = "DebugCommand";
    DebugCommand() : ModelCommand(NAME) {}
};

} // namespace zarrow
