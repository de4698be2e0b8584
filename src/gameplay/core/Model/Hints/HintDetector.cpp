/*
 * Finds, for two same-coloured pieces in one row or column, a third piece that a single step would
 * bring into line with them. detectHint turns the pair's spacing into gates, the empty places in
 * the line that the third piece would enter, and tryGate searches around each gate. The command
 * list is borrowed, so it must outlive the detector.
 */
#include "gameplay/core/Model/Hints/HintDetector.h"

#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/Commands/HintCommand.h"
#include "gameplay/core/Model/Hints/PairFinder.h"
#include "gameplay/core/Model/Match/MatchManager.h"
#include "gameplay/core/Model/States/Tiles/BoardTileState.h"

namespace zarrow {

namespace {

// A valid cell of the hint window whose piece is not caged: it can be moved, and moved into.
BoardTile* movable(int32_t x, int32_t y, const Bounds& window) {
    BoardTile* tile = MatchManager::getBoundedValidTile(x, y, window);
    if (!tile) return nullptr;
    const TileStateKind kind = tile->state()->kind();
    if (kind == TileStateKind::Cage || kind == TileStateKind::CagedBubble || kind == TileStateKind::GraniteCagedBubble)
        return nullptr;
    return tile;
}

} // namespace

HintDetector::HintDetector(ModelCommandList& commands) : m_commands(&commands), m_window(PairFinder::hintWindow()) {}

bool HintDetector::detectHint(BoardTile& tile, BoardTile& compare, bool horizontal) {
    // PairFinder puts compare one or two cells after tile, so the gap is 1 or 2. Pieces at x 3 and
    // 4 can be extended at 2 or 5; pieces at 3 and 5 leave only the gate 4 between them.
    const int32_t gap = horizontal ? compare.x() - tile.x() : compare.y() - tile.y();
    if (gap == 1) return tryGate(tile, -1, horizontal) || tryGate(compare, 1, horizontal);
    return tryGate(tile, 1, horizontal);
}

bool HintDetector::tryGate(BoardTile& p, int32_t d, bool horizontal) {
    const Bounds& window = m_window;
    const int32_t ax = horizontal ? d : 0;
    const int32_t ay = horizontal ? 0 : d;
    const int32_t cx = horizontal ? 0 : 1;
    const int32_t cy = horizontal ? 1 : 0;
    const JewelColor* color = p.piece()->color();
    BoardTile* gate = movable(p.x() + ax, p.y() + ay, window);
    if (!gate) return false;
    auto accept = [&](BoardTile* c) {
        if (!c || c->piece()->color() != color) return false;
        appendCommand<HintCommand>(*m_commands, *c->piece());
        return true;
    };
    if (accept(movable(gate->x() + cx, gate->y() + cy, window))) return true;
    if (accept(movable(gate->x() - cx, gate->y() - cy, window))) return true;
    // A piece straight beyond the gate helps only if p already has a partner behind it: with 3 and
    // 4 matching and the gate at 5, the piece at 6 can step in.
    const BoardTile* behind = movable(p.x() - ax, p.y() - ay, window);
    if (behind && behind->piece()->color() == color) return accept(movable(p.x() + 2 * ax, p.y() + 2 * ay, window));
    return false;
}

} // namespace zarrow
