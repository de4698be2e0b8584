#pragma once

#include "gameplay/core/Model/Boosters/PremiumBooster.h"
#include "gameplay/core/Model/Commands/ModelCommand.h"

namespace zarrow {

class JewelColor;

// The bubble machine: every normal piece of one colour in the processing window is matched and scored.
class PavinaMachineBooster : public PremiumBooster {
public:
    PavinaMachineBooster() : PremiumBooster(BoosterType::PAVINA_MACHINE) {}
    void execute(const JewelColor& color, ModelCommandList& commands);
};

} // namespace zarrow
