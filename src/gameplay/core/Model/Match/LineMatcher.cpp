/*
 * Looks for a straight run in the group by walking outward from each unmarked tile, along rows
 * first and along columns only when no row is long enough. Each direction begins its own mark
 * process, and the marks keep a run from being collected again from another of its cells.
 */
#include "gameplay/core/Model/Match/LineMatcher.h"

#include "foundation/Time.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/Match/MatchGroup.h"
#include "gameplay/core/Model/Match/MatchManager.h"

#include <algorithm>

namespace zarrow {

bool LineMatcher::getMatchPieces(MatchGroup& group, std::vector<BoardTile*>& result) {
    return findLine(group, true, result) || findLine(group, false, result);
}

bool LineMatcher::findLine(MatchGroup& group, bool horizontal, std::vector<BoardTile*>& result) {
    GameBoard& board = GameBoard::current();
    const int32_t frame = Time::i().frameCount();
    board.adviceNewMarkProcess();
    for (BoardTile* tile : group.allTiles()) {
        // A marked tile was already collected in a run that proved too short, so starting from it
        // could not give a longer one.
        if (tile->marked()) continue;
        result.clear();
        collect(board, frame, *tile, horizontal, result);
        if (static_cast<int32_t>(result.size()) < m_lineLength) continue;
        // Collecting goes outward from the start cell: from x = 4 in a run over 2 to 6 it gives 4,
        // 3, 2, 5, 6. Sorting must come before the cut, so that a length of 3 keeps 2, 3, 4.
        std::sort(result.begin(), result.end(), [horizontal](const BoardTile* a, const BoardTile* b) {
            return horizontal ? a->x() < b->x() : a->y() < b->y();
        });
        result.resize(static_cast<size_t>(m_lineLength));
        return true;
    }
    result.clear();
    return false;
}

void LineMatcher::collect(GameBoard& board, int32_t frame, BoardTile& tile, bool horizontal,
                          std::vector<BoardTile*>& line) {
    tile.mark();
    line.push_back(&tile);
    const JewelColor* color = tile.piece()->color();
    // The run of unmarked valid cells of the colour, first towards the start of the line, then towards its end.
    for (int32_t side : {-1, 1}) {
        const int32_t dx = horizontal ? side : 0;
        const int32_t dy = horizontal ? 0 : side;
        for (int32_t x = tile.x() + dx, y = tile.y() + dy;; x += dx, y += dy) {
            BoardTile* next = MatchManager::getValidTile(board, frame, x, y);
            if (!next || next->marked() || next->piece()->color() != color) break;
            next->mark();
            line.push_back(next);
        }
    }
}

} // namespace zarrow
