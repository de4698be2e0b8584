/*
 * Draws render lists on the CPU into a picture of its own, m_frame, and brings the changed boxes
 * to the window's SDL surface, converting pixels on the way. render() and present() are joined by
 * m_unshown: the first appends the boxes it has drawn, the second copies them and empties the
 * list, so several renders may come before one present. A list of another size replaces the frame,
 * and another surface makes the whole frame count as not yet shown.
 */
#include "platform/display/SurfaceRenderer.h"

#include "platform/display/SoftwareRenderer.h"

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <stdexcept>
#include <string>

namespace zarrow::platform {

SurfaceRenderer::SurfaceRenderer(SDL_Window* window) : m_window(window) {
    if (!m_window) throw std::invalid_argument("no SDL window");
    // Else SDL may put a renderer of its own, with a texture of the window's size, behind the surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SDL_GetWindowSurface(m_window)) {
        throw std::runtime_error(std::string("the window has no surface to draw on: ") + SDL_GetError());
    }
}

SurfaceRenderer::~SurfaceRenderer() = default;

void SurfaceRenderer::render(const RenderList& list) {
    if (m_frame.width() != list.width() || m_frame.height() != list.height()) {
        // A new bitmap holds nothing of earlier frames, so drawing only the changed boxes into it
        // would leave the rest blank.
        m_frame = Bitmap(list.width(), list.height());
        invalidate();
    }
    const FrameBoxes& drawn = damaged(list, true);
    if (drawn.empty()) return;
    SoftwareRenderer::drawFrame(m_frame, list, drawn.boxes);
    m_unshown.insert(m_unshown.end(), drawn.boxes.begin(), drawn.boxes.end());
    // Frames drawn and not shown pile up only where nothing presents them; their bounds then serve.
    if (m_unshown.size() > 4 * FrameDamage::MAX_BOXES) {
        // The bounds may take in pixels that did not change. That costs some copying but shows the
        // right picture, as m_frame is complete everywhere.
        const PixelBox bounds = FrameBoxes{m_unshown}.bounds();
        m_unshown.assign(1, bounds);
    }
}

void SurfaceRenderer::copyToSurface(const Bitmap& frame, SDL_Surface* surface, const PixelBox& box) {
    const bool locked = SDL_MUSTLOCK(surface);
    if (locked && SDL_LockSurface(surface) != 0) return;
    const uint32_t format = surface->format->format;
    auto* base = static_cast<uint8_t*>(surface->pixels);
    // A frame pixel keeps red in its low byte and the surface keeps blue there. For example
    // 0xff332211 becomes 0xff112233: green stays at 0x2200, 0x11 moves up 16 bits and 0x33 moves
    // down 16.
    if (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) {
        // Premultiplied colours over black are the colours themselves: red and blue trade places, alpha is full.
        const int32_t w = box.w;
        const size_t pitch = size_t(surface->pitch);
        for (int32_t y = box.y; y < box.y + box.h; ++y) {
            const uint32_t* __restrict from = frame.row(y) + box.x;
            uint32_t* __restrict to = reinterpret_cast<uint32_t*>(base + size_t(y) * pitch) + box.x;
            int32_t x = 0;
#if defined(__SSE2__)
            const __m128i green = _mm_set1_epi32(0x0000ff00), low = _mm_set1_epi32(0x000000ff);
            const __m128i alpha = _mm_set1_epi32(int32_t(0xff000000u));
            // Four pixels at a time, with unaligned loads and stores because a box may begin at
            // any x.
            for (; x + 4 <= w; x += 4) {
                const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
                const __m128i red = _mm_slli_epi32(_mm_and_si128(p, low), 16);
                const __m128i blue = _mm_and_si128(_mm_srli_epi32(p, 16), low);
                const __m128i out = _mm_or_si128(_mm_or_si128(_mm_and_si128(p, green), alpha), _mm_or_si128(red, blue));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), out);
            }
#endif
            // Finishes what the vector loop left: of a row 10 wide it does the last 2 pixels, or
            // all 10 where SSE2 is not compiled in.
            for (; x < w; ++x) {
                const uint32_t p = from[x];
                to[x] = 0xff000000u | (p & 0x0000ff00u) | (p & 0xffu) << 16 | (p >> 16 & 0xffu);
            }
        }
    } else {
        // Any other format through SDL's conversion, a row at a time, each made opaque first.
        std::vector<uint32_t> row(size_t(box.w));
        const int bytes = surface->format->BytesPerPixel;
        for (int32_t y = box.y; y < box.y + box.h; ++y) {
            const uint32_t* from = frame.row(y) + box.x;
            for (int32_t x = 0; x < box.w; ++x) row[size_t(x)] = from[x] | 0xff000000u;
            SDL_ConvertPixels(box.w, 1, SDL_PIXELFORMAT_RGBA32, row.data(), box.w * 4, format,
                              base + size_t(y) * size_t(surface->pitch) + size_t(box.x) * size_t(bytes),
                              surface->pitch);
        }
    }
    if (locked) SDL_UnlockSurface(surface);
}

void SurfaceRenderer::present() {
    // SDL replaces the surface when the window is resized, so the pointer is asked for at each
    // present and not kept for drawing.
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    if (!surface || m_frame.empty()) return;
    const PixelBox all{0, 0, m_frame.width(), m_frame.height()};
    // The size is compared as well as the pointer, since a new surface may lie at the address of
    // the old one.
    if (surface != m_surface || surface->w != m_surfaceWidth || surface->h != m_surfaceHeight) {
        m_surface = surface;
        m_surfaceWidth = surface->w;
        m_surfaceHeight = surface->h;
        m_unshown.assign(1, all);
    }
    m_rects.clear();
    bool whole = false;
    for (const PixelBox& unshown : m_unshown) {
        // Surface and frame can differ in size around a resize, and copyToSurface() needs a box
        // inside both. With a surface 640 wide and a larger frame, a box at x 600 of width 100 is
        // cut to width 40.
        const PixelBox box = unshown.intersected(PixelBox{0, 0, surface->w, surface->h}).intersected(all);
        if (box.empty()) continue;
        copyToSurface(m_frame, surface, box);
        m_rects.push_back(SDL_Rect{box.x, box.y, box.w, box.h});
        whole |= box.whole(surface->w, surface->h);
    }
    m_unshown.clear();
    if (m_rects.empty()) return;
    if (whole) SDL_UpdateWindowSurface(m_window);
    else SDL_UpdateWindowSurfaceRects(m_window, m_rects.data(), int(m_rects.size()));
}

Bitmap SurfaceRenderer::readPixels() const {
    // Works on a copy, so the alpha that drawing left in m_frame stays as it is.
    Bitmap shown = m_frame;
    if (shown.empty()) return shown;
    uint32_t* pixels = shown.data();
    for (size_t i = 0, n = size_t(shown.width()) * size_t(shown.height()); i < n; ++i) pixels[i] |= 0xff000000u;
    return shown;
}

} // namespace zarrow::platform
