#include "gameplay/core/Model/Boosters/HammerBooster.h"

#include "gameplay/core/Model/Boosters/TileMatchEventsOff.h"
#include "gameplay/core/Model/Commands/ExecuteHammerCommand.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/States/Tiles/BoardTileState.h"

#include <array>
#include <string_view>

namespace zarrow {

namespace {
// Goal cells, pipes, brooms and holes: the hammer leaves them alone.
bool neverHammered(const std::string& name) {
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
    if (name == "empty" || name == "magic") return tile.piece() != nullptr;
    return true;
}
} // namespace

void HammerBooster::execute(int32_t x, int32_t y, ModelCommandList& commands) {
    TileMatchEventsOff off;
    appendCommand<ExecuteHammerCommand>(commands, x, y);
    GameBoard& board = GameBoard::current();
    BoardTile* tile = board.tileAt(x, y);
    if (!tile) return;
    while (needsProcessing(*tile)) {
        const BoardTileState* before = tile->state();
        const BoardPiece* piece = tile->piece();
        tile->matchAlone(commands);
        // A piece that does not take the match (a locked one) would otherwise be struck forever.
        if (tile->state() == before && tile->piece() == piece) break;
    }
}

} // namespace zarrow
