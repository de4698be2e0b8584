// zarrow-background REGION OUTPUT.jpg: paints the region's picture behind the board (1136 x 640, the design stage)
// and writes it as a JPEG: a sky in the region's colours, two ranges of hills and a soft vignette, calm enough that
// the board reads over it.
#include "platform/display/Bitmap.h"
#include "platform/display/JpegCodec.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace {

struct Rgb {
    // Nominally 0 to 1; values are clamped only when a pixel is packed.
    double r, g, b;
};

// Linear blend: t = 0 gives a, t = 1 gives b.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

struct Palette {
    // The brace lists in paletteOf() depend on this order.
    Rgb skyTop, skyLow, far, near;
};

// Each region its own light; an unknown region takes a colour from its name.
Palette paletteOf(const std::string& region) {
    static const std::map<std::string, Palette> known{
        {"Pellanland", {{0.20, 0.36, 0.62}, {0.78, 0.86, 0.80}, {0.36, 0.52, 0.46}, {0.20, 0.36, 0.26}}},
        {"Hollisar", {{0.36, 0.24, 0.52}, {0.92, 0.72, 0.62}, {0.52, 0.38, 0.50}, {0.30, 0.22, 0.34}}},
        {"Peskettland", {{0.16, 0.42, 0.50}, {0.86, 0.90, 0.70}, {0.56, 0.56, 0.36}, {0.34, 0.36, 0.20}}},
        {"Verrant", {{0.42, 0.18, 0.18}, {0.94, 0.66, 0.40}, {0.56, 0.30, 0.22}, {0.30, 0.16, 0.14}}},
        {"OpalindCity", {{0.10, 0.14, 0.30}, {0.50, 0.60, 0.82}, {0.26, 0.30, 0.48}, {0.14, 0.16, 0.28}}},
        {"Social", {{0.22, 0.30, 0.40}, {0.70, 0.76, 0.80}, {0.36, 0.42, 0.48}, {0.22, 0.26, 0.30}}},
    };
    if (auto it = known.find(region); it != known.end()) return it->second;
    // A 32-bit FNV-1a hash, written out so that a name gets the same colour on every run and
    // platform, which std::hash doesn't promise.
    uint32_t h = 2166136261u;
    for (char c : region) h = (h ^ uint8_t(c)) * 16777619u;
    const double hue = (h % 360) / 360.0;
    // Three sines about a third of a turn apart keep each channel between 0.1 and 0.7, leaving
    // room to darken and lighten it below.
    const Rgb base{0.4 + 0.3 * std::sin(6.28 * hue), 0.4 + 0.3 * std::sin(6.28 * (hue + 0.33)),
                   0.4 + 0.3 * std::sin(6.28 * (hue + 0.66))};
    return {mix(base, {0, 0, 0}, 0.5), mix(base, {1, 1, 1}, 0.5), base, mix(base, {0, 0, 0}, 0.6)};
}

// The three weights add up to 0.85, so the result stays within plus or minus 0.85; the caller
// multiplies it into pixels.
double ridge(double x, double phase, double scale) {
    return std::sin(x * 0.006 * scale + phase) * 0.5 + std::sin(x * 0.017 * scale + 2 * phase) * 0.25 +
           std::sin(x * 0.041 * scale + 3 * phase) * 0.1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zarrow-background REGION OUTPUT.jpg\n";
        return 2;
    }
    try {
        constexpr int32_t W = 1136, H = 640;
        const Palette p = paletteOf(argv[1]);
        zarrow::platform::Bitmap picture(W, H);
        for (int32_t y = 0; y < H; ++y)
            for (int32_t x = 0; x < W; ++x) {
                // The exponent brings the low colour up sooner: halfway down, the blend is already
                // about 0.57.
                Rgb c = mix(p.skyTop, p.skyLow, std::pow(double(y) / H, 0.8));
                // Centred on y = 352 and at most 51 pixels away from it.
                const double farLine = H * 0.55 + ridge(x, 1.3, 1.0) * 60;
                const double nearLine = H * 0.72 + ridge(x, 4.1, 0.7) * 50;
                // Haze is strongest at the ridge, 25% of the low sky, and drops to about 9% 40
                // pixels below it.
                if (y > farLine) c = mix(p.far, p.skyLow, 0.25 * std::exp(-(y - farLine) / 40));
                // Has to come after the far hills, because it overwrites them where the ranges
                // overlap.
                if (y > nearLine) c = mix(p.near, p.far, 0.3 * std::exp(-(y - nearLine) / 30));
                const double dx = (x - W / 2.0) / W, dy = (y - H / 2.0) / H;
                // Full brightness in the centre, 0.55 in the corners, where dx and dy are both
                // half and the sum doubles to 1.
                const double vignette = 1 - 0.45 * (dx * dx + dy * dy) * 2;
                // Adding 0.5 before the cast rounds to the nearest step, so 0.5 becomes 128.
                auto channel = [&](double v) { return uint32_t(std::clamp(v * vignette, 0.0, 1.0) * 255 + 0.5); };
                picture.setPixel32(x, y, 0xFF000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b));
            }
        const std::vector<uint8_t> bytes = zarrow::platform::JpegCodec::encode(picture, 86);
        std::ofstream out(argv[2], std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "zarrow-background: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
