/*
 * Resolves placer names to placers once, at construction, and afterwards only runs them in order.
 * The pointers are not owned, so a state must not be used after the registry's placers are gone.
 */
#include "gameplay/core/View/Board/Tiles/VisualTileState.h"

#include "gameplay/core/View/Board/Tiles/PlacerFlyweight.h"
#include "platform/display/DisplayObject.h"

#include <stdexcept>

namespace zarrow {

namespace {
TilePlacer* placer(const std::string& type) {
    PlacerFlyweight* registry = PlacerFlyweight::current();
    if (!registry) throw std::logic_error("Tile views need the level's tile manager");
    return &registry->getPlacer(type);
}
} // namespace

VisualTileState::VisualTileState(const std::string& staticPlacer, const std::vector<std::string>& placers)
    : m_staticPlacer(placer(staticPlacer)) {
    for (const std::string& type : placers) m_placers.push_back(placer(type));
}

std::shared_ptr<platform::DisplayObject> VisualTileState::initialTiles(const TileVO& tile, Images& statics) {
    m_staticPlacer->placeTile(tile, statics);
    // Takes the last image of the whole list, so the list should come in empty; otherwise an older
    // image could pass for the hot spot.
    return statics.empty() ? nullptr : statics.back();
}

VisualTileAssets VisualTileState::renewAssets(const TileVO& tile, const Images& current) {
    VisualTileAssets assets;
    assets.oldAssets = current;
    for (TilePlacer* p : m_placers) p->placeTile(tile, assets.newAssets);
    // Keeps the current images from catching touches meant for the hot spot.
    for (const auto& image : assets.newAssets) image->setTouchable(false);
    return assets;
}

} // namespace zarrow
