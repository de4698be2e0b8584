/*
 * Rasterises render lists into bitmaps on the CPU. render() and renderTree() go through
 * drawFrame(), which clips to the list's size, clears and draws, while drawInto() skips the
 * clearing.
 */
#include "platform/display/SoftwareRenderer.h"

#include "platform/display/PngCodec.h"
#include "platform/display/Rasterizer.h"
#include "platform/display/RenderContext.h"

#include <algorithm>

namespace zarrow::platform {

void SoftwareRenderer::render(const RenderList& list) {
    count(list);
    // The bitmap is reused while the size stays the same.
    if (m_picture.width() != list.width() || m_picture.height() != list.height()) {
        m_picture = Bitmap(list.width(), list.height());
    }
    drawFrame(m_picture, list);
}

void SoftwareRenderer::drawFrame(Bitmap& picture, const RenderList& list, const PixelBox* box) {
    const PixelBox all{0, 0, list.width(), list.height()};
    // In a list 100 wide, a box at x 90 with width 20 keeps 10 columns; one wholly outside draws
    // nothing.
    const PixelBox part = box ? box->intersected(all) : all;
    if (part.empty()) return;
    const Rasterizer::Start start = Rasterizer::firstShown(picture, list, &part);
    // When start reports the part as covered, clearing it would be wasted work. The same start
    // then tells draw() where to begin.
    if (!start.covered) picture.fillRect(Rectangle(part.x, part.y, part.w, part.h), list.clearColor());
    Rasterizer::draw(picture, list, &part, start);
}

void SoftwareRenderer::drawFrame(Bitmap& picture, const RenderList& list, const std::vector<PixelBox>& boxes) {
    for (const PixelBox& box : boxes) drawFrame(picture, list, &box);
}

void SoftwareRenderer::writePng(const std::string& path) const { PngCodec::writeFile(m_picture, path); }

Bitmap SoftwareRenderer::renderTree(const DisplayObject& object, int32_t width, int32_t height, uint32_t clearArgb) {
    RenderList list(width, height, clearArgb);
    RenderContext context(list);
    context.renderObject(object);
    SoftwareRenderer renderer;
    renderer.render(list);
    return renderer.m_picture;
}

void SoftwareRenderer::drawInto(Bitmap& target, const DisplayObject& object, const Matrix* matrix) {
    // The clear colour 0 goes unused, as no drawFrame() runs here.
    RenderList list(target.width(), target.height(), 0);
    RenderContext context(list, matrix ? *matrix : Matrix());
    context.renderObject(object);
    Rasterizer::draw(target, list);
}

} // namespace zarrow::platform
