#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/WindowRenderer.h"

#include <vector>

struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;

namespace zarrow::platform {

// Draws a window's frames on the CPU, as the software renderer does, into a picture of its own, and copies what it
// drew to the window's surface. Textures are sampled where they lie, so their pixels are held once. Only the boxes
// round what changed since the last frame are drawn and copied again.
class SurfaceRenderer : public WindowRenderer {
public:
    // Throws std::runtime_error when the window has no surface to draw on.
    explicit SurfaceRenderer(SDL_Window* window);
    ~SurfaceRenderer() override;

    void render(const RenderList& list) override;
    void present() override;
    Bitmap readPixels() const override;
    void releaseTextures() override { invalidate(); }
    bool premultiplied() const override { return true; }
    const Bitmap& frame() const { return m_frame; }
    // Copies a box of a frame, made opaque over black, into a surface in the surface's pixel format; the box must
    // lie inside both.
    static void copyToSurface(const Bitmap& frame, SDL_Surface* surface, const PixelBox& box);

private:

    SDL_Window* m_window;
    Bitmap m_frame;
    // Drawn, not yet on the window.
    std::vector<PixelBox> m_unshown;
    std::vector<SDL_Rect> m_rects;
    // The surface last copied to: another one (after a resize) gets the whole frame.
    const SDL_Surface* m_surface = nullptr;
    int32_t m_surfaceWidth = 0, m_surfaceHeight = 0;
};

} // namespace zarrow::platform
