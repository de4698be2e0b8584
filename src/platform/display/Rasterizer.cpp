#include "platform/display/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zarrow::platform {

namespace {

inline int32_t floorInt(float x) {
    int32_t i = static_cast<int32_t>(x);
    return x < static_cast<float>(i) ? i - 1 : i;
}

// Channel-wise product of two premultiplied colours.
inline uint32_t modulate(uint32_t t, uint32_t c) {
    uint32_t r = ((t & 0xff) * ((c & 0xff) + 1)) >> 8;
    uint32_t g = (((t >> 8) & 0xff) * (((c >> 8) & 0xff) + 1)) >> 8;
    uint32_t b = (((t >> 16) & 0xff) * (((c >> 16) & 0xff) + 1)) >> 8;
    uint32_t a = ((t >> 24) * ((c >> 24) + 1)) >> 8;
    return r | g << 8 | b << 16 | a << 24;
}

// Premultiplied source over destination, two channels per 32-bit lane pair, saturated.
inline uint32_t over(uint32_t s, uint32_t d) {
    uint32_t sa = s >> 24;
    if (sa == 255) return s;
    if (s == 0) return d;
    uint32_t inv = 256 - sa;
    uint32_t rb = ((((d & 0x00ff00ff) * inv) >> 8) & 0x00ff00ff) + (s & 0x00ff00ff);
    uint32_t ag = ((((d >> 8) & 0x00ff00ff) * inv) >> 8 & 0x00ff00ff) + ((s >> 8) & 0x00ff00ff);
    rb = (rb | ((rb & 0x01000100) - ((rb & 0x01000100) >> 8))) & 0x00ff00ff;
    ag = (ag | ((ag & 0x01000100) - ((ag & 0x01000100) >> 8))) & 0x00ff00ff;
    return rb | ag << 8;
}

// A row of sources over a row of the target, optionally tinted first. Per channel `over` is min(255, d * (256 - sa)
// / 256 + s), opaque and clear sources included, so four pixels at a time give the very same bytes.
template <bool Tinted>
inline void overRow(uint32_t* __restrict dst, const uint32_t* __restrict src, int32_t n, uint32_t color) {
    int32_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), k256 = _mm_set1_epi16(256);
    const __m128i tint = _mm_add_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(int32_t(color)), zero), _mm_set1_epi16(1));
    auto half = [&](__m128i s16, __m128i d16) {
        if constexpr (Tinted) s16 = _mm_srli_epi16(_mm_mullo_epi16(s16, tint), 8);
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xff), 0xff);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(k256, a)), 8), s16);
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if constexpr (!Tinted) {
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xffff) continue; // all clear
            if ((_mm_movemask_epi8(s) & 0x8888) == 0x8888 &&
                (_mm_movemask_epi8(_mm_cmpeq_epi8(s, _mm_set1_epi8(-1))) & 0x8888) == 0x8888) { // all opaque
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
                continue;
            }
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) {
        if constexpr (Tinted) dst[i] = over(modulate(src[i], color), dst[i]);
        else dst[i] = over(src[i], dst[i]);
    }
}

inline uint32_t lerp(uint32_t a, uint32_t b, uint32_t w) { // w in 0..256, towards b
    uint32_t iw = 256 - w;
    uint32_t rb = (((a & 0x00ff00ff) * iw + (b & 0x00ff00ff) * w) >> 8) & 0x00ff00ff;
    uint32_t ag = ((((a >> 8) & 0x00ff00ff) * iw + ((b >> 8) & 0x00ff00ff) * w) >> 8) & 0x00ff00ff;
    return rb | ag << 8;
}

struct Sampler {
    const uint32_t* pixels = nullptr;
    int32_t w = 0, h = 0;
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0; // the region, in texels, end exclusive
    bool repeat = false;

    Sampler(const Bitmap& bmp, const DrawQuad& q, bool rep) : pixels(bmp.data()), w(bmp.width()), h(bmp.height()), repeat(rep) {
        x0 = std::clamp(static_cast<int32_t>(std::lround(q.clampU0 * w)), 0, w - 1);
        y0 = std::clamp(static_cast<int32_t>(std::lround(q.clampV0 * h)), 0, h - 1);
        x1 = std::clamp(static_cast<int32_t>(std::lround(q.clampU1 * w)), x0 + 1, w);
        y1 = std::clamp(static_cast<int32_t>(std::lround(q.clampV1 * h)), y0 + 1, h);
    }
    inline int32_t fixX(int32_t i) const {
        if (repeat) {
            int32_t n = x1 - x0, m = (i - x0) % n;
            return x0 + (m < 0 ? m + n : m);
        }
        return i < x0 ? x0 : (i >= x1 ? x1 - 1 : i);
    }
    inline int32_t fixY(int32_t i) const {
        if (repeat) {
            int32_t n = y1 - y0, m = (i - y0) % n;
            return y0 + (m < 0 ? m + n : m);
        }
        return i < y0 ? y0 : (i >= y1 ? y1 - 1 : i);
    }
    inline uint32_t nearest(float u, float v) const {
        return pixels[size_t(fixY(floorInt(v * h))) * w + fixX(floorInt(u * w))];
    }
    inline uint32_t bilinear(float u, float v) const {
        float fx = u * w - 0.5f, fy = v * h - 0.5f;
        int32_t ix = floorInt(fx), iy = floorInt(fy);
        uint32_t wx = static_cast<uint32_t>((fx - ix) * 256.0f), wy = static_cast<uint32_t>((fy - iy) * 256.0f);
        int32_t xa = fixX(ix), xb = fixX(ix + 1);
        const uint32_t* ra = pixels + size_t(fixY(iy)) * w;
        const uint32_t* rb = pixels + size_t(fixY(iy + 1)) * w;
        return lerp(lerp(ra[xa], ra[xb], wx), lerp(rb[xa], rb[xb], wx), wy);
    }
};

// Paints the pixels [xs, xe] of one row, with u, v stepping linearly from (u, v) by (du, dv) per pixel.
template <bool Textured, bool Smooth, bool Tinted>
inline void span(uint32_t* row, int32_t xs, int32_t xe, float u, float v, float du, float dv, const Sampler* s,
                 uint32_t color) {
    if constexpr (!Textured) {
        for (int32_t x = xs; x <= xe; ++x) row[x] = over(color, row[x]);
    } else {
        // The texels first, then blended as one row.
        thread_local std::vector<uint32_t> texels;
        const int32_t n = xe - xs + 1;
        if (n <= 0) return;
        if (texels.size() < size_t(n)) texels.resize(size_t(n));
        for (int32_t i = 0; i < n; ++i) {
            texels[size_t(i)] = Smooth ? s->bilinear(u, v) : s->nearest(u, v);
            u += du;
            v += dv;
        }
        overRow<Tinted>(row + xs, texels.data(), n, color);
    }
}

using SpanFn = void (*)(uint32_t*, int32_t, int32_t, float, float, float, float, const Sampler*, uint32_t);

SpanFn chooseSpan(bool textured, bool smooth, bool tinted) {
    if (!textured) return span<false, false, false>;
    if (smooth) return tinted ? span<true, true, true> : span<true, true, false>;
    return tinted ? span<true, false, true> : span<true, false, false>;
}

// The pixels a draw may touch, inclusive: the target's, within the clip box.
struct Bounds {
    int32_t x0, y0, x1, y1;
};

bool nearlyEqual(float a, float b) { return std::fabs(a - b) < 1e-4f; }

// Two rows mixed by w (0 to 256, towards b): a plain loop, vectorised.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("tree-vectorize")))
#endif
void mix(uint32_t* __restrict out, const uint32_t* __restrict a, const uint32_t* __restrict b, uint32_t w, int32_t n) {
    for (int32_t i = 0; i < n; ++i) out[i] = lerp(a[i], b[i], w);
}

// Neighbouring texels mixed by a weight each, the texels of a run of columns that step by one.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("tree-vectorize")))
#endif
// Returns the texels' common bits, whose top byte is 255 when all are opaque.
uint32_t mixAcross(uint32_t* __restrict out, const uint32_t* __restrict texels, const uint32_t* __restrict w, int32_t n) {
    uint32_t common = ~0u;
    for (int32_t i = 0; i < n; ++i) {
        const uint32_t a = texels[i], b = texels[i + 1], iw = 256 - w[i];
        const uint32_t rb = (((a & 0x00ff00ff) * iw + (b & 0x00ff00ff) * w[i]) >> 8) & 0x00ff00ff;
        const uint32_t ag = ((((a >> 8) & 0x00ff00ff) * iw + ((b >> 8) & 0x00ff00ff) * w[i]) >> 8) & 0x00ff00ff;
        out[i] = rb | ag << 8;
        common &= out[i];
    }
    return common;
}

// The texels of a rectangle's columns blended across for one texture row at a time. Every pixel row of the rectangle
// takes the same columns, and at about one texel per pixel each texture row serves two pixel rows in turn: kept
// blended, it is computed once instead of twice, and the columns' clamping once per rectangle.
class BlendedRows {
public:
    void prepare(const Sampler& s, int64_t fx0, int64_t dfx, int32_t n) {
        m_sampler = &s;
        m_n = n;
        m_columns.resize(size_t(n) * 2);
        m_weights.resize(size_t(n));
        int64_t fx = fx0;
        for (int32_t i = 0; i < n; ++i, fx += dfx) {
            const int32_t ix = int32_t(fx >> 16);
            m_columns[size_t(i) * 2] = s.fixX(ix);
            m_columns[size_t(i) * 2 + 1] = s.fixX(ix + 1);
            m_weights[size_t(i)] = uint32_t(fx >> 8) & 0xff;
        }
        // Runs of columns whose texel pairs step by one (all of them at about one texel per pixel) blend as one.
        m_runs.clear();
        for (int32_t i = 0; i < n;) {
            int32_t j = i;
            while (j < n && m_columns[size_t(j) * 2 + 1] == m_columns[size_t(j) * 2] + 1 &&
                   (j == i || m_columns[size_t(j) * 2] == m_columns[size_t(j) * 2 - 2] + 1))
                ++j;
            if (j - i >= 8) {
                m_runs.push_back({i, j - i});
                i = j;
            } else {
                m_runs.push_back({i, -std::max(1, j - i)});
                i += std::max(1, j - i);
            }
        }
        for (auto& slot : m_slots) {
            slot.row = -1;
            slot.pixels.resize(size_t(n));
        }
    }
    // The blended texels of texture row y; the pointer holds until the second row after it is asked for.
    const uint32_t* blended(int32_t y) {
        for (auto& slot : m_slots) {
            if (slot.row == y) {
                slot.used = ++m_clock;
                return slot.pixels.data();
            }
        }
        return blend(y);
    }
    // Whether every texel of a row that blended() gave is opaque.
    bool opaque(const uint32_t* row) const {
        return row == m_slots[0].pixels.data() ? m_slots[0].opaque : m_slots[1].opaque;
    }
    // Two blended rows mixed by w, in a row of its own.
    const uint32_t* down(const uint32_t* a, const uint32_t* b, uint32_t w) {
        m_mixed.resize(size_t(m_n));
        mix(m_mixed.data(), a, b, w, m_n);
        return m_mixed.data();
    }

private:
    const uint32_t* blend(int32_t y) {
        Slot& slot = m_slots[0].used <= m_slots[1].used ? m_slots[0] : m_slots[1];
        slot.row = y;
        slot.used = ++m_clock;
        const uint32_t* src = m_sampler->pixels + size_t(y) * m_sampler->w;
        uint32_t* out = slot.pixels.data();
        uint32_t common = ~0u;
        for (const Run& run : m_runs) {
            if (run.length > 0) {
                common &= mixAcross(out + run.start, src + m_columns[size_t(run.start) * 2], m_weights.data() + run.start,
                                    run.length);
                continue;
            }
            for (int32_t i = run.start; i < run.start - run.length; ++i) {
                out[i] = lerp(src[m_columns[size_t(i) * 2]], src[m_columns[size_t(i) * 2 + 1]], m_weights[size_t(i)]);
                common &= out[i];
            }
        }
        slot.opaque = (common >> 24) == 255;
        return out;
    }
    // Columns from start: a run of stepping pairs for a positive length, single pairs for a negative one.
    struct Run {
        int32_t start;
        int32_t length;
    };
    struct Slot {
        int32_t row = -1;
        bool opaque = false;
        uint64_t used = 0;
        std::vector<uint32_t> pixels;
    };
    const Sampler* m_sampler = nullptr;
    int32_t m_n = 0;
    uint64_t m_clock = 0;
    std::vector<int32_t> m_columns;
    std::vector<uint32_t> m_weights;
    std::vector<uint32_t> m_mixed;
    std::vector<Run> m_runs;
    Slot m_slots[2];
};

// Axis-aligned textured rectangles (most draws): texel positions step in 16.16 fixed point, and the clamping to the
// region is skipped for rows that stay inside it.
template <bool Smooth, bool Tinted>
void texturedRect(Bitmap& target, const Sampler& s, int32_t startX, int32_t px0, int32_t px1, int32_t py0, int32_t py1,
                  float ua, float xa, float du, float va, float ya, float dv, uint32_t color) {
    const int32_t n = px1 - px0 + 1;
    // Texel positions step from the rectangle's first column, clipped or not, so that a clipped draw picks the same.
    const double texU0 = (ua + (startX + 0.5f - xa) * du) * s.w - (Smooth ? 0.5 : 0.0);
    const int64_t dfx = static_cast<int64_t>(std::llround(double(du) * s.w * 65536.0));
    const int64_t fx0 = static_cast<int64_t>(std::floor(texU0 * 65536.0)) + dfx * (px0 - startX);
    const int64_t fxLast = fx0 + dfx * (n - 1);
    const int64_t lo = std::min(fx0, fxLast) >> 16, hi = (std::max(fx0, fxLast) >> 16) + (Smooth ? 1 : 0);
    const bool inside = !s.repeat && lo >= s.x0 && hi < s.x1;
    thread_local BlendedRows rows;
    thread_local std::vector<uint32_t> picked;
    if constexpr (Smooth) rows.prepare(s, fx0, dfx, n);
    else if (picked.size() < size_t(n)) picked.resize(size_t(n));
    for (int32_t y = py0; y <= py1; ++y) {
        uint32_t* dst = target.row(y) + px0;
        float v = va + (y + 0.5f - ya) * dv;
        if constexpr (!Smooth) {
            int64_t fx = fx0;
            const uint32_t* src = s.pixels + size_t(s.fixY(floorInt(v * s.h))) * s.w;
            if (inside && dfx == 65536) {
                // One texel per pixel, left to right (most board art): a straight run of the row.
                overRow<Tinted>(dst, src + (fx0 >> 16), n, color);
                continue;
            }
            uint32_t* texels = picked.data();
            for (int32_t i = 0; i < n; ++i, fx += dfx)
                texels[i] = src[inside ? int32_t(fx >> 16) : s.fixX(int32_t(fx >> 16))];
            overRow<Tinted>(dst, texels, n, color);
        } else {
            float fy = v * s.h - 0.5f;
            int32_t iy = floorInt(fy);
            uint32_t wy = static_cast<uint32_t>((fy - iy) * 256.0f);
            const uint32_t* a = rows.blended(s.fixY(iy));
            const uint32_t* b = rows.blended(s.fixY(iy + 1));
            if (!Tinted && rows.opaque(a) && (wy == 0 || rows.opaque(b))) {
                // An opaque texel covers what lies below.
                if (wy == 0) std::copy(a, a + n, dst);
                else mix(dst, a, b, wy, n);
                continue;
            }
            overRow<Tinted>(dst, wy == 0 ? a : rows.down(a, b, wy), n, color);
        }
    }
}

void drawRect(Bitmap& target, const Bounds& bounds, const DrawQuad& q, const Sampler* sampler, SpanFn fn, bool smooth,
              uint32_t color) {
    float xa = q.v[0].x, xb = q.v[1].x, ya = q.v[0].y, yb = q.v[2].y;
    float ua = q.v[0].u, ub = q.v[1].u, va = q.v[0].v, vb = q.v[2].v;
    if (xa > xb) {
        std::swap(xa, xb);
        std::swap(ua, ub);
    }
    if (ya > yb) {
        std::swap(ya, yb);
        std::swap(va, vb);
    }
    int32_t px0 = std::max(0, static_cast<int32_t>(std::ceil(xa - 0.5f)));
    int32_t px1 = std::min(target.width() - 1, static_cast<int32_t>(std::ceil(xb - 0.5f)) - 1);
    int32_t py0 = std::max(0, static_cast<int32_t>(std::ceil(ya - 0.5f)));
    int32_t py1 = std::min(target.height() - 1, static_cast<int32_t>(std::ceil(yb - 0.5f)) - 1);
    if (px0 > px1 || py0 > py1) return;
    float du = (ub - ua) / (xb - xa), dv = (vb - va) / (yb - ya);
    // The sampling is chosen from the whole rectangle; the clip only bounds what is drawn.
    const int32_t startX = px0, startY = py0;
    const int32_t cx0 = std::max(px0, bounds.x0), cx1 = std::min(px1, bounds.x1);
    const int32_t cy0 = std::max(py0, bounds.y0), cy1 = std::min(py1, bounds.y1);
    if (cx0 > cx1 || cy0 > cy1) return;
    if (sampler) {
        const bool tinted = color != 0xffffffffu;
        // One texel per pixel on the pixel grid: bilinear sampling would give the texels themselves.
        if (smooth) {
            double tu = (ua + (startX + 0.5f - xa) * du) * sampler->w - 0.5,
                   tv = (va + (startY + 0.5f - ya) * dv) * sampler->h - 0.5;
            smooth = !(std::fabs(du * sampler->w - 1) < 1e-5 && std::fabs(dv * sampler->h - 1) < 1e-5 &&
                       std::fabs(tu - std::round(tu)) < 1e-3 && std::fabs(tv - std::round(tv)) < 1e-3);
        }
        if (smooth) {
            (tinted ? texturedRect<true, true> : texturedRect<true, false>)(target, *sampler, startX, cx0, cx1, cy0, cy1,
                                                                           ua, xa, du, va, ya, dv, color);
        } else {
            (tinted ? texturedRect<false, true> : texturedRect<false, false>)(target, *sampler, startX, cx0, cx1, cy0,
                                                                             cy1, ua, xa, du, va, ya, dv, color);
        }
        return;
    }
    if (!sampler && (color >> 24) == 255) {
        // An opaque colour covers what lies below.
        for (int32_t y = cy0; y <= cy1; ++y) std::fill(target.row(y) + cx0, target.row(y) + cx1 + 1, color);
        return;
    }
    float u0 = ua + (cx0 + 0.5f - xa) * du;
    for (int32_t y = cy0; y <= cy1; ++y) {
        float v = va + (y + 0.5f - ya) * dv;
        fn(target.row(y), cx0, cx1, u0, v, du, 0, sampler, color);
    }
}

struct P {
    float x, y, u, v;
};

void drawTriangle(Bitmap& target, const Bounds& bounds, P a, P b, P c, const Sampler* sampler, SpanFn fn,
                  uint32_t color) {
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (area == 0 || !std::isfinite(area)) return;
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    // Edge functions E = A x + B y + C, inside when all are >= 0 (ties only on left and top edges).
    struct Edge {
        float A, B, C;
        bool tieInside;
    };
    auto edge = [](const P& p, const P& q) {
        Edge e{-(q.y - p.y), q.x - p.x, (q.y - p.y) * p.x - (q.x - p.x) * p.y, false};
        e.tieInside = e.A > 0 || (e.A == 0 && e.B > 0);
        return e;
    };
    Edge edges[3] = {edge(a, b), edge(b, c), edge(c, a)};
    // Planes of u and v over the screen.
    float ux = ((b.u - a.u) * (c.y - a.y) - (c.u - a.u) * (b.y - a.y)) / area;
    float uy = ((c.u - a.u) * (b.x - a.x) - (b.u - a.u) * (c.x - a.x)) / area;
    float vx = ((b.v - a.v) * (c.y - a.y) - (c.v - a.v) * (b.y - a.y)) / area;
    float vy = ((c.v - a.v) * (b.x - a.x) - (b.v - a.v) * (c.x - a.x)) / area;
    float minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
    float minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
    int32_t py0 = std::max(bounds.y0, static_cast<int32_t>(std::ceil(minY - 0.5f)));
    int32_t py1 = std::min(bounds.y1, static_cast<int32_t>(std::ceil(maxY - 0.5f)));
    int32_t clipX0 = std::max(0, static_cast<int32_t>(std::floor(minX - 0.5f)));
    int32_t clipX1 = std::min(target.width() - 1, static_cast<int32_t>(std::ceil(maxX)));
    for (int32_t y = py0; y <= py1; ++y) {
        float yc = y + 0.5f;
        int32_t xs = clipX0, xe = clipX1;
        bool empty = false;
        for (const Edge& e : edges) {
            float k = e.B * yc + e.C;
            if (e.A == 0) {
                if (k < 0 || (k == 0 && !e.tieInside)) empty = true;
                continue;
            }
            float t = -k / e.A - 0.5f; // pixel index where the edge crosses this row
            if (e.A > 0) {             // x >= t
                int32_t s = e.tieInside ? static_cast<int32_t>(std::ceil(t)) : static_cast<int32_t>(std::floor(t)) + 1;
                xs = std::max(xs, s);
            } else { // x <= t
                int32_t s = e.tieInside ? static_cast<int32_t>(std::floor(t)) : static_cast<int32_t>(std::ceil(t)) - 1;
                xe = std::min(xe, s);
            }
        }
        if (empty || xs > xe) continue;
        float xc = xs + 0.5f;
        float u = a.u + ux * (xc - a.x) + uy * (yc - a.y);
        float v = a.v + vx * (xc - a.x) + vy * (yc - a.y);
        // Left of the clip the texture point steps on as the span would step it, so a clipped row samples the same.
        const int32_t from = std::max(xs, bounds.x0), to = std::min(xe, bounds.x1);
        if (from > to) continue;
        if (sampler) {
            for (int32_t x = xs; x < from; ++x) {
                u += ux;
                v += vx;
            }
        }
        fn(target.row(y), from, to, u, v, ux, vx, sampler, color);
    }
}

bool isAxisAligned(const DrawQuad& q) {
    const Vertex* v = q.v;
    return nearlyEqual(v[0].y, v[1].y) && nearlyEqual(v[2].y, v[3].y) && nearlyEqual(v[0].x, v[2].x) &&
           nearlyEqual(v[1].x, v[3].x) && nearlyEqual(v[0].v, v[1].v) && nearlyEqual(v[2].v, v[3].v) &&
           nearlyEqual(v[0].u, v[2].u) && nearlyEqual(v[1].u, v[3].u);
}

} // namespace

void Rasterizer::drawQuad(Bitmap& target, const DrawBatch& batch, const DrawQuad& q, const PixelBox* clip) {
    uint32_t color = q.v[0].color;
    if ((color >> 24) == 0 || target.empty()) return;
    Bounds bounds{0, 0, target.width() - 1, target.height() - 1};
    if (clip) {
        bounds = Bounds{std::max(bounds.x0, clip->x), std::max(bounds.y0, clip->y),
                        std::min(bounds.x1, clip->x + clip->w - 1), std::min(bounds.y1, clip->y + clip->h - 1)};
        if (bounds.x0 > bounds.x1 || bounds.y0 > bounds.y1) return;
        // A quad wholly outside the box costs no more than this look at its corners.
        float x0 = q.v[0].x, x1 = x0, y0 = q.v[0].y, y1 = y0;
        for (int i = 1; i < 4; ++i) {
            x0 = std::min(x0, q.v[i].x);
            x1 = std::max(x1, q.v[i].x);
            y0 = std::min(y0, q.v[i].y);
            y1 = std::max(y1, q.v[i].y);
        }
        if (x1 < float(bounds.x0) || x0 > float(bounds.x1 + 1) || y1 < float(bounds.y0) || y0 > float(bounds.y1 + 1)) return;
    }
    const Bitmap* tex = batch.texture ? batch.texture->bitmap() : nullptr;
    if (batch.texture && (!tex || tex->empty())) return;
    std::optional<Sampler> sampler;
    if (tex) sampler.emplace(*tex, q, batch.repeat);
    SpanFn fn = chooseSpan(tex != nullptr, batch.smoothing, color != 0xffffffffu);
    const Sampler* s = sampler ? &*sampler : nullptr;
    if (isAxisAligned(q)) {
        drawRect(target, bounds, q, s, fn, batch.smoothing, color);
        return;
    }
    auto p = [&](int i) { return P{q.v[i].x, q.v[i].y, q.v[i].u, q.v[i].v}; };
    drawTriangle(target, bounds, p(0), p(1), p(2), s, fn, color);
    drawTriangle(target, bounds, p(1), p(3), p(2), s, fn, color);
}

void Rasterizer::drawBatch(Bitmap& target, const DrawBatch& batch, const PixelBox* clip) {
    for (const DrawQuad& q : batch.quads) drawQuad(target, batch, q, clip);
}

void Rasterizer::draw(Bitmap& target, const RenderList& list, const PixelBox* clip) {
    for (const DrawBatch& b : list.batches()) drawBatch(target, b, clip);
}

} // namespace zarrow::platform
