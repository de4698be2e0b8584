#include "gameplay/core/Model/States/Pieces/PavinaMatchState.h"

#include "gameplay/core/Model/Commands/PavinaMatchCommand.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/ModelEventHub.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/ScoreManager.h"
#include "gameplay/core/Model/States/Tiles/BoardTileState.h"
#include "gameplay/core/Model/TileMatchEvent.h"

#include <array>

namespace zarrow {

void PavinaMatchState::onMatch(TileList tiles, ModelCommandList& commands) {
    BoardPiece& bomb = *piece();
    removeOwner();
    PavinaMatchCommand& record = appendCommand<PavinaMatchCommand>(commands, bomb);
    ModelEventHub& hub = ModelEventHub::current();
    hub.turnOffEventFiring(TileMatchEvent::NAME);
    // Set off through its own tile alone (a broom's sweep), the bomb has no partner to take a colour from: it clears
    // nothing and leaves the event off for the sweep that switched it off.
    const BoardPiece* partner = tiles.size() >= 2 ? tiles[0]->piece() : nullptr;
    if (!partner || !partner->color()) return;
    const JewelColor* color = partner->color();

    GameBoard& board = GameBoard::current();
    ScoreManager& score = ModelManager::current().scoreManager();
    const Bounds window = board.getProcessingBounds();
    // Both ends of the window are scanned here.
    for (int32_t x = window.minX(); x <= window.maxX(); ++x)
        for (int32_t y = window.minY(); y <= window.maxY(); ++y) {
            BoardTile* cell = board.tileAt(x, y);
            if (!cell || cell->state()->kind() == TileStateKind::GraniteCagedBubble) continue;
            BoardPiece* taken = cell->piece();
            if (!taken || taken->color() != color || taken->type() != &JewelType::NORMAL) continue;
            record.addAffetedPieceID(taken->id());
            record.addMatchedTileID(cell->id());
            PieceState& state = *taken->state();
            state.setDisplayScore(true);
            score.onMatch(1);
            const std::array<BoardTile*, 2> twice{cell, cell};
            state.calculateMatchScore(TileList(twice.data(), twice.size()), commands, true);
            taken->setBlown(true);
            cell->matchAlone(commands);
        }
    tiles[1]->matchAlone(commands);
    hub.turnOnEventFiring(TileMatchEvent::NAME);
}

} // namespace zarrow
