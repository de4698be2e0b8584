/*
 * Hands a rectangle's local corners and its 24-bit colour to the render context.
 */
#include "platform/display/Quad.h"

#include "platform/display/RenderContext.h"

namespace zarrow::platform {

Quad::Quad(double width, double height, uint32_t rgb) : m_width(width), m_height(height), m_color(rgb & 0xffffff) {}

void Quad::render(RenderContext& context) const {
    // Corners go row by row, not around the outline.
    Point pos[4] = {{0, 0}, {m_width, 0}, {0, m_height}, {m_width, m_height}};
    context.drawColorQuad(pos, m_color);
}

} // namespace zarrow::platform
