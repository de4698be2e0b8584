#pragma once

#include "gameplay/core/Model/Commands/ModelCommand.h"

namespace zarrow {

// The refill: new pieces in the free cells of the window that hang from its top edge, from a spawner, or from a goal
// or pipe cell with nothing playable above it.
class FillManager {
public:
    // True when the window had a spawn cell (then at least one piece was made).
    static bool performFillProcess(ModelCommandList& commands);
};

} // namespace zarrow
