/*
 * Draws display trees into a bitmap in two steps: a RenderContext gathers quads in m_pending, then
 * flush() rasterizes them. Outside a bundle each draw() gathers and flushes by itself; within
 * drawBundled() the calls share one list, flushed once at the end. Without a bitmap nothing is
 * drawn.
 */
#include "platform/display/RenderTexture.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Rasterizer.h"
#include "platform/display/RenderContext.h"

#include <stdexcept>

namespace zarrow::platform {

RenderTexture::RenderTexture(std::unique_ptr<Bitmap> bitmap, bool persistent)
    : Texture(std::move(bitmap), false), m_persistent(persistent) {}

std::shared_ptr<RenderTexture> RenderTexture::create(int32_t width, int32_t height, bool persistent) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("a render texture needs a size above 0");
    return std::shared_ptr<RenderTexture>(new RenderTexture(std::make_unique<Bitmap>(width, height), persistent));
}

void RenderTexture::draw(const DisplayObject& object, const Matrix* matrix, double alpha) {
    Bitmap* target = bitmap();
    if (!target) return;
    if (!m_bundling) m_pending = RenderList(target->width(), target->height(), 0);
    RenderContext context(m_pending, matrix ? *matrix : Matrix(), alpha);
    context.renderObject(object);
    if (!m_bundling) flush();
}

void RenderTexture::drawBundled(const std::function<void()>& drawing) {
    Bitmap* target = bitmap();
    // A nested bundle joins the outer one: its drawing runs at once and the outer call flushes.
    // Without a bitmap the function is still called, for its other effects.
    if (!target || m_bundling) {
        if (drawing) drawing();
        return;
    }
    m_pending = RenderList(target->width(), target->height(), 0);
    m_bundling = true;
    try {
        if (drawing) drawing();
    } catch (...) {
        // What was gathered before the exception is still painted, and the flag is lowered so that
        // later draws flush again.
        m_bundling = false;
        flush();
        throw;
    }
    m_bundling = false;
    flush();
}

void RenderTexture::flush() {
    Bitmap* target = bitmap();
    if (!target) return;
    if (!m_persistent) target->fillRect(Rectangle(0, 0, target->width(), target->height()), 0);
    Rasterizer::draw(*target, m_pending);
    m_pending.clear();
    // Marks the pixels as changed once they are written.
    touch();
}

void RenderTexture::clear(uint32_t argb) {
    if (Bitmap* target = bitmap()) {
        target->fillRect(Rectangle(0, 0, target->width(), target->height()), argb);
        touch();
    }
}

} // namespace zarrow::platform
