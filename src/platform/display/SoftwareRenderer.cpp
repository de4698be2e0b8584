#include "platform/display/SoftwareRenderer.h"

#include "platform/display/PngCodec.h"
#include "platform/display/Rasterizer.h"
#include "platform/display/RenderContext.h"

#include <algorithm>

namespace zarrow::platform {

namespace {
// Whether the frame starts with an opaque plain rectangle over the whole target (the stage's colour), which leaves
// nothing of the clearing to see.
bool coveredByFirstQuad(const RenderList& list) {
    if (list.batches().empty() || list.batches().front().texture || list.batches().front().quads.empty()) return false;
    const Vertex* v = list.batches().front().quads.front().v;
    for (int i = 0; i < 4; ++i)
        if ((v[i].color >> 24) != 255 || v[i].color != v[0].color) return false;
    const float w = float(list.width()), h = float(list.height());
    return v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[2].x && v[1].x == v[3].x &&
           std::min(v[0].x, v[1].x) <= 0 && std::max(v[0].x, v[1].x) >= w && std::min(v[0].y, v[2].y) <= 0 &&
           std::max(v[0].y, v[2].y) >= h;
}
} // namespace

void SoftwareRenderer::render(const RenderList& list) {
    count(list);
    if (m_picture.width() != list.width() || m_picture.height() != list.height()) {
        m_picture = Bitmap(list.width(), list.height());
    }
    drawFrame(m_picture, list);
}

void SoftwareRenderer::drawFrame(Bitmap& picture, const RenderList& list, const PixelBox* box) {
    const PixelBox all{0, 0, list.width(), list.height()};
    const PixelBox part = box ? box->intersected(all) : all;
    if (part.empty()) return;
    if (!coveredByFirstQuad(list)) picture.fillRect(Rectangle(part.x, part.y, part.w, part.h), list.clearColor());
    Rasterizer::draw(picture, list, box ? &part : nullptr);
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
    RenderList list(target.width(), target.height(), 0);
    RenderContext context(list, matrix ? *matrix : Matrix());
    context.renderObject(object);
    Rasterizer::draw(target, list);
}

} // namespace zarrow::platform
