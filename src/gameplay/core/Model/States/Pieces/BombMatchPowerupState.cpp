/*
 * Sets off the area bomb: the bomb leaves the board first, then each neighbour within reach is
 * recorded, marked blown and matched alone, and the score comes last.
 */
#include "gameplay/core/Model/States/Pieces/BombMatchPowerupState.h"

#include "gameplay/core/Model/Commands/BombMatchPowerupCommand.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/States/Pieces/BlastReach.h"

#include <array>

namespace zarrow {

void BombMatchPowerupState::onMatch(TileList tiles, ModelCommandList& commands) {
    BoardPiece& bomb = *piece();
    removeOwner();
    BombMatchPowerupCommand& record = appendCommand<BombMatchPowerupCommand>(commands, bomb);
    BoardTile& centre = *bomb.currentTile();
    GameBoard& board = GameBoard::current();
    board.getProcessingBounds();
    TileMatchEventsOff eventsOff;

    static constexpr std::array<GridPoint, 8> NEIGHBOURS{
        {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
    std::array<BoardTile*, 9> blasted{};
    size_t count = 0;
    blasted[count++] = &centre;
    for (const GridPoint& d : NEIGHBOURS) {
        BoardTile* cell = board.tileAt(centre.x() + d.x, centre.y() + d.y);
        if (!cell || !withinBlastReach(*cell, tiles)) continue;
        // Read before the cell is matched, since the match may take the piece away; a cell without
        // one is recorded as -1.
        BoardPiece* hit = cell->piece();
        record.addBlownTile(cell->id(), hit ? hit->id() : -1);
        if (hit) hit->setBlown(true);
        blasted[count++] = cell;
        cell->matchAlone(commands);
    }
    setDisplayScore(true);
    // The bomb's own cell counts too: with three neighbours reached, the score manager gets 25
    // points and a count of 4.
    calculateMatchScore(TileList(blasted.data(), count), commands, true);
}

} // namespace zarrow
