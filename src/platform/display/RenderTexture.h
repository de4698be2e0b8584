#pragma once

#include "platform/display/Matrix.h"
#include "platform/display/RenderList.h"
#include "platform/display/Texture.h"

#include <functional>
#include <memory>

namespace zarrow::platform {

class DisplayObject;

// A texture that display objects are drawn into (on the CPU, so every renderer shows the same content). A
// persistent texture keeps what was drawn; one that is not starts empty at every draw or bundled pass.
class RenderTexture : public Texture {
public:
    static std::shared_ptr<RenderTexture> create(int32_t width, int32_t height, bool persistent = true);

    bool persistent() const { return m_persistent; }
    // Draws the object at its position, scale, rotation and alpha (its place in its parent), then through the
    // optional matrix and with the extra alpha.
    void draw(const DisplayObject& object, const Matrix* matrix = nullptr, double alpha = 1.0);
    // Runs the drawing function, whose draw() calls make one pass.
    void drawBundled(const std::function<void()>& drawing);
    // Straight 0xAARRGGBB; transparent by default.
    void clear(uint32_t argb = 0);

private:
    RenderTexture(std::unique_ptr<Bitmap> bitmap, bool persistent);
    void flush();

    bool m_persistent;
    bool m_bundling = false;
    RenderList m_pending;
};

} // namespace zarrow::platform
