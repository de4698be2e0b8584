#pragma once

#include "gameplay/core/View/Board/Tiles/TilePlacer.h"

#include <memory>
#include <string>

namespace zarrow::platform {
class Texture;
class TextureAtlas;
} // namespace zarrow::platform

namespace zarrow {

// One image of a texture per cell; the texture is looked up once, when the placer is made.
class SimpleTilePlacer : public TilePlacer {
public:
    // Throws std::runtime_error naming the atlas and texture when the atlas lacks it.
    SimpleTilePlacer(platform::Container* layer, const platform::TextureAtlas& atlas, const std::string& texture);

protected:
    std::shared_ptr<platform::DisplayObject> getTile(const TileVO& tile) override;

private:
    std::shared_ptr<platform::Texture> m_texture;
};

} // namespace zarrow
