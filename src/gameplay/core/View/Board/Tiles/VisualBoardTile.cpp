#include "gameplay/core/View/Board/Tiles/VisualBoardTile.h"

#include "gameplay/core/View/Board/Layers.h"
#include "gameplay/core/View/Board/Tiles/ReplaceAssetsAnimation.h"
#include "gameplay/core/View/Board/Tiles/TileInput.h"
#include "gameplay/core/View/Board/Tiles/VisualTileState.h"
#include "gameplay/core/View/Board/Tiles/VisualTileStateFactory.h"
#include "platform/display/Container.h"

#include <algorithm>

namespace zarrow {

VisualBoardTile::VisualBoardTile(const TileVO& tile, bool flooded) {
    setTileVO(tile);
    m_state->setFlooded(flooded);
    m_tileArea = m_state->initialTiles(m_tile, m_staticTiles);
    if (m_tileArea) m_input = std::make_unique<TileInput>(m_tile, m_tileArea);
    // Static images never change: their layers are drawn as static batches.
    if (Layers* layers = Layers::current()) {
        layers->background().flatten();
        layers->rockTiles().flatten();
    }
    renewTileAssets();
    setVisible(false);
}

VisualBoardTile::~VisualBoardTile() = default;

void VisualBoardTile::setTileVO(const TileVO& tile) {
    // The new state is made before anything changes, so an unknown name leaves the tile as it was.
    std::unique_ptr<VisualTileState> state = VisualTileStateFactory::getState(tile.state(), *this);
    m_tile = tile;
    m_state = std::move(state);
}

VisualTileAssets VisualBoardTile::renewTileAssets() {
    VisualTileAssets assets = m_state->renewAssets(m_tile, m_currentTiles);
    m_currentTiles = assets.newAssets;
    return assets;
}

void VisualBoardTile::renewAssetTilesInstantly() {
    VisualTileAssets assets = renewTileAssets();
    for (const auto& old : assets.oldAssets)
        if (std::find(assets.newAssets.begin(), assets.newAssets.end(), old) == assets.newAssets.end())
            old->removeFromParent(true);
}

void VisualBoardTile::resetTile() {
    // Every state whose art includes the open-cell border: the mode cells (chests and pipes too) draw it alike.
    static const std::string bordered[] = {"empty", "magic", "prize", "potion", "treasure", "sourcePipe", "pipe"};
    if (std::find(std::begin(bordered), std::end(bordered), m_tile.state()) != std::end(bordered))
        addAnimation(std::make_unique<ReplaceAssetsAnimation>(*this, 0.025));
}

void VisualBoardTile::addAnimation(std::unique_ptr<TileAnimation> animation) { m_animations.push_back(std::move(animation)); }

void VisualBoardTile::addConcurrentAnimation(std::unique_ptr<TileAnimation> animation) {
    m_concurrentAnimations.push_back(std::move(animation));
}

void VisualBoardTile::update(double dt) {
    // By index: a step may add to either list; a concurrent animation added now first runs next frame.
    const size_t concurrent = m_concurrentAnimations.size();
    size_t seen = 0;
    for (size_t i = 0; i < m_concurrentAnimations.size() && seen < concurrent; ++seen) {
        if (!m_concurrentAnimations[i]->update(dt))
            m_concurrentAnimations.erase(m_concurrentAnimations.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    if (!m_animations.empty() && !m_animations.front()->update(dt)) m_animations.erase(m_animations.begin());
}

void VisualBoardTile::setVisible(bool visible) {
    for (const auto& image : m_currentTiles)
        if (image->visible() != visible) image->setVisible(visible);
}

bool VisualBoardTile::flooded() const { return m_state && m_state->flooded(); }

void VisualBoardTile::setFlooded(bool flooded) {
    if (m_state) m_state->setFlooded(flooded);
}

void VisualBoardTile::dispose() {
    m_state.reset();
    if (m_input) m_input->dispose();
}

} // namespace zarrow
