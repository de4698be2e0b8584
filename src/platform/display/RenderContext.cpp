/*
 * Walks display objects and turns them into quads in target pixels, gathered in a render list.
 * Matrix and alpha are the running state: renderObject folds in the object's own values, draws,
 * then puts the old ones back. Objects that keep their drawing can have their recorded quads
 * replayed instead of being walked again. Filtered objects, and textured quads that reach outside
 * their region, are first rasterized into a bitmap and then added as one upright textured quad.
 */
#include "platform/display/RenderContext.h"

#include "platform/display/DisplayChanges.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Rasterizer.h"
#include "platform/display/Texture.h"

#include <cmath>

namespace zarrow::platform {

namespace {
// Offscreen pictures for filters are capped; larger objects are cut to this many pixels a side.
constexpr int32_t MAX_FILTER_SIDE = 4096;
} // namespace

// Nested alphas multiply: 0.5 inside 0.5 draws at 0.25. The early return comes before the state is
// touched, so it has nothing to restore.
void RenderContext::renderObject(const DisplayObject& object) {
    if (!object.visible() || object.isDisposed() || object.alpha() <= 0 || object.scaleX() == 0 ||
        object.scaleY() == 0) {
        return;
    }
    Matrix saved = m_matrix;
    double savedAlpha = m_alpha;
    m_matrix = object.transformationMatrix().then(saved);
    m_alpha = savedAlpha * object.alpha();
    if (m_caching && object.keepsDrawing()) {
        renderKept(object);
    } else {
        draw(object);
    }
    m_matrix = saved;
    m_alpha = savedAlpha;
}

// Draws with the current matrix and alpha as they stand, without the object's own transformation,
// alpha, visibility test or kept drawing.
void RenderContext::renderContent(const DisplayObject& object) { draw(object); }

void RenderContext::draw(const DisplayObject& object) {
    if (object.filter()) {
        renderFiltered(object);
    } else {
        object.render(*this);
    }
}

// Recorded quads already hold target positions and multiplied alpha, so a replay is right only
// while matrix, alpha, target size and the wholesale value are all exactly equal to those of the
// recording.
void RenderContext::renderKept(const DisplayObject& object) {
    if (!object.m_drawing) object.m_drawing = std::make_unique<RenderCache>();
    RenderCache& kept = *object.m_drawing;
    // Read before drawing, so if the value moves while the subtree draws, the next comparison
    // fails and the subtree is drawn again.
    const uint64_t wholesale = DisplayChanges::wholesale();
    const bool same = kept.drawn && kept.matrix == m_matrix && kept.alpha == m_alpha && kept.width == m_out.width() &&
                      kept.height == m_out.height() && kept.wholesale == wholesale;
    const bool changed = object.m_drawingStale || !same;
    if (!changed && kept.kept) {
        for (const DrawBatch& b : kept.batches) {
            for (const DrawQuad& q : b.quads) m_out.add(b.texture, b.smoothing, b.repeat, q);
        }
        return;
    }
    // Cleared first: a change made while drawing shows the next time.
    object.m_drawingStale = false;
    kept.matrix = m_matrix;
    kept.alpha = m_alpha;
    kept.width = m_out.width();
    kept.height = m_out.height();
    kept.wholesale = wholesale;
    kept.drawn = true;
    // Recording costs a copy, so an object that changed on this draw and the previous one is drawn
    // without it. Its first unchanged draw records, and the one after that replays.
    const bool keep = !(changed && kept.changing);
    kept.changing = changed;
    // The old record is dropped before drawing, since its quads no longer belong to the key stored
    // above.
    kept.kept = false;
    kept.batches.clear();
    if (!keep) {
        draw(object);
        return;
    }
    // What the subtree adds: the rest of the last batch (which its first quads may have joined) and the batches after.
    const auto& batches = m_out.batches();
    const size_t firstBatch = batches.empty() ? 0 : batches.size() - 1;
    // With 5 quads in the last batch, a subtree that adds 3 more to it and opens another batch is
    // recorded as quads 5 to 7 plus the whole new batch.
    const size_t firstQuad = batches.empty() ? 0 : batches.back().quads.size();
    draw(object);
    for (size_t i = firstBatch; i < batches.size(); ++i) {
        const DrawBatch& b = batches[i];
        const size_t from = i == firstBatch ? firstQuad : 0;
        // The subtree added nothing to the batch that was already there, so no empty batch is
        // stored.
        if (from >= b.quads.size()) continue;
        DrawBatch copy;
        copy.texture = b.texture;
        copy.smoothing = b.smoothing;
        copy.repeat = b.repeat;
        copy.quads.assign(b.quads.begin() + long(from), b.quads.end());
        kept.batches.push_back(std::move(copy));
    }
    // Set even if no quads were added: an empty record replays as nothing and still saves the
    // walk.
    kept.kept = true;
}

void RenderContext::renderFiltered(const DisplayObject& object) {
    const FragmentFilter& filter = *object.filter();
    // The square root of the determinant's size is the mean scale: stretching by 2 and 8 gives 4.
    // Rotation and mirroring leave it unchanged.
    double scale = std::sqrt(std::fabs(m_matrix.a * m_matrix.d - m_matrix.b * m_matrix.c));
    int32_t pad = static_cast<int32_t>(std::ceil(filter.padding(scale)));
    Rectangle b = m_matrix.transform(object.getBounds(&object));
    double x0 = std::floor(b.x) - pad, y0 = std::floor(b.y) - pad;
    double x1 = std::ceil(b.right()) + pad, y1 = std::ceil(b.bottom()) + pad;
    if (m_out.width() > 0 && m_out.height() > 0) { // nothing beyond the target's edge (and a glow's reach) shows
        x0 = std::max(x0, -double(pad));
        y0 = std::max(y0, -double(pad));
        x1 = std::min(x1, double(m_out.width() + pad));
        y1 = std::min(y1, double(m_out.height() + pad));
    }
    // The left and top edges stay, so an oversized picture loses its right and bottom parts. The
    // pixel limit below instead drops the whole object.
    x1 = std::min(x1, x0 + MAX_FILTER_SIDE);
    y1 = std::min(y1, y0 + MAX_FILTER_SIDE);
    if (x1 <= x0 || y1 <= y0) return;
    int32_t w = static_cast<int32_t>(x1 - x0), h = static_cast<int32_t>(y1 - y0);
    if (int64_t(w) * h > Bitmap::MAX_PIXELS) return;

    RenderList sub(w, h, 0);
    // The shift puts the picture's corner at 0,0. Alpha starts at 1 because m_alpha is applied
    // once to the finished picture; applying it inside as well would fade the object twice.
    RenderContext inner(sub, m_matrix.then(Matrix::translation(-x0, -y0)), 1.0);
    inner.setCaching(m_caching);
    // Calls render directly: going through draw would find the filter again and recurse without
    // end.
    object.render(inner);
    Bitmap picture(w, h);
    Rasterizer::draw(picture, sub);
    filter.apply(picture, scale);
    std::shared_ptr<const Texture> texture = Texture::fromBitmap(std::move(picture));

    DrawQuad q;
    uint32_t color = vertexColor(0xffffff, m_alpha);
    float fx0 = float(x0), fy0 = float(y0), fx1 = float(x1), fy1 = float(y1);
    q.v[0] = {fx0, fy0, 0, 0, color};
    q.v[1] = {fx1, fy0, 1, 0, color};
    q.v[2] = {fx0, fy1, 0, 1, color};
    q.v[3] = {fx1, fy1, 1, 1, color};
    q.clampU0 = q.clampV0 = 0;
    q.clampU1 = q.clampV1 = 1;
    m_out.add(texture, false, false, q);
}

// Gives premultiplied colour with red in the lowest byte. For 0xff8000 at alpha 0.5, a is 128, red
// 128, green 64 and blue 0, packed as 0x80004080.
uint32_t RenderContext::vertexColor(uint32_t rgb, double alpha) const {
    uint32_t a = static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    uint32_t r = ((rgb >> 16) & 0xff) * a / 255, g = ((rgb >> 8) & 0xff) * a / 255, b = (rgb & 0xff) * a / 255;
    return r | g << 8 | b << 16 | a << 24;
}

void RenderContext::drawTexturedQuad(const Texture& texture, const Point pos[4], const Point uv[4], uint32_t rgb,
                                     bool smoothing, double alpha) {
    const Texture& root = texture.root();
    const Bitmap* bmp = root.bitmap();
    if (!bmp || bmp->empty() || texture.disposed()) return;
    uint32_t color = vertexColor(rgb, m_alpha * alpha);
    if ((color >> 24) == 0) return;
    const Rectangle& r = texture.region();
    float iw = 1.0f / float(bmp->width()), ih = 1.0f / float(bmp->height());
    DrawQuad q;
    for (int i = 0; i < 4; ++i) {
        Point p = m_matrix.transform(pos[i]);
        // Coordinates within the region become fractions of the whole bitmap: u 0.5 in a region at
        // x 64, 32 wide, in a bitmap 256 wide gives 80 / 256 = 0.3125.
        q.v[i] = {float(p.x), float(p.y), float((r.x + uv[i].x * r.width) * iw), float((r.y + uv[i].y * r.height) * ih),
                  color};
    }
    q.clampU0 = float(r.x * iw);
    q.clampV0 = float(r.y * ih);
    q.clampU1 = float(r.right() * iw);
    q.clampV1 = float(r.bottom() * ih);
    bool outside = false;
    for (int i = 0; i < 4; ++i) {
        // The small tolerance keeps rounding errors at the edges from forcing the costly detour
        // through a bitmap.
        outside = outside || uv[i].x < -1e-6 || uv[i].x > 1 + 1e-6 || uv[i].y < -1e-6 || uv[i].y > 1 + 1e-6;
    }
    if (outside) {
        addAsPicture(root.shared_from_this(), smoothing, texture.repeat(), q);
    } else {
        m_out.add(root.shared_from_this(), smoothing, texture.repeat(), q);
    }
}

void RenderContext::addAsPicture(const std::shared_ptr<const Texture>& root, bool smoothing, bool repeat,
                                 const DrawQuad& quad) {
    // Coordinates beyond a region take its edge (or wrap); GPU samplers would read the atlas around the region
    // instead, so such a quad is drawn here and handed on as a plain picture.
    const Point corners[4] = {{quad.v[0].x, quad.v[0].y}, {quad.v[1].x, quad.v[1].y}, {quad.v[2].x, quad.v[2].y},
                              {quad.v[3].x, quad.v[3].y}};
    Rectangle b = Rectangle::bounding(corners);
    // Rounding outward keeps partly covered pixels: 10.3 to 20.6 becomes 10 to 21. Whole-number
    // corners also mean the shift below leaves each pixel centre where it was relative to the
    // quad.
    double x0 = std::floor(b.x), y0 = std::floor(b.y), x1 = std::ceil(b.right()), y1 = std::ceil(b.bottom());
    if (m_out.width() > 0 && m_out.height() > 0) {
        x0 = std::max(x0, 0.0);
        y0 = std::max(y0, 0.0);
        x1 = std::min(x1, double(m_out.width()));
        y1 = std::min(y1, double(m_out.height()));
    }
    x1 = std::min(x1, x0 + MAX_FILTER_SIDE);
    y1 = std::min(y1, y0 + MAX_FILTER_SIDE);
    if (x1 <= x0 || y1 <= y0) return;
    DrawQuad moved = quad;
    for (Vertex& v : moved.v) {
        v.x -= float(x0);
        v.y -= float(y0);
    }
    DrawBatch batch;
    batch.texture = root;
    batch.smoothing = smoothing;
    batch.repeat = repeat;
    batch.quads.push_back(moved);
    Bitmap picture(int32_t(x1 - x0), int32_t(y1 - y0));
    Rasterizer::drawBatch(picture, batch);
    DrawQuad q;
    // The vertex colour and alpha were already multiplied in by drawBatch, so white keeps them
    // from being applied again.
    const uint32_t white = 0xffffffff;
    q.v[0] = {float(x0), float(y0), 0, 0, white};
    q.v[1] = {float(x1), float(y0), 1, 0, white};
    q.v[2] = {float(x0), float(y1), 0, 1, white};
    q.v[3] = {float(x1), float(y1), 1, 1, white};
    q.clampU0 = q.clampV0 = 0;
    q.clampU1 = q.clampV1 = 1;
    m_out.add(Texture::fromBitmap(std::move(picture)), false, false, q);
}

// Takes corners in the object's coordinates. The quad goes out with a null texture, so its texture
// coordinates and clamps are simply zero.
void RenderContext::drawColorQuad(const Point pos[4], uint32_t rgb, double alpha) {
    uint32_t color = vertexColor(rgb, m_alpha * alpha);
    if ((color >> 24) == 0) return;
    DrawQuad q;
    for (int i = 0; i < 4; ++i) {
        Point p = m_matrix.transform(pos[i]);
        q.v[i] = {float(p.x), float(p.y), 0, 0, color};
    }
    q.clampU0 = q.clampV0 = q.clampU1 = q.clampV1 = 0;
    m_out.add(nullptr, false, false, q);
}

} // namespace zarrow::platform
