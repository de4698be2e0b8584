#pragma once

#include "gameplay/core/View/Board/Decorations/BoosterDecorationAssets.h"

namespace zarrow {

// The colour machine's layout and atlas ("MachinePowerupSym", "MachinePowerupAtlas"); its clip is a container with
// an upper and a lower part.
class MachineDecorationAssets : public BoosterDecorationAssets {
public:
    static inline const std::string SYM = "MachinePowerupSym";
    static inline const std::string ATLAS = "MachinePowerupAtlas";

    MachineDecorationAssets() : BoosterDecorationAssets(SYM, ATLAS) {}
    static void QueueAssets(platform::LoaderQueue& q) { queue(q, "bubbleMachine", SYM, ATLAS); }
};

} // namespace zarrow
