/*
 * Sets off the line bomb: it leaves the board, then four arms run outward from its cell, each
 * reached cell being recorded with a step number and matched alone. The score is added once, after
 * the last arm.
 */
#include "gameplay/core/Model/States/Pieces/SwipeMatchPowerupState.h"

#include "gameplay/core/Model/Commands/SwipeMatchPowerupCommand.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/States/Pieces/BlastReach.h"

#include <array>

namespace zarrow {

void SwipeMatchPowerupState::onMatch(TileList tiles, ModelCommandList& commands) {
    BoardPiece& bomb = *piece();
    removeOwner();
    SwipeMatchPowerupCommand& record = appendCommand<SwipeMatchPowerupCommand>(commands, bomb);
    TileMatchEventsOff eventsOff;
    BoardTile& own = *bomb.currentTile();
    GameBoard& board = GameBoard::current();

    static constexpr std::array<GridPoint, 4> DIRECTIONS{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    // Four arms of five cells give at most 20 entries, so count cannot run past the end.
    std::array<BoardTile*, 4 * SWEEP_LENGTH> swept{};
    size_t count = 0;
    for (const GridPoint& d : DIRECTIONS) {
        int32_t step = m_startStep;
        record.addSwipedTile(own.id(), bomb.id(), step);
        board.getProcessingBounds();
        for (int32_t k = 1; k <= SWEEP_LENGTH; ++k) {
            BoardTile* cell = board.tileAt(own.x() + d.x * k, own.y() + d.y * k);
            if (!cell) break;
            // Counted before the reach test, so a spared cell still uses up a number: from start
            // step 0 with a pet in the second cell, the arm records steps 1, 3, 4 and 5.
            ++step;
            if (!withinBlastReach(*cell, tiles)) continue;
            BoardPiece* hit = cell->piece();
            record.addSwipedTile(cell->id(), hit ? hit->id() : -1, step);
            // Only normal pieces count towards the score; other reached cells, empty ones
            // included, are still matched below.
            if (hit && hit->type() == &JewelType::NORMAL) {
                swept[count++] = cell;
                hit->setBlown(true);
            }
            cell->matchAlone(commands);
        }
    }
    setDisplayScore(true);
    calculateMatchScore(TileList(swept.data(), count), commands, true);
}

} // namespace zarrow
