#include "platform/display/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZARROW_AVX2_ROWS 1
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

// The pixels a quad may change, ends inclusive: the whole target, or the part of it a caller redraws.
struct Bounds {
    int32_t x0, y0, x1, y1;
};

#if defined(__SSE2__)
// Source over destination for two pixels in 16-bit lanes: min(255, d * (256 - sa) / 256 + s) once packed, as `over`.
inline __m128i over16(__m128i s16, __m128i d16) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xff), 0xff);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(_mm_set1_epi16(256), a)), 8), s16);
}
// Channels mixed by weights of 0 to 256 (towards b) in 16-bit lanes: a * (256 - w) + b * w stays below 65536, so
// these are lerp's bytes.
inline __m128i lerp16(__m128i a16, __m128i b16, __m128i w16) {
    const __m128i iw = _mm_sub_epi16(_mm_set1_epi16(256), w16);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a16, iw), _mm_mullo_epi16(b16, w16)), 8);
}
#endif

#if defined(ZARROW_AVX2_ROWS)
__attribute__((target("avx2"), always_inline)) inline __m256i overWide16(__m256i s16, __m256i d16) {
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, 0xff), 0xff);
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(d16, _mm256_sub_epi16(_mm256_set1_epi16(256), a)), 8),
                            s16);
}
// As overRow's vector loop, eight pixels at a time on processors that have AVX2: the same arithmetic per 16-bit lane,
// so the same bytes. Returns how many pixels it did (a multiple of eight).
template <bool Tinted>
__attribute__((target("avx2"))) int32_t overRowWide(uint32_t* __restrict dst, const uint32_t* __restrict src,
                                                      int32_t n, uint32_t color) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i tint =
        _mm256_add_epi16(_mm256_unpacklo_epi8(_mm256_set1_epi32(int32_t(color)), zero), _mm256_set1_epi16(1));
    int32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        if constexpr (!Tinted) {
            if ((uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(s, _mm256_set1_epi8(-1)))) & 0x88888888u) ==
                0x88888888u) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), s); // all opaque
                continue;
            }
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(s, zero)) == -1) continue; // all clear
        }
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        // Unpacking and packing stay within each 128-bit half, so the pixels come back in their order.
        __m256i slo = _mm256_unpacklo_epi8(s, zero), shi = _mm256_unpackhi_epi8(s, zero);
        if constexpr (Tinted) {
            slo = _mm256_srli_epi16(_mm256_mullo_epi16(slo, tint), 8);
            shi = _mm256_srli_epi16(_mm256_mullo_epi16(shi, tint), 8);
        }
        const __m256i lo = overWide16(slo, _mm256_unpacklo_epi8(d, zero));
        const __m256i hi = overWide16(shi, _mm256_unpackhi_epi8(d, zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_packus_epi16(lo, hi));
    }
    return i;
}
const bool hasAvx2 = __builtin_cpu_supports("avx2");
#endif

// A row of sources over a row of the target, optionally tinted first. Per channel `over` is min(255, d * (256 - sa)
// / 256 + s), opaque and clear sources included, so four pixels at a time give the very same bytes. Plain takes one
// pixel at a time, the reference the vector loop is held to.
template <bool Tinted>
inline void overRow(uint32_t* __restrict dst, const uint32_t* __restrict src, int32_t n, uint32_t color,
                    bool plain = false) {
    int32_t i = 0;
#if defined(ZARROW_AVX2_ROWS)
    if (!plain && n >= 8 && hasAvx2) i = overRowWide<Tinted>(dst, src, n, color);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i tint = _mm_add_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(int32_t(color)), zero), _mm_set1_epi16(1));
    auto half = [&](__m128i s16, __m128i d16) {
        if constexpr (Tinted) s16 = _mm_srli_epi16(_mm_mullo_epi16(s16, tint), 8);
        return over16(s16, d16);
    };
    for (; !plain && i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if constexpr (!Tinted) {
            if ((_mm_movemask_epi8(_mm_cmpeq_epi8(s, _mm_set1_epi8(-1))) & 0x8888) == 0x8888) { // all opaque
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
                continue;
            }
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xffff) continue; // all clear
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

// One colour over a row of the target: a full-screen dim or a faint touch blocker is a few hundred of these a frame.
inline void overColorRow(uint32_t* dst, int32_t n, uint32_t color, bool plain) {
    int32_t i = 0;
    if (!plain) {
        if (color == 0) return;
#if defined(__SSE2__)
        if ((color >> 24) == 255) { // covers what lies below
            const __m128i c = _mm_set1_epi32(int32_t(color));
            for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), c);
            std::fill(dst + i, dst + n, color);
            return;
        }
        const __m128i zero = _mm_setzero_si128();
        const __m128i s16 = _mm_unpacklo_epi8(_mm_set1_epi32(int32_t(color)), zero);
        for (; i + 4 <= n; i += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            const __m128i lo = over16(s16, _mm_unpacklo_epi8(d, zero)), hi = over16(s16, _mm_unpackhi_epi8(d, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
        }
#endif
    }
    for (; i < n; ++i) dst[i] = over(color, dst[i]);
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

// Whether n pixels stepping a texture coordinate t by dt (over `size` texels) pick texels first, first + step, ... with
// step ±1, all inside [lo, hi): one texel a pixel, starting a quarter of a texel or more from a texel's edge, so
// that the rounding of t's steps (far below a quarter of a texel over any row) picks the same texels as flooring
// each step does.
inline bool unitWalk(float t, float dt, int32_t size, int32_t n, int32_t lo, int32_t hi, bool repeat, int32_t& first,
                     int32_t& step) {
    if (repeat || n > 4096) return false;
    const float f = t * size, d = dt * size;
    if (std::fabs(std::fabs(d) - 1) > 1e-6f) return false;
    first = floorInt(f);
    const float frac = f - float(first);
    if (frac < 0.25f || frac > 0.75f) return false;
    step = d > 0 ? 1 : -1;
    const int32_t last = first + step * (n - 1);
    return std::min(first, last) >= lo && std::max(first, last) < hi;
}

// Paints the pixels [xs, xe] of one row, with u, v stepping linearly from (u, v) by (du, dv) per pixel.
template <bool Textured, bool Smooth, bool Tinted>
inline void span(uint32_t* row, int32_t xs, int32_t xe, float u, float v, float du, float dv, const Sampler* s,
                 uint32_t color, bool plain) {
    if constexpr (!Textured) {
        if (xe >= xs) overColorRow(row + xs, xe - xs + 1, color, plain);
    } else {
        // The texels first, then blended as one row.
        thread_local std::vector<uint32_t> texels;
        const int32_t n = xe - xs + 1;
        if (n <= 0) return;
        if (texels.size() < size_t(n)) texels.resize(size_t(n));
        uint32_t* out = texels.data();
        if (!Smooth && !plain && (du == 0 || dv == 0)) {
            // A quarter-turned quad walks one texel column or row: adding 0 leaves that coordinate as it was, so its
            // texel index is found once. At one texel a pixel with pixels on texel centres (a turned board tile) the
            // other index steps by one texel a pixel, and the texels are read without a look at the coordinates.
            int32_t first = 0, step = 0;
            if (du == 0) {
                const uint32_t* column = s->pixels + s->fixX(floorInt(u * s->w));
                if (unitWalk(v, dv, s->h, n, s->y0, s->y1, s->repeat, first, step)) {
                    const ptrdiff_t stride = ptrdiff_t(step) * s->w;
                    const uint32_t* texel = column + ptrdiff_t(first) * s->w;
                    for (int32_t i = 0; i < n; ++i, texel += stride) out[i] = *texel;
                } else {
                    for (int32_t i = 0; i < n; ++i, v += dv) out[i] = column[size_t(s->fixY(floorInt(v * s->h))) * s->w];
                }
            } else {
                const uint32_t* line = s->pixels + size_t(s->fixY(floorInt(v * s->h))) * s->w;
                if (unitWalk(u, du, s->w, n, s->x0, s->x1, s->repeat, first, step)) {
                    // Left to right the row's texels are the run itself.
                    if (step > 0) return overRow<Tinted>(row + xs, line + first, n, color, false);
                    for (int32_t i = 0; i < n; ++i) out[i] = line[first - i];
                } else {
                    for (int32_t i = 0; i < n; ++i, u += du) out[i] = line[s->fixX(floorInt(u * s->w))];
                }
            }
        } else {
            for (int32_t i = 0; i < n; ++i) {
                out[i] = Smooth ? s->bilinear(u, v) : s->nearest(u, v);
                u += du;
                v += dv;
            }
        }
        overRow<Tinted>(row + xs, out, n, color, plain);
    }
}

using SpanFn = void (*)(uint32_t*, int32_t, int32_t, float, float, float, float, const Sampler*, uint32_t, bool);

SpanFn chooseSpan(bool textured, bool smooth, bool tinted) {
    if (!textured) return span<false, false, false>;
    if (smooth) return tinted ? span<true, true, true> : span<true, true, false>;
    return tinted ? span<true, false, true> : span<true, false, false>;
}

bool nearlyEqual(float a, float b) { return std::fabs(a - b) < 1e-4f; }

// Two rows mixed by w (0 to 256, towards b).
void mix(uint32_t* __restrict out, const uint32_t* __restrict a, const uint32_t* __restrict b, uint32_t w, int32_t n,
         bool plain) {
    int32_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), w16 = _mm_set1_epi16(int16_t(w));
    for (; !plain && i + 4 <= n; i += 4) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i lo = lerp16(_mm_unpacklo_epi8(va, zero), _mm_unpacklo_epi8(vb, zero), w16);
        const __m128i hi = lerp16(_mm_unpackhi_epi8(va, zero), _mm_unpackhi_epi8(vb, zero), w16);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) out[i] = lerp(a[i], b[i], w);
}

// Neighbouring texels mixed by a weight each (0 to 255), the texels of a run of columns that step by one. Returns the
// results' common bits, whose top byte is 255 when all are opaque.
uint32_t mixAcross(uint32_t* __restrict out, const uint32_t* __restrict texels, const uint32_t* __restrict w, int32_t n,
                   bool plain) {
    uint32_t common = ~0u;
    int32_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i all = _mm_set1_epi32(-1);
    for (; !plain && i + 4 <= n; i += 4) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i + 1));
        // Each pixel's weight in its four channels' lanes.
        const __m128i w16 = _mm_packs_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(w + i)), zero);
        const __m128i pairs = _mm_unpacklo_epi16(w16, w16);
        const __m128i lo = lerp16(_mm_unpacklo_epi8(va, zero), _mm_unpacklo_epi8(vb, zero), _mm_unpacklo_epi32(pairs, pairs));
        const __m128i hi = lerp16(_mm_unpackhi_epi8(va, zero), _mm_unpackhi_epi8(vb, zero), _mm_unpackhi_epi32(pairs, pairs));
        const __m128i mixed = _mm_packus_epi16(lo, hi);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), mixed);
        all = _mm_and_si128(all, mixed);
    }
    alignas(16) uint32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), all);
    common = lanes[0] & lanes[1] & lanes[2] & lanes[3];
#endif
    for (; i < n; ++i) {
        out[i] = lerp(texels[i], texels[i + 1], w[i]);
        common &= out[i];
    }
    return common;
}

// The texels of a rectangle's columns blended across for one texture row at a time. Every pixel row of the rectangle
// takes the same columns, and at about one texel per pixel each texture row serves two pixel rows in turn: kept
// blended, it is computed once instead of twice, and the columns' clamping once per rectangle.
class BlendedRows {
public:
    void prepare(const Sampler& s, int64_t fx0, int64_t dfx, int32_t n, bool plain) {
        m_sampler = &s;
        m_plain = plain;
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
        mix(m_mixed.data(), a, b, w, m_n, m_plain);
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
                                    run.length, m_plain);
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
    bool m_plain = false;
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
                  float ua, float xa, float du, float va, float ya, float dv, uint32_t color, bool plain) {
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
    if constexpr (Smooth) rows.prepare(s, fx0, dfx, n, plain);
    else if (picked.size() < size_t(n)) picked.resize(size_t(n));
    for (int32_t y = py0; y <= py1; ++y) {
        uint32_t* dst = target.row(y) + px0;
        float v = va + (y + 0.5f - ya) * dv;
        if constexpr (!Smooth) {
            int64_t fx = fx0;
            const uint32_t* src = s.pixels + size_t(s.fixY(floorInt(v * s.h))) * s.w;
            if (inside && dfx == 65536) {
                // One texel per pixel, left to right (most board art): a straight run of the row.
                overRow<Tinted>(dst, src + (fx0 >> 16), n, color, plain);
                continue;
            }
            uint32_t* texels = picked.data();
            for (int32_t i = 0; i < n; ++i, fx += dfx)
                texels[i] = src[inside ? int32_t(fx >> 16) : s.fixX(int32_t(fx >> 16))];
            overRow<Tinted>(dst, texels, n, color, plain);
        } else {
            float fy = v * s.h - 0.5f;
            int32_t iy = floorInt(fy);
            uint32_t wy = static_cast<uint32_t>((fy - iy) * 256.0f);
            const uint32_t* a = rows.blended(s.fixY(iy));
            const uint32_t* b = rows.blended(s.fixY(iy + 1));
            if (!plain && !Tinted && rows.opaque(a) && (wy == 0 || rows.opaque(b))) {
                // An opaque texel covers what lies below.
                if (wy == 0) std::copy(a, a + n, dst);
                else mix(dst, a, b, wy, n, false);
                continue;
            }
            overRow<Tinted>(dst, wy == 0 ? a : rows.down(a, b, wy), n, color, plain);
        }
    }
}

// The one texel a region holds wherever it is sampled, when every texel in it is the same: a dim or a panel's flat
// middle stretched over the screen. Only regions far smaller than the pixels they would paint are looked through.
std::optional<uint32_t> uniformTexel(const Sampler& s, int64_t pixels) {
    const int64_t texels = int64_t(s.x1 - s.x0) * (s.y1 - s.y0);
    if (texels * 16 > pixels) return std::nullopt;
    const uint32_t first = s.pixels[size_t(s.y0) * s.w + s.x0];
    for (int32_t y = s.y0; y < s.y1; ++y) {
        const uint32_t* row = s.pixels + size_t(y) * s.w;
        for (int32_t x = s.x0; x < s.x1; ++x)
            if (row[x] != first) return std::nullopt;
    }
    return first;
}

void drawRect(Bitmap& target, const Bounds& box, const DrawQuad& q, const Sampler* sampler, bool smooth,
              uint32_t color, bool plain) {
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
    // The rectangle's pixels on the target choose the sampling; the box only bounds what is drawn, so that a draw
    // inside a box gives the pixels a whole draw gives there.
    const int32_t px0 = std::max(0, static_cast<int32_t>(std::ceil(xa - 0.5f)));
    const int32_t px1 = std::min(target.width() - 1, static_cast<int32_t>(std::ceil(xb - 0.5f)) - 1);
    const int32_t py0 = std::max(0, static_cast<int32_t>(std::ceil(ya - 0.5f)));
    const int32_t py1 = std::min(target.height() - 1, static_cast<int32_t>(std::ceil(yb - 0.5f)) - 1);
    if (px0 > px1 || py0 > py1) return;
    const int32_t cx0 = std::max(px0, box.x0), cx1 = std::min(px1, box.x1);
    const int32_t cy0 = std::max(py0, box.y0), cy1 = std::min(py1, box.y1);
    if (cx0 > cx1 || cy0 > cy1) return;
    const int32_t n = cx1 - cx0 + 1;
    if (sampler && !plain) {
        // A region of one texel value samples to that value everywhere (mixing equal texels gives them back), so
        // the quad is that colour.
        if (std::optional<uint32_t> texel = uniformTexel(*sampler, int64_t(px1 - px0 + 1) * (py1 - py0 + 1))) {
            color = color == 0xffffffffu ? *texel : modulate(*texel, color);
            sampler = nullptr;
            if (color == 0) return;
        }
    }
    float du = (ub - ua) / (xb - xa), dv = (vb - va) / (yb - ya);
    if (sampler) {
        const bool tinted = color != 0xffffffffu;
        // One texel per pixel on the pixel grid: bilinear sampling would give the texels themselves.
        if (smooth) {
            double tu = (ua + (px0 + 0.5f - xa) * du) * sampler->w - 0.5, tv = (va + (py0 + 0.5f - ya) * dv) * sampler->h - 0.5;
            smooth = !(std::fabs(du * sampler->w - 1) < 1e-5 && std::fabs(dv * sampler->h - 1) < 1e-5 &&
                       std::fabs(tu - std::round(tu)) < 1e-3 && std::fabs(tv - std::round(tv)) < 1e-3);
        }
        if (smooth) {
            (tinted ? texturedRect<true, true> : texturedRect<true, false>)(target, *sampler, px0, cx0, cx1, cy0, cy1, ua,
                                                                           xa, du, va, ya, dv, color, plain);
        } else {
            (tinted ? texturedRect<false, true> : texturedRect<false, false>)(target, *sampler, px0, cx0, cx1, cy0, cy1,
                                                                             ua, xa, du, va, ya, dv, color, plain);
        }
        return;
    }
    for (int32_t y = cy0; y <= cy1; ++y) overColorRow(target.row(y) + cx0, n, color, plain);
}

struct P {
    float x, y, u, v;
};

void drawTriangle(Bitmap& target, const Bounds& box, P a, P b, P c, const Sampler* sampler, SpanFn fn, uint32_t color,
                  bool plain) {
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
    int32_t py0 = std::max(box.y0, static_cast<int32_t>(std::ceil(minY - 0.5f)));
    int32_t py1 = std::min(box.y1, static_cast<int32_t>(std::ceil(maxY - 0.5f)));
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
        // Left of the box the texture point steps on as the span would step it, so a row inside a box samples the
        // same as the whole row.
        const int32_t from = std::max(xs, box.x0), to = std::min(xe, box.x1);
        if (from > to) continue;
        if (sampler) {
            for (int32_t x = xs; x < from; ++x) {
                u += ux;
                v += vx;
            }
        }
        fn(target.row(y), from, to, u, v, ux, vx, sampler, color, plain);
    }
}

bool isAxisAligned(const DrawQuad& q) {
    const Vertex* v = q.v;
    return nearlyEqual(v[0].y, v[1].y) && nearlyEqual(v[2].y, v[3].y) && nearlyEqual(v[0].x, v[2].x) &&
           nearlyEqual(v[1].x, v[3].x) && nearlyEqual(v[0].v, v[1].v) && nearlyEqual(v[2].v, v[3].v) &&
           nearlyEqual(v[0].u, v[2].u) && nearlyEqual(v[1].u, v[3].u);
}

void drawQuadIn(Bitmap& target, const Bounds& box, const DrawBatch& batch, const DrawQuad& q, bool plain) {
    uint32_t color = q.v[0].color;
    if ((color >> 24) == 0 || box.x0 > box.x1 || box.y0 > box.y1) return;
    // A quad wholly outside the box costs no more than this look at its corners.
    float x0 = q.v[0].x, x1 = x0, y0 = q.v[0].y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, q.v[i].x);
        x1 = std::max(x1, q.v[i].x);
        y0 = std::min(y0, q.v[i].y);
        y1 = std::max(y1, q.v[i].y);
    }
    if (x1 < float(box.x0) || x0 > float(box.x1 + 1) || y1 < float(box.y0) || y0 > float(box.y1 + 1)) return;
    const Bitmap* tex = batch.texture ? batch.texture->bitmap() : nullptr;
    if (batch.texture && (!tex || tex->empty())) return;
    std::optional<Sampler> sampler;
    if (tex) sampler.emplace(*tex, q, batch.repeat);
    const Sampler* s = sampler ? &*sampler : nullptr;
    if (isAxisAligned(q)) {
        drawRect(target, box, q, s, batch.smoothing, color, plain);
        return;
    }
    SpanFn fn = chooseSpan(tex != nullptr, batch.smoothing, color != 0xffffffffu);
    auto p = [&](int i) { return P{q.v[i].x, q.v[i].y, q.v[i].u, q.v[i].v}; };
    drawTriangle(target, box, p(0), p(1), p(2), s, fn, color, plain);
    drawTriangle(target, box, p(1), p(3), p(2), s, fn, color, plain);
}

// The target's pixels, within the clip box when there is one.
Bounds within(const Bitmap& target, const PixelBox* clip) {
    Bounds b{0, 0, target.width() - 1, target.height() - 1};
    if (clip) {
        b = Bounds{std::max(b.x0, clip->x), std::max(b.y0, clip->y), std::min(b.x1, clip->x + clip->w - 1),
                   std::min(b.y1, clip->y + clip->h - 1)};
    }
    return b;
}

// Whether every texel of a quad's region is opaque, so that the quad hides what lies below it. Kept for the few
// regions asked about (quads that cover a whole box), by texture and version.
bool opaqueRegion(const DrawBatch& batch, const Bitmap& texture, const DrawQuad& q) {
    struct Known {
        uint64_t id, version;
        int32_t x0, y0, x1, y1;
        bool opaque;
    };
    thread_local std::vector<Known> known;
    const Sampler s(texture, q, batch.repeat);
    const uint64_t id = batch.texture->id(), version = batch.texture->version();
    for (const Known& k : known)
        if (k.id == id && k.version == version && k.x0 == s.x0 && k.y0 == s.y0 && k.x1 == s.x1 && k.y1 == s.y1)
            return k.opaque;
    bool opaque = true;
    for (int32_t y = s.y0; y < s.y1 && opaque; ++y) {
        const uint32_t* row = s.pixels + size_t(y) * s.w;
        uint32_t all = 0xffffffffu;
        for (int32_t x = s.x0; x < s.x1; ++x) all &= row[x];
        opaque = (all >> 24) == 255;
    }
    if (known.size() >= 32) known.erase(known.begin());
    known.push_back({id, version, s.x0, s.y0, s.x1, s.y1, opaque});
    return opaque;
}

// Whether a quad paints every pixel of the box with an opaque colour.
bool coversOpaquely(const Bitmap& target, const Bounds& box, const DrawBatch& batch, const DrawQuad& q) {
    // Most quads are smaller than the box: two corners tell.
    if (std::max(q.v[0].x, q.v[3].x) < float(box.x1) || std::min(q.v[0].x, q.v[3].x) > float(box.x0 + 1) ||
        std::max(q.v[0].y, q.v[3].y) < float(box.y1) || std::min(q.v[0].y, q.v[3].y) > float(box.y0 + 1))
        return false;
    if ((q.v[0].color >> 24) != 255 || !isAxisAligned(q)) return false;
    for (const Vertex& v : q.v)
        if (v.color != q.v[0].color) return false;
    // The pixels drawRect paints; edges beyond the target are held to it first, where they paint the same.
    const float w = float(target.width()) + 1, h = float(target.height()) + 1;
    const float xa = std::clamp(std::min(q.v[0].x, q.v[1].x), -1.0f, w), xb = std::clamp(std::max(q.v[0].x, q.v[1].x), -1.0f, w);
    const float ya = std::clamp(std::min(q.v[0].y, q.v[2].y), -1.0f, h), yb = std::clamp(std::max(q.v[0].y, q.v[2].y), -1.0f, h);
    const int32_t px0 = std::max(0, static_cast<int32_t>(std::ceil(xa - 0.5f)));
    const int32_t px1 = std::min(target.width() - 1, static_cast<int32_t>(std::ceil(xb - 0.5f)) - 1);
    const int32_t py0 = std::max(0, static_cast<int32_t>(std::ceil(ya - 0.5f)));
    const int32_t py1 = std::min(target.height() - 1, static_cast<int32_t>(std::ceil(yb - 0.5f)) - 1);
    if (px0 > box.x0 || px1 < box.x1 || py0 > box.y0 || py1 < box.y1) return false;
    if (!batch.texture) return true;
    const Bitmap* texture = batch.texture->bitmap();
    return texture && !texture->empty() && opaqueRegion(batch, *texture, q);
}

} // namespace

Rasterizer::Start Rasterizer::firstShown(const Bitmap& target, const RenderList& list, const PixelBox* clip) {
    if (target.empty()) return Start{};
    const Bounds box = within(target, clip);
    if (box.x0 > box.x1 || box.y0 > box.y1) return Start{};
    const auto& batches = list.batches();
    for (size_t b = batches.size(); b-- > 0;) {
        const DrawBatch& batch = batches[b];
        for (size_t i = batch.quads.size(); i-- > 0;)
            if (coversOpaquely(target, box, batch, batch.quads[i])) return Start{b, i, true};
    }
    return Start{};
}

void Rasterizer::draw(Bitmap& target, const RenderList& list, const PixelBox* clip, Start from) {
    if (target.empty()) return;
    const Bounds box = within(target, clip);
    const auto& batches = list.batches();
    for (size_t b = from.batch; b < batches.size(); ++b) {
        const DrawBatch& batch = batches[b];
        for (size_t i = b == from.batch ? from.quad : 0; i < batch.quads.size(); ++i)
            drawQuadIn(target, box, batch, batch.quads[i], false);
    }
}

void Rasterizer::drawQuad(Bitmap& target, const DrawBatch& batch, const DrawQuad& q, const PixelBox* clip) {
    if (!target.empty()) drawQuadIn(target, within(target, clip), batch, q, false);
}

void Rasterizer::drawQuadPlainly(Bitmap& target, const DrawBatch& batch, const DrawQuad& q, const PixelBox* clip) {
    if (!target.empty()) drawQuadIn(target, within(target, clip), batch, q, true);
}

void Rasterizer::drawBatch(Bitmap& target, const DrawBatch& batch, const PixelBox* clip) {
    for (const DrawQuad& q : batch.quads) drawQuad(target, batch, q, clip);
}

void Rasterizer::draw(Bitmap& target, const RenderList& list, const PixelBox* clip) { draw(target, list, clip, Start{}); }

} // namespace zarrow::platform
