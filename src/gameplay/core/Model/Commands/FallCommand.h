#pragma once

#include "gameplay/core/Model/Commands/TrajectoryCommand.h"

namespace zarrow {

// One fall pass that moved at least one piece.
class FallCommand : public TrajectoryCommand {
public:
    static inline const std::string NAME = "FallCommand";
    FallCommand() : TrajectoryCommand(NAME) {}
};

} // namespace zarrow
