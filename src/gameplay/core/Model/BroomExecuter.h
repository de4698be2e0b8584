#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>
#include <string>

namespace zarrow {

// The broom action: the flow has reached a broom, which becomes a flooded broom and sweeps.
class BroomExecuter {
public:
    // direction is the broom's tile state name; any other name leaves the cell alone.
    static void executeBroom(int32_t x, int32_t y, const std::string& direction, ModelCommandList& commands);
};

} // namespace zarrow
