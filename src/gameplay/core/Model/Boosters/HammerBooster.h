#pragma once

#include "gameplay/core/Model/Boosters/PremiumBooster.h"
#include "gameplay/core/Model/Commands/ModelCommand.h"

#include <cstdint>

namespace zarrow {

// Breaks one cell through all its layers; scores nothing.
class HammerBooster : public PremiumBooster {
public:
    HammerBooster() : PremiumBooster(BoosterType::HAMMER) {}
    // The hammer record comes first in every case, also for a cell off the board.
    void execute(int32_t x, int32_t y, ModelCommandList& commands);
};

} // namespace zarrow
