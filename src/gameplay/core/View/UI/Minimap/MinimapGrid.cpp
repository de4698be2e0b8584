/*
 * Translates the board into the few states the level map can draw. One pass over the board, row by
 * row, fills the cells and gathers the bounds, the prize corner and the potion points along the
 * way. Those gathered values only widen, move towards the top left or grow in number; updating a
 * single cell later does not take back what it added before. Without a running level the grid
 * stays empty and its bounds stay inverted, which the view takes as nothing to draw.
 */
#include "gameplay/core/View/UI/Minimap/MinimapGrid.h"

#include "gameplay/core/Controller/ControllerManager.h"
#include "gameplay/core/Controller/PipesController.h"
#include "gameplay/core/Model/BoardTile.h"
#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/Model/ModelManager.h"
#include "gameplay/core/View/UI/Minimap/MinimapTileState.h"

#include <algorithm>

namespace zarrow {

MinimapGrid::MinimapGrid() {
    ModelManager* model = GameResolver::modelOrNull();
    if (!model) return;
    ControllerManager* c = ControllerManager::currentOrNull();
    build(model->board(), c ? &c->pipesController() : nullptr);
}

MinimapGrid::MinimapGrid(const GameBoard& board, const PipesController* pipes) { build(board, pipes); }

void MinimapGrid::build(const GameBoard& board, const PipesController* pipes) {
    m_board = &board;
    m_pipes = pipes;
    m_rows = board.boardHeight();
    m_columns = board.boardWidth();
    // Cells must have their full size before the loop, since updateCell writes by index without a
    // range check.
    m_cells.assign(static_cast<size_t>(m_rows), std::vector<int32_t>(static_cast<size_t>(m_columns), MinimapTileState::BACKGROUND));
    for (int32_t row = 0; row < m_rows; ++row)
        for (int32_t column = 0; column < m_columns; ++column) updateCell(row, column);
}

void MinimapGrid::updateCell(int32_t row, int32_t column) {
    const BoardTile* tile = m_board ? m_board->tileAt(column, row) : nullptr;
    int32_t& cell = m_cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
    const TileStateKind kind = tile ? tile->kind() : TileStateKind::Background;
    // Background returns before the bounds are touched, so empty margins of the board do not
    // enlarge the map.
    if (kind == TileStateKind::Background) {
        cell = MinimapTileState::BACKGROUND;
        return;
    }
    // The minimum is taken for x and y separately, giving the top-left corner of all prize cells:
    // (5,3) and (4,4) give (4,3). The prize cell itself falls to the default below and is stored
    // as ground; the marker is drawn from m_goal.
    if (kind == TileStateKind::Prize) m_goal = {std::min(m_goal.x, column), std::min(m_goal.y, row)};
    switch (kind) {
    case TileStateKind::Magic:
    case TileStateKind::FloodedPrize:
    case TileStateKind::FloodedPotion:
    case TileStateKind::FloodedTreasureChest:
    case TileStateKind::FloodedSourcePipe:
    case TileStateKind::FloodedBroom:
        cell = MinimapTileState::MAGIC;
        break;
    case TileStateKind::Pipe:
        // Without a pipes controller each pipe counts as dry and shows as ground.
        cell = m_pipes && m_pipes->isFlooded(row, column) ? MinimapTileState::MAGIC : MinimapTileState::GROUND;
        break;
    case TileStateKind::Potion:
        cell = MinimapTileState::POTION;
        insertPotion(row, column);
        break;
    default:
        cell = MinimapTileState::GROUND;
    }
    m_bounds.minX = std::min(m_bounds.minX, column);
    m_bounds.maxX = std::max(m_bounds.maxX, column);
    m_bounds.minY = std::min(m_bounds.minY, row);
    m_bounds.maxY = std::max(m_bounds.maxY, row);
}

// Cells of one 2 x 2 block come together in one point, its top-left cell, which the row-by-row visit meets first;
// blocks that touch stay apart.
void MinimapGrid::insertPotion(int32_t row, int32_t column) {
    // A point at (4,2) covers columns 4 to 5 and rows 2 to 3, so (5,3) adds nothing while (6,2)
    // starts a new point. Visiting a potion cell again adds nothing either.
    for (const Cell& p : m_potions)
        if (column >= p.x && column <= p.x + 1 && row >= p.y && row <= p.y + 1) return;
    m_potions.push_back({column, row});
}

} // namespace zarrow
