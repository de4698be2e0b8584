#pragma once

#include "platform/display/DisplayObject.h"

namespace zarrow::platform {

// A rectangle of plain colour from (0, 0) to (width, height) at scale 1. Transparent quads still take touches.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, uint32_t rgb = 0xffffff);

    uint32_t color() const { return m_color; }
    void setColor(uint32_t rgb) {
        rgb &= 0xffffff;
        if (rgb == m_color) return;
        m_color = rgb;
        changed();
    }

    void render(RenderContext& context) const override;

protected:
    Rectangle localBounds() const override { return {0, 0, m_width, m_height}; }

private:
    double m_width;
    double m_height;
    uint32_t m_color;
};

} // namespace zarrow::platform
