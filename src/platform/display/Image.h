#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

#include <memory>

namespace zarrow::platform {

// A texture drawn on a quad. The four corners are 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right; their
// positions and texture coordinates (0..1 over the texture) follow the texture until the program sets them.
class Image : public DisplayObject {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return m_texture; }
    // A new texture brings its own size and coordinates unless the program has set corner positions.
    void setTexture(std::shared_ptr<Texture> texture);

    // 0xRRGGBB multiplied with the texture; white leaves it as it is.
    uint32_t color() const { return m_color; }
    void setColor(uint32_t rgb);
    // Bilinear sampling when on (the default), nearest texel when off.
    bool smoothing() const { return m_smoothing; }
    void setSmoothing(bool on);

    Point texCoords(int32_t corner) const;
    void setTexCoords(int32_t corner, double u, double v);
    Point vertexPosition(int32_t corner) const;
    void setVertexPosition(int32_t corner, double x, double y);
    // Back to the texture's own size and coordinates.
    void readjustSize();

    void render(RenderContext& context) const override;

protected:
    Rectangle localBounds() const override;

private:
    void resetGeometry(bool positions, bool coordinates);

    std::shared_ptr<Texture> m_texture;
    Point m_pos[4];
    Point m_uv[4];
    uint32_t m_color = 0xffffff;
    bool m_smoothing = true;
    bool m_customPositions = false;
};

} // namespace zarrow::platform
