#pragma once

#include "gameplay/core/Model/Commands/TrajectoryCommand.h"

namespace zarrow {

// One refill pass: the paths of the pieces it made, each entering from above its spawn cell.
class FillCommand : public TrajectoryCommand {
public:
    static inline const std::string NAME = "FillCommand";
    FillCommand() : TrajectoryCommand(NAME) {}
};

} // namespace zarrow
