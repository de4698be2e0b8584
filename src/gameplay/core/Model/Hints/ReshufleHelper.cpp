/*
 * Swaps normal pieces at random until PairFinder and HintDetector find a move, then records where
 * every piece of the window ended up. Each attempt first scans the window and builds a random
 * order, then swaps neighbours in that order. The attempts change the board directly; the single
 * record at the end carries only the final positions. The list and the node vector are shared
 * between attempts and must be cleared together, because the vector points into the list.
 */
#include "gameplay/core/Model/Hints/ReshufleHelper.h"

#include "platform/core/ResetRegistry.h"

#include "foundation/LinkedList.h"
#include "gameplay/core/Model/Commands/HintCommand.h"
#include "gameplay/core/Model/Commands/ReshufleCommand.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/Hints/HintDetector.h"
#include "gameplay/core/Model/Hints/PairFinder.h"
#include "gameplay/core/util/JewelColor.h"
#include "gameplay/core/util/JewelType.h"
#include "gameplay/core/util/Random.h"
#include "gameplay/core/Model/PooledAllocator.h"

#include <vector>

namespace zarrow {

namespace {

enum class Scan { Shuffled, BombFound };

// One set of buffers for every attempt: attempts never nest. A new run starts with them empty.
struct ShuffleBuffers {
    LinkedList<BoardTile*> order;
    std::vector<LinkedListNode<BoardTile*>*> nodes;
};
ShuffleBuffers& shuffleBuffers() {
    static ShuffleBuffers buffers;
    return buffers;
}
const bool registered = platform::ResetRegistry::add("Shuffle buffers", [] {
    shuffleBuffers().order.clear();
    shuffleBuffers().nodes.clear();
});

// One attempt: the candidates in a random order, then swapped in pairs from the front.
Scan shuffleOnce(GameBoard& board, const Bounds& window, ModelCommandList& commands) {
    LinkedList<BoardTile*>& order = shuffleBuffers().order;
    std::vector<LinkedListNode<BoardTile*>*>& nodes = shuffleBuffers().nodes;
    order.clear();
    nodes.clear();
    for (int32_t x = window.minX(); x < window.maxX(); ++x)
        for (int32_t y = window.minY(); y < window.maxY(); ++y) {
            BoardTile* tile = board.tileAt(x, y);
            if (!tile || !tile->piece()) continue;
            BoardPiece& piece = *tile->piece();
            const JewelType* type = piece.type();
            // The scan finishes before any swap, so an attempt that meets a bomb leaves before it
            // has moved a piece.
            if (type == &JewelType::BOMB || type == &JewelType::LINE_BOMB) return Scan::BombFound;
            if (type == &JewelType::PAVINA_BOMB) {
                appendCommand<HintCommand>(commands, piece);
                return Scan::BombFound;
            }
            if (type != &JewelType::NORMAL || piece.color() == &JewelColor::PET) continue;
            if (nodes.empty()) {
                nodes.push_back(order.addDataFirst(tile));
                continue;
            }
            // Each new tile goes beside an evenly chosen earlier one. The vector gives direct
            // access by index, which the list lacks; the index stays in range as long as the
            // random value is below 1, for example 0.99 of 5 nodes gives 4.
            auto* at = nodes[static_cast<size_t>(Random::random() * static_cast<double>(nodes.size()))];
            nodes.push_back(Random::random() > 0.5 ? order.addDataBefore(tile, at) : order.addDataAfter(tile, at));
        }
    while (order.count() > 0) {
        BoardTile* first = order.removeFirst();
        // With an odd number of candidates the last one stays put: five tiles make two swaps and
        // leave one.
        if (order.count() == 0) break;
        BoardTile* second = order.removeFirst();
        // Both pieces are fetched before either moves, since the first move may change what the
        // tiles hold.
        BoardPiece* a = first->piece();
        BoardPiece* b = second->piece();
        a->moveToTile(*second);
        b->moveToTile(*first);
    }
    return Scan::Shuffled;
}

} // namespace

void ReshufleHelper::reshufle(ModelCommandList& commands) {
    if (WAITING_FOR_MATCH) return;
    GameBoard& board = GameBoard::current();
    const Bounds window = board.getProcessingBounds();
    bool found = false;
    for (int32_t attempt = 0; attempt < MAX_ATTEMPTS && !found; ++attempt) {
        if (shuffleOnce(board, window, commands) == Scan::BombFound) return;
        // The trial search writes its HintCommand here, so that a successful check does not add a
        // hint to the caller's records.
        ModelCommandList scratch;
        HintDetector detector(scratch);
        found = PairFinder::visitPairs([&detector](BoardTile& tile, BoardTile& compare, bool horizontal) {
            return detector.detectHint(tile, compare, horizontal);
        });
    }
    // Covers every piece in the window, moved or not, and is sent even when all attempts failed,
    // because the board has been rearranged by then.
    auto record = makePooled<ReshufleCommand>();
    for (int32_t x = window.minX(); x < window.maxX(); ++x)
        for (int32_t y = window.minY(); y < window.maxY(); ++y)
            if (BoardTile* tile = board.tileAt(x, y); tile && tile->piece())
                record->movePiece(tile->piece()->id(), {x, y});
    commands.push_back(std::move(record));
    if (!found) WAITING_FOR_MATCH = true;
}

} // namespace zarrow

namespace {
// Set while a level waits for a match.
const bool resetRegistered = zarrow::platform::ResetRegistry::add(
    "Reshuffle wait",
    [] {
        zarrow::ReshufleHelper::WAITING_FOR_MATCH = false;
    });
} // namespace
