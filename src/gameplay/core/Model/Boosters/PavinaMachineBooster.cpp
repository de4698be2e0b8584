/*
 * Clears one colour from the processing window in a single pass, column by column. Each normal
 * piece of that colour is noted in the machine record, scored as a match of one, and then matched
 * on its own tile. Tile-match events are off for the whole pass.
 */
#include "gameplay/core/Model/Boosters/PavinaMachineBooster.h"

#include "gameplay/core/Model/Boosters/TileMatchEventsOff.h"
#include "gameplay/core/Model/Commands/ExecuteMachineCommand.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/Model/States/Pieces/PieceState.h"
#include "gameplay/core/util/JewelColor.h"
#include "gameplay/core/util/JewelType.h"

namespace zarrow {

namespace {
bool isNormal(const BoardPiece* piece) { return piece && piece->type() == &JewelType::NORMAL; }
} // namespace

void PavinaMachineBooster::execute(const JewelColor& color, ModelCommandList& commands) {
    TileMatchEventsOff off;
    GameBoard& board = GameBoard::current();
    const Bounds window = board.getProcessingBounds();
    // The record is filled while later matches append to the same list, so this reference has to
    // stay valid as the list grows.
    ExecuteMachineCommand& record = appendCommand<ExecuteMachineCommand>(commands);
    ScoreManager& score = ModelManager::current().scoreManager();
    // Both maximums are scanned too; cells off the board are skipped.
    for (int32_t x = window.minX(); x <= window.maxX(); ++x)
        for (int32_t y = window.minY(); y <= window.maxY(); ++y) {
            BoardTile* tile = board.tileAt(x, y);
            if (!tile || tile->kind() == TileStateKind::GraniteCagedBubble) continue;
            BoardPiece* piece = tile->piece();
            if (!isNormal(piece) || !color.equals(piece->color())) continue;
            record.addMatchedTileID(tile->id());
            record.addAffetedPieceID(piece->id());
            BoardTile* const one[] = {tile};
            piece->state()->setDisplayScore(true);
            score.onMatch(1);
            // Scoring comes before the match, while the piece is still on its tile.
            piece->state()->calculateMatchScore(TileList(one, 1), commands, true);
            // Checked again after scoring: only a piece still on this tile and still normal is
            // marked blown.
            if (tile->piece() == piece && isNormal(piece)) piece->setBlown(true);
            tile->match(TileList(one, 1), commands);
        }
}

} // namespace zarrow
