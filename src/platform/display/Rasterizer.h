#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/PixelBox.h"
#include "platform/display/RenderList.h"

namespace zarrow::platform {

// Draws render lists into a bitmap on the CPU: pixel centres decide coverage (left and top edges inside, right and
// bottom outside, so the two triangles of a quad never both cover a pixel), nearest or bilinear sampling, the
// vertex colour multiplied in, source-over blending with premultiplied alpha.
class Rasterizer {
public:
    // Draws every batch over what the bitmap holds (no clearing). With a clip box only the pixels inside it are
    // drawn, each the same as a draw without it gives.
    static void draw(Bitmap& target, const RenderList& list, const PixelBox* clip = nullptr);
    // Where a draw of the list inside the clip box may start: the last quad that paints the whole box opaquely hides
    // everything before it. `covered` tells whether one does (then what the target held there does not show).
    struct Start {
        size_t batch = 0, quad = 0;
        bool covered = false;
    };
    static Start firstShown(const Bitmap& target, const RenderList& list, const PixelBox* clip = nullptr);
    // Draws the list from that quad on.
    static void draw(Bitmap& target, const RenderList& list, const PixelBox* clip, Start from);
    static void drawBatch(Bitmap& target, const DrawBatch& batch, const PixelBox* clip = nullptr);
    static void drawQuad(Bitmap& target, const DrawBatch& batch, const DrawQuad& quad, const PixelBox* clip = nullptr);
    // The same pixels one at a time, without the shortcuts and vector loops drawQuad takes: what those must match.
    static void drawQuadPlainly(Bitmap& target, const DrawBatch& batch, const DrawQuad& quad,
                                const PixelBox* clip = nullptr);
};

} // namespace zarrow::platform
