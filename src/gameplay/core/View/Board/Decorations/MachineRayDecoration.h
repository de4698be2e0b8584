#pragma once

#include "gameplay/core/View/Board/Decorations/BoosterRayDecoration.h"

namespace zarrow {

class MachineDecorationAssets;

// A ray of the colour machine.
class MachineRayDecoration : public BoosterRayDecoration {
public:
    MachineRayDecoration(const Piece& piece, const platform::DisplayObject& machine, MachineDecorationAssets& assets);
};

} // namespace zarrow
