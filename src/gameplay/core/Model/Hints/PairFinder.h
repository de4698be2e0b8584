#pragma once

#include "gameplay/core/util/Bounds.h"

#include <functional>

namespace zarrow {

class BoardTile;

// Lists pairs of same-coloured pieces one or two cells apart along a row or a column of the hint window (the
// processing window without its top and bottom rows), in a random order of the runtime's unseeded generator.
class PairFinder {
public:
    using Visitor = std::function<bool(BoardTile& tile, BoardTile& compare, bool horizontal)>;

    // Offers the pairs one by one until the visitor answers true; true when it did.
    static bool visitPairs(const Visitor& visitor);
    static Bounds hintWindow();
};

} // namespace zarrow
