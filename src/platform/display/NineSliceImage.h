#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

#include <memory>

namespace zarrow::platform {

// A texture cut in nine by an inner rectangle (in the texture's pixels): the corners keep their size, the edges
// stretch along one axis and the centre along both. Setting width or height resizes it rather than scaling; a size
// below the two corners together shrinks the corners in proportion. The grid applies to the texture's stored pixels
// (a trim frame is not used).
class NineSliceImage : public DisplayObject {
public:
    NineSliceImage(std::shared_ptr<Texture> texture, const Rectangle& grid);

    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    const Rectangle& grid() const { return m_grid; }
    uint32_t color() const { return m_color; }
    void setColor(uint32_t rgb) {
        rgb &= 0xffffff;
        if (rgb == m_color) return;
        m_color = rgb;
        changed();
    }
    bool smoothing() const { return m_smoothing; }
    void setSmoothing(bool on) {
        if (on == m_smoothing) return;
        m_smoothing = on;
        changed();
    }

    void setWidth(double w) override;
    void setHeight(double h) override;

    void render(RenderContext& context) const override;

protected:
    Rectangle localBounds() const override { return {0, 0, m_width, m_height}; }

private:
    std::shared_ptr<Texture> m_texture;
    Rectangle m_grid;
    double m_width;
    double m_height;
    uint32_t m_color = 0xffffff;
    bool m_smoothing = true;
};

} // namespace zarrow::platform
