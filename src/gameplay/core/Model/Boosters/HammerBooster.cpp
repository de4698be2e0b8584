/*
 * Breaks whatever lies on one cell by matching that cell alone, over and over, until nothing there
 * is left to strike. A tap is checked first, then the strike is recorded, then the rounds append
 * their own records to the same command list. Tile-match events stay off until the method ends.
 */
#include "gameplay/core/Model/Boosters/HammerBooster.h"

#include "gameplay/core/Model/Boosters/TileMatchEventsOff.h"
#include "gameplay/core/Model/Commands/ExecuteHammerCommand.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/ModelInputError.h"
#include "gameplay/core/Model/States/Tiles/BoardTileState.h"

#include <array>
#include <string_view>

namespace zarrow {

namespace {
// Goal cells, pipes, brooms and holes: the hammer leaves them alone.
bool neverHammered(const std::string& name) {
    // The count is part of the type: a longer list does not compile until it is raised.
    static constexpr std::array<std::string_view, 14> names = {
        "background", "prize",     "prizeFlooded", "broomForward", "broomBackward", "broomUp",  "broomDown",
        "potion",     "potionFlooded", "treasure", "treasureFlooded", "sourcePipe", "sourcePipeFlooded", "pipe"};
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

bool needsProcessing(const BoardTile& tile) {
    const std::string& name = tile.state()->name();
    if (neverHammered(name)) return false;
    // An open cell counts only while a piece lies on it, so a bare one ends the loop.
    if (name == "empty" || name == "magic") return tile.piece() != nullptr;
    return true;
}
} // namespace

std::string HammerBooster::tapRefusal(const GameBoard& board, int32_t x, int32_t y) {
    std::string refusal = board.cellRefusal(x, y);
    // The tile is read only when cellRefusal found nothing, since a refused cell may have no tile.
    if (refusal.empty() && board.tile(x, y)->kind() == TileStateKind::Background) {
        refusal = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is a hole in the board";
    }
    return refusal;
}

void HammerBooster::execute(int32_t x, int32_t y, ModelCommandList& commands) {
    GameBoard& board = GameBoard::current();
    if (std::string refusal = tapRefusal(board, x, y); !refusal.empty()) {
        throw ModelInputError("hammer: " + refusal);
    }
    TileMatchEventsOff off;
    appendCommand<ExecuteHammerCommand>(commands, x, y);
    BoardTile* tile = board.tile(x, y);
    while (needsProcessing(*tile)) {
        // Progress is judged by identity: a round counts if the state object or the piece object
        // is a different one afterwards.
        const BoardTileState* before = tile->state();
        const BoardPiece* piece = tile->piece();
        tile->matchAlone(commands);
        // A piece that does not take the match (a locked one) would otherwise be struck forever.
        if (tile->state() == before && tile->piece() == piece) break;
    }
}

} // namespace zarrow
