/*
 * Passes the piece, the machine's display object and its assets to the base ray, which does the
 * work.
 */
#include "gameplay/core/View/Board/Decorations/MachineRayDecoration.h"

#include "gameplay/core/View/Board/Decorations/MachineDecorationAssets.h"

namespace zarrow {

MachineRayDecoration::MachineRayDecoration(const Piece& piece, const platform::DisplayObject& machine, MachineDecorationAssets& assets)
    : BoosterRayDecoration(piece, machine, assets) {}

} // namespace zarrow
