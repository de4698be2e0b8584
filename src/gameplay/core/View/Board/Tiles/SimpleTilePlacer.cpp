/*
 * Makes a centred image per cell, with all images of a placer sharing the one texture it looked up
 * at construction.
 */
#include "gameplay/core/View/Board/Tiles/SimpleTilePlacer.h"

#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"

#include <stdexcept>

namespace zarrow {

SimpleTilePlacer::SimpleTilePlacer(platform::Container* layer, const platform::TextureAtlas& atlas,
                                   const std::string& texture)
    : TilePlacer(layer), m_texture(atlas.getTexture(texture)) {
    // getTile dereferences the texture unchecked, so a null one must not get past construction.
    if (!m_texture) throw std::runtime_error("The tile texture " + texture + " is missing from its atlas");
}

std::shared_ptr<platform::DisplayObject> SimpleTilePlacer::getTile(const TileVO&) {
    auto image = std::make_shared<platform::Image>(m_texture);
    // Drawn unscaled on whole pixels: nearest sampling shows the same and costs less.
    image->setSmoothing(false);
    // Half the texture's size puts the origin in its middle: a 64 by 64 texture gets the pivot
    // (32, 32).
    image->setPivotX(m_texture->width() / 2);
    image->setPivotY(m_texture->height() / 2);
    return image;
}

} // namespace zarrow
