/*
 * Turns a cell into a placed image, leaving the picture itself to the getTile of each kind of
 * placer.
 */
#include "gameplay/core/View/Board/Tiles/TilePlacer.h"

#include "gameplay/core/View/Board/Tiles/BoardTilesManager.h"
#include "gameplay/core/util/TileVO.h"
#include "platform/display/Container.h"

#include <stdexcept>

namespace zarrow {

void TilePlacer::placeTile(const TileVO& tile, Images& out) {
    std::shared_ptr<platform::DisplayObject> image = getTile(tile);
    if (!image) return;
    image->setPosition(BoardTilesManager::getPixelX(tile.xPosition()), BoardTilesManager::getPixelY(tile.yPosition()));
    // The list gets the image even without a layer, so the caller can still track it.
    out.push_back(image);
    if (m_layer) m_layer->addChild(image);
}

// Throws instead of being pure virtual, so a subclass that replaces placeTile need not supply it.
std::shared_ptr<platform::DisplayObject> TilePlacer::getTile(const TileVO&) {
    throw std::logic_error("[object TilePlacer] must override method getTile()");
}

} // namespace zarrow
