/*
 * Keeps a textured quad's corners, texture coordinates and tint, and hands them to the render
 * context. Corner positions follow the texture until setVertexPosition() marks them custom; from
 * then on texture changes leave them alone and the bounds come from the corners, until
 * readjustSize() clears the mark. Setters call changed() after storing a new value so that the
 * display is drawn again.
 */
#include "platform/display/Image.h"

#include "platform/display/RenderContext.h"

#include <stdexcept>

namespace zarrow::platform {

namespace {
void checkCorner(int32_t corner) {
    if (corner < 0 || corner > 3) throw std::out_of_range("an image corner is 0 to 3");
}
} // namespace

Image::Image(std::shared_ptr<Texture> texture) : m_texture(std::move(texture)) {
    if (!m_texture) throw std::invalid_argument("an image needs a texture");
    resetGeometry(true, true);
}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    if (!texture) throw std::invalid_argument("an image needs a texture");
    if (texture == m_texture) return;
    m_texture = std::move(texture);
    // Texture coordinates stay as they are across a texture change, custom or not.
    resetGeometry(!m_customPositions, false);
    changed();
}

void Image::setColor(uint32_t rgb) {
    // Masked before the comparison, so a value differing only in its top byte counts as no change.
    rgb &= 0xffffff;
    if (rgb == m_color) return;
    m_color = rgb;
    changed();
}

void Image::setSmoothing(bool on) {
    if (on == m_smoothing) return;
    m_smoothing = on;
    changed();
}

void Image::resetGeometry(bool positions, bool coordinates) {
    if (positions) {
        double l = 0, t = 0;
        if (const auto& f = m_texture->frame()) {
            // The frame's offset is negated to place the quad: a frame x of -5 with a native width
            // of 20 puts the corners at 5 and 25.
            l = -f->x;
            t = -f->y;
        }
        double w = m_texture->nativeWidth(), h = m_texture->nativeHeight();
        m_pos[0] = {l, t};
        m_pos[1] = {l + w, t};
        m_pos[2] = {l, t + h};
        m_pos[3] = {l + w, t + h};
    }
    if (coordinates) {
        m_uv[0] = {0, 0};
        m_uv[1] = {1, 0};
        m_uv[2] = {0, 1};
        m_uv[3] = {1, 1};
    }
}

void Image::readjustSize() {
    // Cleared so that later textures set the corner positions again.
    m_customPositions = false;
    resetGeometry(true, true);
    changed();
}

Point Image::texCoords(int32_t corner) const {
    checkCorner(corner);
    return m_uv[corner];
}

void Image::setTexCoords(int32_t corner, double u, double v) {
    checkCorner(corner);
    m_uv[corner] = {u, v};
    changed();
}

Point Image::vertexPosition(int32_t corner) const {
    checkCorner(corner);
    return m_pos[corner];
}

void Image::setVertexPosition(int32_t corner, double x, double y) {
    checkCorner(corner);
    m_pos[corner] = {x, y};
    m_customPositions = true;
    changed();
}

Rectangle Image::localBounds() const {
    // Uses the texture's width and height from the origin, not the quad's corners, which are built
    // from the native size and shifted by the frame.
    if (!m_customPositions) return {0, 0, m_texture->width(), m_texture->height()};
    return Rectangle::bounding(m_pos);
}

void Image::render(RenderContext& context) const {
    context.drawTexturedQuad(*m_texture, m_pos, m_uv, m_color, m_smoothing);
}

} // namespace zarrow::platform
