#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/FrameDamage.h"
#include "platform/display/PixelBox.h"
#include "platform/display/Renderer.h"

namespace zarrow::platform {

// Draws a window's frames. A picture kept between frames is drawn again only in the boxes round what changed.
class WindowRenderer : public Renderer {
public:
    // `damageMargin`: how far past the pixels a quad covers the renderer may paint (FrameDamage).
    explicit WindowRenderer(int32_t damageMargin = 0) : m_damage(damageMargin) {}
    // Shows what the last renders drew (nothing when they found the picture unchanged).
    virtual void present() = 0;
    // The picture last drawn (before present), opaque.
    virtual Bitmap readPixels() const = 0;
    // Forgets whatever it holds of the textures (after the device lost them); the next frame is drawn whole.
    virtual void releaseTextures() = 0;
    // Whether colours reach the picture with premultiplied alpha.
    virtual bool premultiplied() const = 0;
    // The next frame is drawn whole (the picture was lost or is to be trusted no longer).
    void invalidate() { m_damage.invalidate(); }
    // The boxes the last render drew again, in target pixels: the whole target for a full frame, none when nothing
    // changed.
    const FrameBoxes& lastDrawn() const { return m_damage.last(); }

protected:
    // Counts the frame and gives the boxes of it to draw: the parts that changed where `partial`, else the whole.
    const FrameBoxes& damaged(const RenderList& list, bool partial) {
        count(list);
        return m_damage.next(list, partial);
    }

private:
    FrameDamage m_damage;
};

} // namespace zarrow::platform
