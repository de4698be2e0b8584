/*
 * Turns a broom cell into its flooded state and then matches it alone, with tile-match events off.
 */
#include "gameplay/core/Model/BroomExecuter.h"

#include "gameplay/core/Model/Boosters/TileMatchEventsOff.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/States/Tiles/FloodedBroomState.h"

namespace zarrow {

void BroomExecuter::executeBroom(int32_t x, int32_t y, const std::string& direction, ModelCommandList& commands) {
    const TileType* type = FloodedBroomState::broomType(direction);
    BoardTile* tile = GameBoard::current().tileAt(x, y);
    if (!type || !tile) return;
    TileMatchEventsOff off;
    // The switch comes first so that the match acts on the flooded state.
    tile->switchToState(std::make_shared<FloodedBroomState>(*type));
    tile->matchAlone(commands);
}

} // namespace zarrow
