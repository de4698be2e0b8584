/*
 * Draws a coloured halo by blurring the picture's alpha channel, scaling the result into a glow
 * opacity and laying the original pixels over it. padding() and apply() derive the same capped
 * sigma from blur and scale, so the room reserved round the object matches the blur's reach. The
 * picture must already include that padding, since nothing is drawn past its edges.
 */
#include "platform/display/GlowFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zarrow::platform {

namespace {
// Caps the kernel's radius at 192 pixels, since the cost per pixel grows with the radius.
constexpr double MAX_SIGMA = 64;

// Blurs a single channel along rows then columns with a Gaussian of the given sigma.
void gaussian(std::vector<float>& channel, int32_t w, int32_t h, double sigma) {
    int32_t radius = static_cast<int32_t>(std::ceil(sigma * 3));
    // A sigma of 0 ends here, before the division by it below.
    if (radius < 1) return;
    std::vector<float> kernel(size_t(radius) * 2 + 1);
    double sum = 0;
    for (int32_t i = -radius; i <= radius; ++i) sum += kernel[size_t(i + radius)] = float(std::exp(-(i * i) / (2 * sigma * sigma)));
    // Weights are made to add up to 1, so an evenly covered area keeps its alpha.
    for (auto& k : kernel) k = float(k / sum);
    std::vector<float> tmp(channel.size());
    for (int32_t y = 0; y < h; ++y) {
        const float* src = channel.data() + size_t(y) * w;
        float* dst = tmp.data() + size_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            float v = 0;
            for (int32_t k = -radius; k <= radius; ++k) {
                int32_t sx = x + k;
                // Samples outside the picture count as transparent, as the weights are not
                // rescaled at the edges.
                if (sx >= 0 && sx < w) v += src[sx] * kernel[size_t(k + radius)];
            }
            dst[x] = v;
        }
    }
    for (int32_t x = 0; x < w; ++x) {
        for (int32_t y = 0; y < h; ++y) {
            float v = 0;
            for (int32_t k = -radius; k <= radius; ++k) {
                int32_t sy = y + k;
                if (sy >= 0 && sy < h) v += tmp[size_t(sy) * w + x] * kernel[size_t(k + radius)];
            }
            channel[size_t(y) * w + x] = v;
        }
    }
}
} // namespace

GlowFilter::GlowFilter(uint32_t rgb, double alpha, double blur, double strength, double resolution)
    : m_color(rgb & 0xffffff), m_alpha(std::clamp(alpha, 0.0, 1.0)), m_blur(std::max(0.0, blur)),
      m_strength(std::max(0.0, strength)), m_resolution(resolution) {}

// Three sigmas, where the kernel ends, plus a spare pixel: blur 1 at scale 2 gives 6 + 1 = 7.
double GlowFilter::padding(double scale) const { return std::ceil(std::min(MAX_SIGMA, m_blur * scale) * 3) + 1; }

void GlowFilter::apply(Bitmap& picture, double scale) const {
    const int32_t w = picture.width(), h = picture.height();
    uint32_t* p = picture.data();
    std::vector<float> alpha(size_t(w) * h);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = float(p[i] >> 24) / 255.0f;
    gaussian(alpha, w, h, std::min(MAX_SIGMA, m_blur * scale));
    const uint32_t cr = (m_color >> 16) & 0xff, cg = (m_color >> 8) & 0xff, cb = m_color & 0xff;
    for (size_t i = 0; i < alpha.size(); ++i) {
        // Strength is capped before alpha applies: coverage 0.75 with strength 2 becomes 1, and
        // alpha 0.5 then leaves 0.5.
        double ga = std::min(1.0, double(alpha[i]) * m_strength) * m_alpha;
        uint32_t a8 = static_cast<uint32_t>(std::lround(ga * 255));
        if (a8 == 0) continue;
        // The object over its glow.
        uint32_t src = p[i];
        uint32_t sa = src >> 24, inv = 255 - sa;
        // The glow colour is premultiplied by its opacity, then dimmed by what the object covers.
        // With a8 = 128, a channel of 255 adds 128 under a clear pixel and 0 under an opaque one.
        auto mix = [&](uint32_t s, uint32_t g) { return std::min<uint32_t>(255, s + (g * a8 / 255) * inv / 255); };
        uint32_t r = mix(src & 0xff, cr), g = mix((src >> 8) & 0xff, cg), b = mix((src >> 16) & 0xff, cb);
        uint32_t a = std::min<uint32_t>(255, sa + a8 * inv / 255);
        p[i] = Bitmap::pack(r, g, b, a);
    }
}

} // namespace zarrow::platform
