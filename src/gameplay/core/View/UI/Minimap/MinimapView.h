#pragma once

#include <cstdint>
#include <memory>

namespace zarrow::platform {
class Container;
class Image;
class RenderTexture;
} // namespace zarrow::platform

namespace zarrow {

class MinimapAssets;
class MinimapGrid;

// The level map's picture: every shown cell drawn once into one render texture with a tile's margin around it,
// fitted into the holder in steps of 1/8.
class MinimapView {
public:
    static inline int32_t TILE_SIZE = 16;
    static constexpr int32_t MAX_SIDE = 1024;

    MinimapView(platform::Container& container, const MinimapGrid& grid, const MinimapAssets& assets);
    ~MinimapView();

    const std::shared_ptr<platform::Image>& display() const { return m_image; }
    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }
    // Before fitting.
    int32_t textureWidth() const { return m_textureWidth; }
    int32_t textureHeight() const { return m_textureHeight; }
    double scale() const { return m_scale; }
    platform::Container& container() const { return m_container; }

    // The largest scale, from 1 (2 with 8-pixel tiles) down in steps of 1/8, at which size fits the room.
    static double fit(double size, double room, bool smallTiles);

private:
    platform::Container& m_container;
    int32_t m_rows = 0, m_columns = 0;
    int32_t m_width = 0, m_height = 0;
    int32_t m_textureWidth = 0, m_textureHeight = 0;
    std::shared_ptr<platform::RenderTexture> m_texture;
    std::shared_ptr<platform::Image> m_image;
    double m_scale = 1;
};

} // namespace zarrow
