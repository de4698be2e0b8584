#pragma once

#include "gameplay/core/View/Board/Decorations/BoosterRayDecoration.h"

namespace zarrow {

class BookBoosterDecorationAssets;

// A ray of the colour bomb's book.
class BookBoosterRayDecoration : public BoosterRayDecoration {
public:
    BookBoosterRayDecoration(const Piece& piece, const platform::DisplayObject& machine, BookBoosterDecorationAssets& assets);
};

} // namespace zarrow
