#pragma once

// A frame's render list composited by pixman instead of our rasterizer, for the benchmarks that set the two side by
// side on the same frames. Square-on quads are one composite each (a transform for scaling and mirroring, the
// sampled region as an image of its own that pads at its edges, the vertex colour as a solid mask); turned quads
// go through pixman's triangles over the transformed region.
#include "platform/display/Bitmap.h"
#include "platform/display/PixelBox.h"
#include "platform/display/RenderList.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zarrow::bench {

class PixmanCompositor {
public:
    // Clears the box (the whole picture without one) to the list's colour and draws the list inside it.
    static void drawFrame(platform::Bitmap& picture, const platform::RenderList& list,
                          const platform::PixelBox* box = nullptr) {
        const platform::PixelBox all{0, 0, list.width(), list.height()};
        const platform::PixelBox part = box ? box->intersected(all) : all;
        if (part.empty()) return;
        picture.fillRect(platform::Rectangle(part.x, part.y, part.w, part.h), list.clearColor());
        pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8b8g8r8, picture.width(), picture.height(),
                                                       picture.data(), picture.width() * 4);
        pixman_region32_t clip;
        pixman_region32_init_rect(&clip, part.x, part.y, unsigned(part.w), unsigned(part.h));
        pixman_image_set_clip_region32(dst, &clip);
        for (const platform::DrawBatch& batch : list.batches())
            for (const platform::DrawQuad& q : batch.quads) drawQuad(dst, batch, q, part);
        pixman_region32_fini(&clip);
        pixman_image_unref(dst);
    }

private:
    static pixman_color_t colorOf(uint32_t c) {
        auto wide = [](uint32_t v) { return uint16_t(v * 257); };
        return pixman_color_t{wide(c & 0xff), wide(c >> 8 & 0xff), wide(c >> 16 & 0xff), wide(c >> 24)};
    }

    static bool axisAligned(const platform::DrawQuad& q) {
        auto near = [](float a, float b) { return std::fabs(a - b) < 1e-4f; };
        const platform::Vertex* v = q.v;
        return near(v[0].y, v[1].y) && near(v[2].y, v[3].y) && near(v[0].x, v[2].x) && near(v[1].x, v[3].x);
    }

    static void drawQuad(pixman_image_t* dst, const platform::DrawBatch& batch, const platform::DrawQuad& q,
                         const platform::PixelBox& part) {
        const uint32_t color = q.v[0].color;
        if ((color >> 24) == 0) return;
        float x0 = q.v[0].x, x1 = x0, y0 = q.v[0].y, y1 = y0;
        for (const platform::Vertex& v : q.v) {
            x0 = std::min(x0, v.x);
            x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y);
            y1 = std::max(y1, v.y);
        }
        if (x1 < float(part.x) || y1 < float(part.y) || x0 > float(part.x + part.w) || y0 > float(part.y + part.h))
            return;
        // Pixel centres decide coverage, as for our rasterizer.
        const int32_t px0 = std::max(part.x, int32_t(std::ceil(x0 - 0.5f)));
        const int32_t py0 = std::max(part.y, int32_t(std::ceil(y0 - 0.5f)));
        const int32_t px1 = std::min(part.x + part.w, int32_t(std::ceil(x1 - 0.5f)));
        const int32_t py1 = std::min(part.y + part.h, int32_t(std::ceil(y1 - 0.5f)));
        if (px0 >= px1 || py0 >= py1) return;
        const bool square = axisAligned(q);
        const platform::Bitmap* texture = batch.texture ? batch.texture->bitmap() : nullptr;
        if (batch.texture && (!texture || texture->empty())) return;
        pixman_image_t* src = nullptr;
        pixman_image_t* mask = nullptr;
        const pixman_color_t tint = colorOf(color);
        if (!texture) {
            src = pixman_image_create_solid_fill(&tint);
        } else {
            src = sampled(*texture, batch, q);
            if (!src) return;
            if (color != 0xffffffffu) {
                mask = pixman_image_create_solid_fill(&tint);
                const uint32_t a = color >> 24;
                if ((color & 0xff) != a || (color >> 8 & 0xff) != a || (color >> 16 & 0xff) != a)
                    pixman_image_set_component_alpha(mask, 1);
            }
        }
        if (square) {
            int32_t sx = px0, sy = py0;
            if (texture) unitOffset(*texture, q, src, px0, py0, sx, sy);
            pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, sx, sy, 0, 0, px0, py0, px1 - px0, py1 - py0);
        } else {
            if (mask) {
                // The tint first, into a picture of the quad's box, which the triangles then cut.
                const int32_t w = px1 - px0, h = py1 - py0;
                pixman_image_t* tinted = pixman_image_create_bits(PIXMAN_a8b8g8r8, w, h, nullptr, 0);
                pixman_image_composite32(PIXMAN_OP_SRC, src, mask, tinted, px0, py0, 0, 0, 0, 0, w, h);
                pixman_transform_t shift;
                pixman_transform_init_translate(&shift, pixman_int_to_fixed(-px0), pixman_int_to_fixed(-py0));
                pixman_image_set_transform(tinted, &shift);
                pixman_image_unref(src);
                src = tinted;
            }
            auto point = [](const platform::Vertex& v) {
                return pixman_point_fixed_t{pixman_double_to_fixed(v.x), pixman_double_to_fixed(v.y)};
            };
            const pixman_triangle_t triangles[2] = {{point(q.v[0]), point(q.v[1]), point(q.v[2])},
                                                    {point(q.v[1]), point(q.v[3]), point(q.v[2])}};
            pixman_composite_triangles(PIXMAN_OP_OVER, src, dst, PIXMAN_a1, 0, 0, 0, 0, 2, triangles);
        }
        if (mask) pixman_image_unref(mask);
        pixman_image_unref(src);
    }

    // An upright quad of one texel per pixel on whole texels needs no transform: pixman's plain copies serve, with the
    // region's texel under the first pixel as the source offset.
    static void unitOffset(const platform::Bitmap& texture, const platform::DrawQuad& q, pixman_image_t* src,
                           int32_t px0, int32_t py0, int32_t& sx, int32_t& sy) {
        const int32_t tw = texture.width(), th = texture.height();
        const double su = (double(q.v[1].u) - q.v[0].u) * tw, sw = double(q.v[1].x) - q.v[0].x;
        const double sv = (double(q.v[2].v) - q.v[0].v) * th, sh = double(q.v[2].y) - q.v[0].y;
        if (std::fabs(su - sw) > 1e-3 || std::fabs(sv - sh) > 1e-3) return;
        const int32_t rx0 = std::clamp(int32_t(std::lround(q.clampU0 * tw)), 0, tw - 1);
        const int32_t ry0 = std::clamp(int32_t(std::lround(q.clampV0 * th)), 0, th - 1);
        const double ox = double(q.v[0].u) * tw - rx0 - q.v[0].x, oy = double(q.v[0].v) * th - ry0 - q.v[0].y;
        if (std::fabs(ox - std::round(ox)) > 1e-3 || std::fabs(oy - std::round(oy)) > 1e-3) return;
        pixman_image_set_transform(src, nullptr);
        pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
        sx = px0 + int32_t(std::lround(ox));
        sy = py0 + int32_t(std::lround(oy));
    }

    // The quad's region of the texture as an image of its own, padding (or repeating) at its edges, with the
    // transform from target pixels to its texels.
    static pixman_image_t* sampled(const platform::Bitmap& texture, const platform::DrawBatch& batch,
                                   const platform::DrawQuad& q) {
        const int32_t tw = texture.width(), th = texture.height();
        const int32_t rx0 = std::clamp(int32_t(std::lround(q.clampU0 * tw)), 0, tw - 1);
        const int32_t ry0 = std::clamp(int32_t(std::lround(q.clampV0 * th)), 0, th - 1);
        const int32_t rx1 = std::clamp(int32_t(std::lround(q.clampU1 * tw)), rx0 + 1, tw);
        const int32_t ry1 = std::clamp(int32_t(std::lround(q.clampV1 * th)), ry0 + 1, th);
        auto* bits = const_cast<uint32_t*>(texture.data() + size_t(ry0) * size_t(tw) + size_t(rx0));
        pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8b8g8r8, rx1 - rx0, ry1 - ry0, bits, tw * 4);
        pixman_image_set_repeat(image, batch.repeat ? PIXMAN_REPEAT_NORMAL : PIXMAN_REPEAT_PAD);
        pixman_image_set_filter(image, batch.smoothing ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
        // Texels of the region at corners 0, 1 and 2, and the map from the target to them.
        const platform::Vertex &a = q.v[0], &b = q.v[1], &c = q.v[2];
        auto tu = [&](const platform::Vertex& v) { return double(v.u) * tw - rx0; };
        auto tv = [&](const platform::Vertex& v) { return double(v.v) * th - ry0; };
        const double ex = b.x - a.x, ey = b.y - a.y, fx = c.x - a.x, fy = c.y - a.y;
        const double det = ex * fy - ey * fx;
        if (det == 0 || !std::isfinite(det)) {
            pixman_image_unref(image);
            return nullptr;
        }
        // Target offsets (dx, dy) from corner 0 in the quad's own axes: s along 0->1, t along 0->2.
        const double s_x = fy / det, s_y = -fx / det, t_x = -ey / det, t_y = ex / det;
        const double du_s = tu(b) - tu(a), du_t = tu(c) - tu(a), dv_s = tv(b) - tv(a), dv_t = tv(c) - tv(a);
        const double m00 = du_s * s_x + du_t * t_x, m01 = du_s * s_y + du_t * t_y;
        const double m10 = dv_s * s_x + dv_t * t_x, m11 = dv_s * s_y + dv_t * t_y;
        const double ox = tu(a) - m00 * a.x - m01 * a.y, oy = tv(a) - m10 * a.x - m11 * a.y;
        pixman_f_transform_t f;
        f.m[0][0] = m00, f.m[0][1] = m01, f.m[0][2] = ox;
        f.m[1][0] = m10, f.m[1][1] = m11, f.m[1][2] = oy;
        f.m[2][0] = 0, f.m[2][1] = 0, f.m[2][2] = 1;
        pixman_transform_t t;
        pixman_transform_from_pixman_f_transform(&t, &f);
        pixman_image_set_transform(image, &t);
        return image;
    }
};

} // namespace zarrow::bench
