#pragma once

#include "gameplay/core/View/Board/Tiles/TilePlacer.h"

#include <memory>
#include <vector>

namespace zarrow::platform {
class Texture;
}

namespace zarrow {

// A looping clip per cell on the animation scheduler, starting at a random frame when asked.
class AnimatedTilePlacer : public TilePlacer {
public:
    // Throws std::runtime_error for an empty frame list.
    AnimatedTilePlacer(platform::Container* layer, std::vector<std::shared_ptr<platform::Texture>> textures, double fps,
                       bool random = false);

protected:
    std::shared_ptr<platform::DisplayObject> getTile(const TileVO& tile) override;

private:
    std::vector<std::shared_ptr<platform::Texture>> m_textures;
    double m_fps;
    bool m_random;
};

} // namespace zarrow
