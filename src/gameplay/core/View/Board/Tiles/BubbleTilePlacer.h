#pragma once

#include "gameplay/core/View/Board/Tiles/TilePlacer.h"

#include <memory>
#include <vector>

namespace zarrow::platform {
class Texture;
}

namespace zarrow {

class BubbleTileIdleAnimation;

// A pulsing bubble per cell (the first texture of its list); pulses every bubble it made that is still on a layer.
class BubbleTilePlacer : public TilePlacer {
public:
    // Throws std::runtime_error for an empty texture list.
    BubbleTilePlacer(platform::Container* layer, std::vector<std::shared_ptr<platform::Texture>> textures);
    void update() override;
    size_t bubbles() const { return m_bubbles.size(); }

protected:
    std::shared_ptr<platform::DisplayObject> getTile(const TileVO& tile) override;

private:
    std::vector<std::shared_ptr<platform::Texture>> m_textures;
    std::vector<std::weak_ptr<BubbleTileIdleAnimation>> m_bubbles;
};

} // namespace zarrow
