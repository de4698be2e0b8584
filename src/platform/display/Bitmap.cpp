#include "platform/display/Bitmap.h"

#include <malloc.h>

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <string>

namespace zarrow::platform {

namespace {
// Pictures, their decoding buffers and the textures made of them are blocks of megabytes that come and go with
// each screen. glibc raises its mmap threshold to the size of each such block freed, after which they are carved
// from the heap, whose pages stay with the process once freed (tens of megabytes after a few screens). A fixed
// threshold gives every block of a quarter megabyte or more its own mapping, returned to the system when freed.
constexpr size_t LARGE_BYTES = 256 * 1024;
[[maybe_unused]] const bool largeBlocksMapped = mallopt(M_MMAP_THRESHOLD, int(LARGE_BYTES)) == 1;

struct IntRect {
    int32_t x0, y0, x1, y1;
};
IntRect clip(const Rectangle& r, int32_t w, int32_t h) {
    auto lo = [](double v, int32_t max) { return static_cast<int32_t>(std::clamp(std::floor(v), 0.0, double(max))); };
    return {lo(r.x, w), lo(r.y, h), lo(r.right(), w), lo(r.bottom(), h)};
}
} // namespace

Bitmap::Bitmap(int32_t width, int32_t height, uint32_t argb) {
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE ||
        int64_t(width) * height > MAX_PIXELS) {
        throw std::invalid_argument("bitmap size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " is out of range");
    }
    m_width = width;
    m_height = height;
    // Large pictures each get a page-aligned mapping of their own (above); were their pixels to start at the same
    // place in a page, the rasterizer's reads of one and writes to another would alias in the cache. Their starts
    // are staggered by whole cache lines instead. Pictures are made on the decoding threads too.
    static std::atomic<uint32_t> stagger{0};
    const size_t count = static_cast<size_t>(width) * height;
    const bool large = count * sizeof(uint32_t) >= LARGE_BYTES;
    m_offset = large ? (stagger.fetch_add(1, std::memory_order_relaxed) % 61) * 16 : 0;
    m_pixels = std::make_shared<std::vector<uint32_t>>(count + m_offset, premultiply(argb));
}

uint32_t Bitmap::premultiply(uint32_t argb) {
    uint32_t a = argb >> 24, r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
    auto m = [a](uint32_t c) { return (c * a + 127) / 255; };
    return pack(m(r), m(g), m(b), a);
}

uint32_t Bitmap::unpremultiply(uint32_t p) {
    uint32_t r = p & 0xff, g = (p >> 8) & 0xff, b = (p >> 16) & 0xff, a = p >> 24;
    if (a == 0) return 0;
    auto u = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return a << 24 | u(r) << 16 | u(g) << 8 | u(b);
}

uint32_t Bitmap::getPixel32(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    return unpremultiply(row(y)[x]);
}

void Bitmap::setPixel32(int32_t x, int32_t y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    row(y)[x] = premultiply(argb);
}

void Bitmap::fillRect(const Rectangle& rect, uint32_t argb) {
    IntRect r = clip(rect, m_width, m_height);
    uint32_t p = premultiply(argb);
    for (int32_t y = r.y0; y < r.y1; ++y) std::fill(row(y) + r.x0, row(y) + r.x1, p);
}

void Bitmap::copyPixels(const Bitmap& source, const Rectangle& sourceRect, const Point& dest) {
    IntRect s = clip(sourceRect, source.m_width, source.m_height);
    int32_t dx = static_cast<int32_t>(std::floor(dest.x)), dy = static_cast<int32_t>(std::floor(dest.y));
    for (int32_t y = s.y0; y < s.y1; ++y) {
        int32_t ty = dy + (y - s.y0);
        if (ty < 0 || ty >= m_height) continue;
        for (int32_t x = s.x0; x < s.x1; ++x) {
            int32_t tx = dx + (x - s.x0);
            if (tx >= 0 && tx < m_width) row(ty)[tx] = source.row(y)[x];
        }
    }
}

std::vector<uint8_t> Bitmap::toStraightRgba() const {
    std::vector<uint8_t> out(pixelCount() * 4);
    const uint32_t* pixels = data();
    for (size_t i = 0; i < pixelCount(); ++i) {
        uint32_t argb = unpremultiply(pixels[i]);
        out[i * 4 + 0] = (argb >> 16) & 0xff;
        out[i * 4 + 1] = (argb >> 8) & 0xff;
        out[i * 4 + 2] = argb & 0xff;
        out[i * 4 + 3] = argb >> 24;
    }
    return out;
}

Bitmap Bitmap::fromPixels(int32_t width, int32_t height, std::vector<uint32_t> pixels) {
    Bitmap bmp;
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE || int64_t(width) * height > MAX_PIXELS ||
        pixels.size() < size_t(width) * size_t(height)) {
        throw std::invalid_argument("bitmap size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " is out of range or more than its pixels");
    }
    pixels.resize(size_t(width) * size_t(height));
    bmp.m_width = width;
    bmp.m_height = height;
    bmp.m_pixels = std::make_shared<std::vector<uint32_t>>(std::move(pixels));
    return bmp;
}

Bitmap Bitmap::fromStraightRgba(const uint8_t* rgba, int32_t width, int32_t height) {
    Bitmap bmp(width, height);
    uint32_t* pixels = bmp.data();
    for (size_t i = 0; i < bmp.pixelCount(); ++i) {
        const uint8_t* p = rgba + i * 4;
        pixels[i] = premultiply(uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
    }
    return bmp;
}

} // namespace zarrow::platform
