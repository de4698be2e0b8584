/*
 * Hands its arguments straight to the base ray, which chooses emitter and lightning and runs the
 * effect unchanged.
 */
#include "gameplay/core/View/Board/Decorations/BookBoosterRayDecoration.h"

#include "gameplay/core/View/Board/Decorations/BookBoosterDecorationAssets.h"

namespace zarrow {

BookBoosterRayDecoration::BookBoosterRayDecoration(const Piece& piece, const platform::DisplayObject& machine, BookBoosterDecorationAssets& assets)
    : BoosterRayDecoration(piece, machine, assets) {}

} // namespace zarrow
