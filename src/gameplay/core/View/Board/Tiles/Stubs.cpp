// Placeholder bodies of the tile views until they are built.
#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/View/Board/Tiles/PlacerFlyweight.h"
#include "gameplay/core/View/Board/Tiles/TileInput.h"
#include "gameplay/core/View/Board/Tiles/TilePlacer.h"
#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"
#include "gameplay/core/View/Board/Tiles/VisualTileState.h"
#include "gameplay/core/View/GameView.h"

#include <stdexcept>

namespace zarrow {

void TileInput::init(int32_t bufferMobile, int32_t bufferWeb) {
    BUFFER_IOS = bufferMobile;
    BUFFER_WEB = bufferWeb;
}
TileInput::TileInput(const TileVO&, std::shared_ptr<platform::DisplayObject>) {}
TileInput::~TileInput() = default;
void TileInput::dispose() {}

PlacerFlyweight::PlacerFlyweight() = default;
PlacerFlyweight::~PlacerFlyweight() = default;
PlacerFlyweight* PlacerFlyweight::current() {
    BoardTilesManager* tiles = BoardTilesManager::current();
    return tiles ? &tiles->placerFlyWeight() : nullptr;
}
// This body throws for every type and leaves the registry empty.
TilePlacer& PlacerFlyweight::getPlacer(const std::string& type) {
    throw std::invalid_argument("Unexpected TilePlacer type: " + type);
}
void PlacerFlyweight::update() {}
void PlacerFlyweight::dispose() { m_placers.clear(); }

VisualBoardTile::VisualBoardTile(const TileVO& tile, bool) : m_tile(tile) {}
VisualBoardTile::~VisualBoardTile() = default;
void VisualBoardTile::setTileVO(const TileVO& tile) { m_tile = tile; }
// With both lists empty, a ReplaceAssetsAnimation on this tile fades nothing and only uses up its
// duration.
VisualTileAssets VisualBoardTile::renewTileAssets() { return {}; }
void VisualBoardTile::renewAssetTilesInstantly() {}
void VisualBoardTile::resetTile() {}
void VisualBoardTile::addAnimation(std::unique_ptr<TileAnimation> animation) {
    m_animations.push_back(std::move(animation));
}
// These run beside the queue and do not wait for it or for each other.
void VisualBoardTile::addConcurrentAnimation(std::unique_ptr<TileAnimation> animation) {
    m_concurrentAnimations.push_back(std::move(animation));
}
void VisualBoardTile::update(double dt) {
    // Erasing moves the next animation into slot i, so the index advances only when nothing was
    // erased; otherwise one would miss its update.
    for (size_t i = 0; i < m_concurrentAnimations.size();) {
        if (!m_concurrentAnimations[i]->update(dt))
            m_concurrentAnimations.erase(m_concurrentAnimations.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    // Only the front of the queue runs, and its successor starts with the next update. A reset
    // followed by a replacement therefore takes at least two updates.
    if (!m_animations.empty() && !m_animations.front()->update(dt)) m_animations.erase(m_animations.begin());
}
void VisualBoardTile::setVisible(bool) {}
bool VisualBoardTile::flooded() const { return false; }
void VisualBoardTile::setFlooded(bool) {}
void VisualBoardTile::dispose() {}

BoardTilesManager::BoardTilesManager() = default;
BoardTilesManager::~BoardTilesManager() = default;
// Null when no game view is current, which callers have to check.
BoardTilesManager* BoardTilesManager::current() {
    GameView* view = GameView::current();
    return view ? view->tilesManager() : nullptr;
}
// Works in two passes because a cell's index depends on the final height, which is known only
// after all tiles have been measured.
void BoardTilesManager::placeTiles(const std::vector<const TileVO*>& tiles) {
    for (const TileVO* t : tiles) {
        m_width = std::max(m_width, t->xPosition() + 1);
        m_height = std::max(m_height, t->yPosition() + 1);
    }
    m_tilesByPosition.resize(static_cast<size_t>(m_width) * m_height);
    for (const TileVO* t : tiles) {
        auto tile = std::make_unique<VisualBoardTile>(*t, t->state() == "magic");
        // The ID map borrows the pointer while the position list owns the tile; moving the
        // unique_ptr does not change the tile's address.
        m_tilesByID[t->tileID()] = tile.get();
        // Cells are stored column by column: with a height of 9, the cell (2, 3) has index 2 * 9 +
        // 3 = 21. Positions without a tile stay null.
        m_tilesByPosition[static_cast<size_t>(t->xPosition()) * m_height + t->yPosition()] = std::move(tile);
    }
}
VisualBoardTile* BoardTilesManager::getTileByID(int32_t id) const {
    auto found = m_tilesByID.find(id);
    return found == m_tilesByID.end() ? nullptr : found->second;
}
VisualBoardTile* BoardTilesManager::getTileByPosition(int32_t x, int32_t y) const {
    // The y check is needed even where the index would fit: with a height of 9, (2, 9) would give
    // 27, which is the cell (3, 0).
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return nullptr;
    return m_tilesByPosition[static_cast<size_t>(x) * m_height + y].get();
}
void BoardTilesManager::update(double dt) {
    for (auto& tile : m_tilesByPosition)
        if (tile) tile->update(dt);
    // Placers are updated after all the tiles, once per call.
    m_placerFlyWeight.update();
}
void BoardTilesManager::dispose() {
    // The borrowed pointers go first, before the tiles they point to are destroyed.
    m_tilesByID.clear();
    for (auto& tile : m_tilesByPosition)
        if (tile) tile->dispose();
    m_tilesByPosition.clear();
    m_placerFlyWeight.dispose();
}

} // namespace zarrow
