#include "platform/display/SoftwareRenderer.h"

#include "platform/display/PngCodec.h"
#include "platform/display/Rasterizer.h"
#include "platform/display/RenderContext.h"

namespace zarrow::platform {

void SoftwareRenderer::render(const RenderList& list) {
    count(list);
    if (m_picture.width() != list.width() || m_picture.height() != list.height()) {
        m_picture = Bitmap(list.width(), list.height());
    }
    m_picture.fillRect(Rectangle(0, 0, list.width(), list.height()), list.clearColor());
    Rasterizer::draw(m_picture, list);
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
