/*
 * Collects a same-coloured group by recursion from a start tile, which must hold a piece, and
 * passes each tile on with its count of matching neighbours.
 */
#include "gameplay/core/Model/Match/GroupGenerator.h"

#include "foundation/Time.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/Match/MatchGroup.h"
#include "gameplay/core/Model/Match/MatchManager.h"

#include <array>

namespace zarrow {

void GroupGenerator::generateGroup(BoardTile& start, MatchGroup& group) {
    grow(GameBoard::current(), Time::i().frameCount(), start, group);
}

void GroupGenerator::grow(GameBoard& board, int32_t frame, BoardTile& tile, MatchGroup& group) {
    static constexpr std::array<GridPoint, 4> NEIGHBOURS{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
    // Marked before the recursion; otherwise two neighbours would call each other without end.
    tile.mark();
    const JewelColor* color = tile.piece()->color();
    int neighbours = 0;
    for (const GridPoint& d : NEIGHBOURS) {
        BoardTile* next = MatchManager::getValidTile(board, frame, tile.x() + d.x, tile.y() + d.y);
        if (!next || next->piece()->color() != color) continue;
        // Counted even if already marked: in a row of three the middle gets 2, the ends 1.
        ++neighbours;
        if (!next->marked()) grow(board, frame, *next, group);
    }
    group.add(&tile, neighbours);
}

} // namespace zarrow
