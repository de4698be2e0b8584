/*
 * Builds the grid of tile views, finds them by id or cell, and steps them before the shared
 * placers. m_tilesByPosition owns the views and m_tilesByID only points into it, so an entry there
 * must not outlive its tile. Until placeTiles has run, and again after dispose, the grid is empty.
 */
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"

#include "gameplay/core/Model/GameBoard.h"
#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"
#include "gameplay/core/View/GameView.h"
#include "gameplay/core/util/TileVO.h"

#include <algorithm>

namespace zarrow {

BoardTilesManager::BoardTilesManager() = default;
BoardTilesManager::~BoardTilesManager() = default;

BoardTilesManager* BoardTilesManager::current() {
    GameView* view = GameView::current();
    return view ? view->tilesManager() : nullptr;
}

void BoardTilesManager::placeTiles(const std::vector<const TileVO*>& tiles) {
    if (GameBoard* board = GameBoard::currentOrNull()) {
        m_width = board->boardWidth();
        m_height = board->boardHeight();
    } else {
        // Without a board model the furthest tile sets the size: a tile at x 6 makes the width at
        // least 7.
        for (const TileVO* t : tiles) {
            m_width = std::max(m_width, t->xPosition() + 1);
            m_height = std::max(m_height, t->yPosition() + 1);
        }
    }
    m_tilesByPosition.clear();
    m_tilesByID.clear();
    m_tilesByPosition.resize(static_cast<size_t>(m_width) * static_cast<size_t>(m_height));
    for (const TileVO* t : tiles) {
        // Tiles off the grid are filed nowhere, so their ids are not found either.
        if (t->xPosition() < 0 || t->yPosition() < 0 || t->xPosition() >= m_width || t->yPosition() >= m_height) continue;
        auto tile = std::make_unique<VisualBoardTile>(*t, t->state() == "magic");
        m_tilesByID[t->tileID()] = tile.get();
        // One tile per cell: a second would free the first, whose id entry would still point at
        // it.
        m_tilesByPosition[index(t->xPosition(), t->yPosition())] = std::move(tile);
    }
}

VisualBoardTile* BoardTilesManager::getTileByID(int32_t id) const {
    auto found = m_tilesByID.find(id);
    return found == m_tilesByID.end() ? nullptr : found->second;
}

VisualBoardTile* BoardTilesManager::getTileByPosition(int32_t x, int32_t y) const {
    // Both axes need checking before the index is formed: at height 9, (0, 9) would give 9, the
    // slot of (1, 0).
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return nullptr;
    return m_tilesByPosition[index(x, y)].get();
}

void BoardTilesManager::update(double dt) {
    for (int32_t x = 0; x < m_width; ++x)
        for (int32_t y = 0; y < m_height; ++y)
            if (VisualBoardTile* tile = m_tilesByPosition[index(x, y)].get()) tile->update(dt);
    m_placerFlyWeight.update();
}

void BoardTilesManager::dispose() {
    m_tilesByID.clear();
    for (auto& tile : m_tilesByPosition) {
        if (tile) tile->dispose();
        tile.reset();
    }
    m_tilesByPosition.clear();
    // With a zero size, lookups by cell return null before touching the emptied vector.
    m_width = m_height = 0;
    m_placerFlyWeight.dispose();
}

} // namespace zarrow
