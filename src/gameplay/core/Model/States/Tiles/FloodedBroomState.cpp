/*
 * Sweeps a line of cells when a flooded broom is matched. The broom first turns its own cell magic
 * and appends one BroomMatchCommand, then matches the cells ahead one by one, adding each pass to
 * that same command.
 */
#include "gameplay/core/Model/States/Tiles/FloodedBroomState.h"

#include "gameplay/core/Model/Commands/BroomMatchCommand.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/States/Pieces/SwipeMatchPowerupState.h"
#include "gameplay/core/util/JewelType.h"

namespace zarrow {

namespace {

// Cells the sweep passes over (it still counts their step).
bool leftAlone(const BoardTileState& state) {
    switch (state.kind()) {
    case TileStateKind::Background:
    case TileStateKind::Empty:
    case TileStateKind::Magic:
    case TileStateKind::Prize:
    case TileStateKind::FloodedPrize:
    case TileStateKind::Broom:
    case TileStateKind::FloodedBroom:
    case TileStateKind::Potion:
    case TileStateKind::FloodedPotion:
    case TileStateKind::TreasureChest:
    case TileStateKind::FloodedTreasureChest:
    case TileStateKind::SourcePipe:
    case TileStateKind::FloodedSourcePipe:
    case TileStateKind::Pipe: return true;
    default: return false;
    }
}

} // namespace

GridPoint FloodedBroomState::directionOf(const TileType& type) {
    // Compares addresses, not names, so a copy of a broom type would give (0, 0).
    if (&type == &TileType::BROOM_FORWARD) return {1, 0};
    if (&type == &TileType::BROOM_DOWN) return {0, 1};
    if (&type == &TileType::BROOM_BACKWARD) return {-1, 0};
    if (&type == &TileType::BROOM_UP) return {0, -1};
    return {0, 0};
}

const TileType* FloodedBroomState::broomType(const std::string& name) {
    for (const TileType* t : {&TileType::BROOM_FORWARD, &TileType::BROOM_DOWN, &TileType::BROOM_BACKWARD, &TileType::BROOM_UP})
        if (t->name() == name) return t;
    return nullptr;
}

bool FloodedBroomState::onMatch(TileList, ModelCommandList& commands) {
    BoardTile& own = *owner();
    const GridPoint dir = directionOf(tileType());
    // The direction is read before this switch; afterwards only locals are used, not this state's
    // fields.
    switchOwnerTo(std::make_shared<MagicState>());
    // The reference is used while matchAlone appends further commands, so it must stay valid as
    // the list grows.
    BroomMatchCommand& record = appendCommand<BroomMatchCommand>(commands, own.getVO(), dir);
    record.addSwipedTile(own.id(), -1, 0);

    GameBoard& board = GameBoard::current();
    board.getProcessingBounds();
    if (dir.x == 0 && dir.y == 0) return true;
    for (int32_t step = 1; step <= REACH; ++step) {
        // From (2, 5) with direction (0, -1) the steps visit (2, 4), (2, 3) and so on, to (2, -4)
        // at most; the first null tile ends the sweep.
        BoardTile* cell = board.tileAt(own.x() + dir.x * step, own.y() + dir.y * step);
        if (!cell) break;
        if (leftAlone(*cell->state())) continue;
        BoardPiece* piece = cell->piece();
        // Read once before the passes, since a match may take the piece away.
        const int32_t pieceId = piece ? piece->id() : -1;
        if (piece && piece->type() == &JewelType::LINE_BOMB)
            static_cast<SwipeMatchPowerupState*>(piece->state())->baseSwipePosition(step);
        // Each pass strips one layer; a pass that leaves the cell as it was would never end the loop.
        while (!leftAlone(*cell->state())) {
            const BoardTileState* before = cell->state();
            cell->matchAlone(commands);
            // A granite-caged bubble that sheds one layer per pass is added four times with the
            // same step: on becoming a caged bubble, a bubble, rock and an open cell.
            record.addSwipedTile(cell->id(), pieceId, step);
            if (cell->state() == before) break;
        }
    }
    return true;
}

} // namespace zarrow
