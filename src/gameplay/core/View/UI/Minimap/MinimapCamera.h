#pragma once

#include <cstdint>
#include <memory>

namespace zarrow::platform {
class Image;
class Texture;
} // namespace zarrow::platform

namespace zarrow {

class MinimapGrid;
class MinimapView;

// The frame on the level map around the part of the board that the camera shows, kept inside the holder.
class MinimapCamera {
public:
    static constexpr int32_t GLOW_BUFFER = 4;

    MinimapCamera(const MinimapGrid& grid, const MinimapView& view);
    ~MinimapCamera();

    void draw();
    const std::shared_ptr<platform::Image>& display() const { return m_image; }
    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }
    double x() const { return m_x; }
    double y() const { return m_y; }
    void disposeContents();

private:
    const MinimapGrid& m_grid;
    const MinimapView& m_view;
    int32_t m_width = 0, m_height = 0;
    double m_x = 0, m_y = 0;
    std::shared_ptr<platform::Texture> m_texture;
    std::shared_ptr<platform::Image> m_image;
};

} // namespace zarrow
