#pragma once

#include "gameplay/core/View/Board/Tiles/TilePlacer.h"

#include <memory>
#include <vector>

namespace zarrow::platform {
class MovieClip;
class Texture;
} // namespace zarrow::platform

namespace zarrow {

// Sparkles: per cell a container of clips, each replayed at a random place near the cell's centre at random times,
// until the container has left the placer's layer.
class ParticlesTilePlacer : public TilePlacer {
public:
    static constexpr double SPREAD = 22;
    static constexpr double PAUSE = 6;

    // Throws std::runtime_error for an empty frame list.
    ParticlesTilePlacer(platform::Container* layer, std::vector<std::shared_ptr<platform::Texture>> textures, double fps,
                        int32_t count);

protected:
    std::shared_ptr<platform::DisplayObject> getTile(const TileVO& tile) override;

private:
    std::vector<std::shared_ptr<platform::Texture>> m_textures;
    double m_fps;
    int32_t m_count;
};

} // namespace zarrow
