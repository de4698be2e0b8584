#pragma once

#include "ui/Map/Layer.h"

#include <memory>
#include <vector>

namespace zarrow::platform {
class Image;
class Texture;
} // namespace zarrow::platform

namespace zarrow {

// The map picture: nine tiles of 1024 pixels, each one pixel larger so that neighbours overlap, in a container
// that moves and scales with the map.
class BaseLayer : public Layer {
public:
    static inline const std::string NAME = "worldMap";
    static constexpr double TILE_SIZE = 1024;

    // Throws MapContentError when a tile is missing or is no picture.
    explicit BaseLayer(Map* map);

    const std::shared_ptr<platform::Container>& container() const { return m_container; }
    void drag(const platform::Point& position) override;
    void zoomIn(int32_t x, int32_t y) override;
    void zoomOut() override;
    double positionX() const override;
    double positionY() const override;
    // The zoomed-out fit over `time` seconds (0: at once).
    void fit(double time);
    void disposeTextures();

private:
    std::shared_ptr<platform::Container> m_container;
    std::vector<std::shared_ptr<platform::Image>> m_tiles;
    std::vector<std::shared_ptr<platform::Texture>> m_textures;
};

} // namespace zarrow
