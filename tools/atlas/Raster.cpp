/*
 * Paints bitmaps by calling a colour function at points of a canvas, and supplies noise and
 * blending for such functions. A piece wraps a painter and its canvas size in a callback, which
 * puts off the painting until a pixel size is known. Nothing is kept between calls, so equal
 * arguments give equal noise.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>

namespace zarrow::content {

using platform::Bitmap;

Bitmap Raster::paint(int32_t width, int32_t height, double canvasWidth, double canvasHeight, const Painter& painter) {
    constexpr int32_t S = 4;
    Bitmap out(width, height, 0);
    const double kx = canvasWidth / width;
    const double ky = canvasHeight / height;
    for (int32_t y = 0; y < height; ++y) {
        uint32_t* row = out.row(y);
        for (int32_t x = 0; x < width; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int32_t sy = 0; sy < S; ++sy) {
                for (int32_t sx = 0; sx < S; ++sx) {
                    const Rgba c = painter((x + (sx + 0.5) / S) * kx, (y + (sy + 0.5) / S) * ky);
                    const double al = std::clamp(c.alpha, 0.0, 1.0);
                    // Colour is weighted by alpha before summing, so clear samples add no tint and
                    // the pixel comes out premultiplied: 4 of 16 samples in opaque red give red 64
                    // and alpha 64.
                    r += std::clamp(c.color.r, 0.0, 1.0) * al;
                    g += std::clamp(c.color.g, 0.0, 1.0) * al;
                    b += std::clamp(c.color.b, 0.0, 1.0) * al;
                    a += al;
                }
            }
            const double n = S * S;
            auto byte = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
            row[x] = Bitmap::pack(byte(r / n), byte(g / n), byte(b / n), byte(a / n));
        }
    }
    return out;
}

double Raster::noise(double x, double y, double period, int32_t cells, uint32_t seed) {
    auto hash = [&](int32_t i, int32_t j) {
        // Wraps lattice indices, negatives included: with 4 cells, 4 becomes 0 and -1 becomes 3,
        // so opposite edges share values. cells must be above 0.
        i = ((i % cells) + cells) % cells;
        j = ((j % cells) + cells) % cells;
        uint32_t h = static_cast<uint32_t>(i) * 374761393u + static_cast<uint32_t>(j) * 668265263u + seed * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        h ^= h >> 16;
        return (h & 0xFFFF) / 32767.5 - 1.0;
    };
    const double fx = x / period * cells;
    const double fy = y / period * cells;
    const int32_t ix = static_cast<int32_t>(std::floor(fx));
    const int32_t iy = static_cast<int32_t>(std::floor(fy));
    const double tx = fx - ix;
    const double ty = fy - iy;
    // These weights have zero slope at 0 and 1, which softens the lattice lines; 0.25 becomes
    // about 0.156.
    const double sx = tx * tx * (3 - 2 * tx);
    const double sy = ty * ty * (3 - 2 * ty);
    const double a = hash(ix, iy) + (hash(ix + 1, iy) - hash(ix, iy)) * sx;
    const double b = hash(ix, iy + 1) + (hash(ix + 1, iy + 1) - hash(ix, iy + 1)) * sx;
    return a + (b - a) * sy;
}

ArtPiece Raster::piece(std::string name, int32_t width, int32_t height, Painter painter, bool extrude) {
    ArtPiece p;
    p.name = std::move(name);
    p.width = width;
    p.height = height;
    p.trim = false;
    p.extrude = extrude;
    // The painter is copied in, and the piece's own size stays the canvas: a 16-wide piece drawn
    // 32 pixels wide steps 0.5 units a pixel.
    p.raster = [painter, width, height](int32_t w, int32_t h) { return paint(w, h, width, height, painter); };
    return p;
}

Rgba Raster::over(Rgba a, Rgba b) {
    // Colours here are not premultiplied, hence the division by outA: red at 0.5 over blue at 0.5
    // gives alpha 0.75, red 0.67 and blue 0.33.
    const double outA = a.alpha + b.alpha * (1 - a.alpha);
    if (outA <= 0) {
        return {{0, 0, 0}, 0};
    }
    auto ch = [&](double ca, double cb) { return (ca * a.alpha + cb * b.alpha * (1 - a.alpha)) / outA; };
    return {{ch(a.color.r, b.color.r), ch(a.color.g, b.color.g), ch(a.color.b, b.color.b)}, outA};
}

} // namespace zarrow::content
