/*
 * Searches the board for one possible move and falls back to a reshuffle when there is none. The
 * detector writes into the same list that is returned, so the search result and the output are one
 * object.
 */
#include "gameplay/core/Model/Hints/HintManager.h"

#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/Hints/HintDetector.h"
#include "gameplay/core/Model/Hints/PairFinder.h"
#include "gameplay/core/Model/Hints/ReshufleHelper.h"

namespace zarrow {

ModelCommandList HintManager::findHint(bool show) {
    ModelCommandList commands;
    HintDetector detector(commands);
    PairFinder::visitPairs(
        [&detector](BoardTile& tile, BoardTile& compare, bool horizontal) { return detector.detectHint(tile, compare, horizontal); });
    // Read before the list is cleared; afterwards a hidden hint would look like a board without
    // moves and start a reshuffle.
    bool noMove = commands.empty();
    if (!show) commands.clear();
    // The camera is the board's window source, so its rectangle is the processing window.
    GameBoard& board = GameBoard::current();
    if (board.hasMorePipesThanPieces(board.getProcessingBounds())) noMove = false;
    if (noMove) ReshufleHelper::reshufle(commands);
    return commands;
}

} // namespace zarrow
