/*
 * Passes a background cell to the static placer and turns off touch for just the images that this
 * call appended to the shared list.
 */
#include "gameplay/core/View/Board/Tiles/BackgroundTileState.h"

#include "platform/display/DisplayObject.h"

namespace zarrow {

std::shared_ptr<platform::DisplayObject> BackgroundTileState::initialTiles(const TileVO& tile, Images& statics) {
    const size_t before = statics.size();
    m_staticPlacer->placeTile(tile, statics);
    for (size_t i = before; i < statics.size(); ++i) statics[i]->setTouchable(false);
    return nullptr;
}

} // namespace zarrow
