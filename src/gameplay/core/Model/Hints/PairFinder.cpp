/*
 * Collects the candidate pairs of both axes into one reused list, then hands them to the visitor
 * from the front until one is accepted. The list is shared by all searches, so a visitor must not
 * start another search: that would clear the pairs still waiting.
 */
#include "gameplay/core/Model/Hints/PairFinder.h"

#include "platform/core/ResetRegistry.h"

#include "foundation/LinkedList.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/Match/MatchManager.h"
#include "platform/core/RuntimeRandom.h"

namespace zarrow {

namespace {

struct Pair {
    BoardTile* tile = nullptr;
    BoardTile* compare = nullptr;
    bool horizontal = false;
};

void collect(LinkedList<Pair>& pairs, const Bounds& window, bool rows) {
    platform::RuntimeRandom& random = platform::RuntimeRandom::i();
    auto offer = [&](BoardTile* tile, int32_t x, int32_t y) {
        BoardTile* compare = MatchManager::getBoundedValidTile(x, y, window);
        if (!compare || compare->piece()->color() != tile->piece()->color()) return;
        // Adding at either end mixes the order without a separate shuffle. The axis collected
        // second therefore surrounds the first, and its front half is visited before any pair of
        // the first axis.
        if (random.random() > 0.5) {
            pairs.addDataLast(Pair{tile, compare, rows});
        } else {
            pairs.addDataFirst(Pair{tile, compare, rows});
        }
    };
    if (rows) {
        // The maximum is exclusive. The last start, maxX - 2, still has a neighbour at maxX - 1;
        // its second offer falls on maxX and is left to the bounded lookup.
        for (int32_t x = window.minX(); x <= window.maxX() - 2; ++x)
            for (int32_t y = window.minY(); y < window.maxY(); ++y)
                if (BoardTile* tile = MatchManager::getBoundedValidTile(x, y, window)) {
                    offer(tile, x + 1, y);
                    offer(tile, x + 2, y);
                }
    } else {
        for (int32_t y = window.minY(); y <= window.maxY() - 2; ++y)
            for (int32_t x = window.minX(); x < window.maxX(); ++x)
                if (BoardTile* tile = MatchManager::getBoundedValidTile(x, y, window)) {
                    offer(tile, x, y + 1);
                    offer(tile, x, y + 2);
                }
    }
}

// One list for every search: its pool keeps later searches from allocating. A new run starts with it empty.
LinkedList<Pair>& pairList() {
    static LinkedList<Pair> pairs;
    return pairs;
}
const bool registered = platform::ResetRegistry::add("Pair finder list", [] { pairList().clear(); });

} // namespace

// With minY 0 and maxY 9 the window covers rows 0 to 8; the result runs from 1 to 8, exclusive,
// and so covers rows 1 to 7.
Bounds PairFinder::hintWindow() {
    Bounds window = GameBoard::current().getProcessingBounds().clone();
    window.setMinY(window.minY() + 1);
    window.setMaxY(window.maxY() - 1);
    return window;
}

bool PairFinder::visitPairs(const Visitor& visitor) {
    LinkedList<Pair>& pairs = pairList();
    pairs.clear();
    const bool rowsFirst = platform::RuntimeRandom::i().random() > 0.5;
    collect(pairs, hintWindow(), rowsFirst);
    collect(pairs, hintWindow(), !rowsFirst);
    while (pairs.count() > 0) {
        // Copied out of the list, so the pair stays usable after its node is gone.
        const Pair pair = pairs.removeFirst();
        if (visitor(*pair.tile, *pair.compare, pair.horizontal)) {
            pairs.clear();
            return true;
        }
    }
    return false;
}

} // namespace zarrow
