#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Matrix.h"
#include "platform/display/PixelBox.h"
#include "platform/display/Renderer.h"

#include <string>
#include <vector>

namespace zarrow::platform {

class DisplayObject;

// Draws frames into a picture on the CPU, for screenshots and picture tests.
class SoftwareRenderer : public Renderer {
public:
    SoftwareRenderer() = default;
    // Each frame is drawn at the list's size; the picture is kept until the next frame.
    void render(const RenderList& list) override;
    const Bitmap& picture() const { return m_picture; }
    void writePng(const std::string& path) const;

    // Clears a box of a picture at the list's size (the whole picture without one) to the list's colour and draws
    // the list's part inside it: the same pixels there as a whole frame.
    static void drawFrame(Bitmap& picture, const RenderList& list, const PixelBox* box = nullptr);
    // The same in each of several boxes.
    static void drawFrame(Bitmap& picture, const RenderList& list, const std::vector<PixelBox>& boxes);

    // Draws a tree (the object with its own transform) into a picture of the given size.
    static Bitmap renderTree(const DisplayObject& object, int32_t width, int32_t height,
                             uint32_t clearArgb = 0xff000000);
    // Draws a tree over what a picture holds, through an optional extra matrix (a bitmap's "draw").
    static void drawInto(Bitmap& target, const DisplayObject& object, const Matrix* matrix = nullptr);

private:
    Bitmap m_picture;
};

} // namespace zarrow::platform
