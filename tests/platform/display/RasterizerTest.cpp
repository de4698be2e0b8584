#include "platform/display/Rasterizer.h"
#include "platform/display/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <random>
#include <string>

namespace zarrow::platform {
namespace {

// Premultiplied pixels of every kind: clear, faint, half, opaque.
uint32_t randomPixel(std::mt19937& random, bool opaque) {
    static constexpr uint32_t alphas[] = {0, 1, 3, 77, 128, 200, 254, 255};
    const uint32_t a = opaque ? 255 : alphas[random() % 8];
    auto channel = [&] { return a == 0 ? 0 : uint32_t(random() % (a + 1)); };
    return Bitmap::pack(channel(), channel(), channel(), a);
}

// A 64 x 64 atlas: a varied translucent region at the left, a varied opaque one at the bottom right, and a 4 x 4
// region of one colour at the top right (as a dim's stretched texture).
std::shared_ptr<Texture> atlas() {
    std::mt19937 random(7);
    std::vector<uint32_t> pixels(64 * 64);
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x)
            pixels[size_t(y) * 64 + x] = x >= 40 && y < 8 ? Bitmap::pack(10, 20, 30, 96) : randomPixel(random, x >= 32 && y >= 32);
    return Texture::fromBitmap(Bitmap::fromPixels(64, 64, std::move(pixels)));
}

struct Region {
    const char* name;
    float x0, y0, x1, y1; // texels of the atlas; the clamp region is the sampled rectangle's bounds
};

struct Placement {
    const char* name;
    float x0, y0, x1, y1; // target pixels; x0 > x1 mirrors
    float s0 = 0, t0 = 0, s1 = 1, t1 = 1; // the share of the region it shows (beyond 1 repeats or clamps)
    float turn = 0; // quarter turns about the box's centre
};

DrawQuad quad(const Placement& p, const Region& r, uint32_t color) {
    auto u = [&](float s) { return (r.x0 + s * (r.x1 - r.x0)) / 64.f; };
    auto v = [&](float t) { return (r.y0 + t * (r.y1 - r.y0)) / 64.f; };
    const float cx = (p.x0 + p.x1) / 2, cy = (p.y0 + p.y1) / 2;
    const double angle = p.turn * std::numbers::pi / 2;
    // Whole quarter turns land exactly, as a laid board tile does.
    const float c = float(std::round(std::cos(angle) * 1e6) / 1e6), sn = float(std::round(std::sin(angle) * 1e6) / 1e6);
    auto at = [&](float x, float y, float s, float t) {
        return Vertex{cx + (x - cx) * c - (y - cy) * sn, cy + (x - cx) * sn + (y - cy) * c, u(s), v(t), color};
    };
    DrawQuad q{};
    q.v[0] = at(p.x0, p.y0, p.s0, p.t0);
    q.v[1] = at(p.x1, p.y0, p.s1, p.t0);
    q.v[2] = at(p.x0, p.y1, p.s0, p.t1);
    q.v[3] = at(p.x1, p.y1, p.s1, p.t1);
    q.clampU0 = r.x0 / 64.f, q.clampV0 = r.y0 / 64.f, q.clampU1 = r.x1 / 64.f, q.clampV1 = r.y1 / 64.f;
    return q;
}

TEST(Rasterizer, FastPathsAndClippedDrawsDrawWhatThePlainLoopsDraw) {
    const Region regions[] = {
        {"translucent", 0, 0, 32, 64}, {"opaque", 32, 32, 64, 64}, {"one colour", 44, 2, 48, 6}, {"part", 5, 9, 25, 27},
        {"one colour but its left column", 39, 2, 43, 6}, {"small", 10, 10, 13, 13}};
    const Placement placements[] = {
        {"texel per pixel", 4, 3, 24, 21, 0, 0, 20.f / 32, 18.f / 64},
        {"fractional edges", 4.3f, 2.7f, 30.6f, 21.2f},
        {"shrunk", 1.5f, 1.5f, 24, 24},
        {"stretched", 0.25f, 0, 63.75f, 47.5f, 0.1f, 0.2f, 0.3f, 0.35f},
        {"clipped at every edge", -10.4f, -7.2f, 70.3f, 58.8f},
        {"mirrored", 40.2f, 30.7f, 8.9f, 2.1f},
        {"beyond the region", 2, 2, 50, 40, -0.5f, -0.25f, 1.5f, 1.75f},
        {"thinner than a pixel", 10.2f, 3, 10.9f, 40},
        {"clipped unscaled", -3, -5, 29, 59},
        {"a quarter turn", 8, 6, 40, 38, 0, 0, 1, 0.5f, 1},
        {"three quarter turns, mirrored", 40.5f, 6, 8.5f, 38, 0, 0, 1, 0.5f, 3},
        {"a quarter turn over the edge", -6, 20, 30, 56, 0, 0, 1, 0.5f, 1},
        {"turned a little", 10, 8, 50, 40, 0, 0, 1, 1, 0.2f},
    };
    // Premultiplied: white, tinted, half white, a faint black blocker, a translucent grey.
    const uint32_t colors[] = {0xffffffffu, 0xff40c080u, 0x80808080u, 0x03000000u, 0xcc202020u};
    const auto texture = atlas();
    std::mt19937 random(11);
    Bitmap background(64, 48);
    for (int32_t i = 0; i < 64 * 48; ++i) background.data()[i] = randomPixel(random, false);

    int32_t cases = 0;
    for (int32_t kind = 0; kind < 4; ++kind) { // 0: plain colour; 1 to 3: textured, smooth / repeating
        const bool textured = kind > 0, smooth = kind != 2, repeat = kind == 3;
        DrawBatch batch;
        if (textured) batch.texture = texture;
        batch.smoothing = smooth;
        batch.repeat = repeat;
        for (const Region& region : regions) {
            if (!textured && &region != regions) continue;
            for (const Placement& placement : placements) {
                for (uint32_t color : colors) {
                    const DrawQuad q = quad(placement, region, color);
                    Bitmap fast = background, plain = background, boxed = background;
                    Rasterizer::drawQuad(fast, batch, q);
                    Rasterizer::drawQuadPlainly(plain, batch, q);
                    // A redraw of a part of the target gives there what the whole draw gives, and nothing beyond.
                    const PixelBox box{13, 9, 23, 17};
                    Rasterizer::drawQuad(boxed, batch, q, &box);
                    int32_t wrong = 0, first = -1;
                    for (int32_t i = 0; i < 64 * 48; ++i) {
                        const int32_t x = i % 64, y = i / 64;
                        const bool inside = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
                        if (fast.data()[i] == plain.data()[i] &&
                            boxed.data()[i] == (inside ? plain : background).data()[i])
                            continue;
                        if (first < 0) first = i;
                        ++wrong;
                    }
                    char label[160];
                    std::snprintf(label, sizeof label, "%s, %s region, %s, colour %08x", textured ? smooth ? repeat ? "repeating" : "smooth" : "nearest" : "colour",
                                  region.name, placement.name, color);
                    EXPECT_EQ(wrong, 0) << label << ": first at (" << first % 64 << ", " << first / 64 << ")";
                    ++cases;
                }
            }
        }
    }
    EXPECT_GT(cases, 600);
}

// A frame drawn inside a box starts at the last quad that paints the whole box opaquely: what lies below it (the
// clearing too) cannot show, and the box gets what clearing and drawing every quad plainly gives.
TEST(Rasterizer, AQuadThatHidesTheWholeBoxStartsTheDraw) {
    const auto texture = atlas();
    const Region translucent{"translucent", 0, 0, 32, 64}, opaque{"opaque", 32, 32, 64, 64};
    struct Quad {
        bool textured;
        Region region;
        Placement placement;
        uint32_t color;
        bool smooth = true;
    };
    struct Case {
        const char* what;
        Quad cover;
        bool covers;
    };
    // The box is (13, 9) to (35, 25), ends inclusive.
    const Case cases[] = {
        {"an opaque colour", {false, opaque, {"", 10, 6, 40, 30}, 0xff204080u}, true},
        {"an opaque region stretched and smoothed", {true, opaque, {"", 12.6f, 8.6f, 36.4f, 26.4f}, 0xffffffffu}, true},
        {"an opaque region tinted", {true, opaque, {"", 2, 2, 60, 40}, 0xff40c080u}, true},
        {"an opaque region, nearest", {true, opaque, {"", 0, 0, 64, 48}, 0xffffffffu, false}, true},
        {"a translucent region", {true, translucent, {"", 0, 0, 64, 48}, 0xffffffffu}, false},
        {"an opaque region faded", {true, opaque, {"", 0, 0, 64, 48}, 0x80808080u}, false},
        {"short of the box's last column", {false, opaque, {"", 10, 6, 35.4f, 30}, 0xff204080u}, false},
        {"turned a little", {false, opaque, {"", 5, 2, 45, 36, 0, 0, 1, 1, 0.05f}, 0xff204080u}, false},
    };
    std::mt19937 random(5);
    Bitmap start(64, 48);
    for (int32_t i = 0; i < 64 * 48; ++i) start.data()[i] = randomPixel(random, false);
    const PixelBox box{13, 9, 23, 17};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Quads below the cover, the cover, and quads over it.
        const Quad quads[] = {
            {false, opaque, {"", 0, 0, 64, 48}, 0x80000000u},
            {true, translucent, {"", 4.5f, 3.5f, 50, 44}, 0xffffffffu},
            c.cover,
            {true, translucent, {"", 20.5f, 12, 44, 30}, 0xcc202020u},
            {false, opaque, {"", 8, 20, 30, 40, 0, 0, 1, 1, 0.3f}, 0x80402010u},
        };
        RenderList list(64, 48, 0xff336699);
        for (const Quad& q : quads)
            list.add(q.textured ? texture : nullptr, q.smooth, false, quad(q.placement, q.region, q.color));
        const Rasterizer::Start first = Rasterizer::firstShown(start, list, &box);
        EXPECT_EQ(first.covered, c.covers);
        if (c.covers) {
            const DrawQuad cover = quad(c.cover.placement, c.cover.region, c.cover.color);
            EXPECT_EQ(std::memcmp(&list.batches()[first.batch].quads[first.quad], &cover, sizeof cover), 0)
                << "the draw starts at the cover";
        }
        Bitmap drawn = start, plain = start;
        SoftwareRenderer::drawFrame(drawn, list, &box);
        plain.fillRect(Rectangle(box.x, box.y, box.w, box.h), list.clearColor());
        for (const DrawBatch& batch : list.batches())
            for (const DrawQuad& q : batch.quads) Rasterizer::drawQuadPlainly(plain, batch, q, &box);
        int32_t wrong = 0;
        for (int32_t i = 0; i < 64 * 48; ++i) wrong += drawn.data()[i] != plain.data()[i];
        EXPECT_EQ(wrong, 0);
    }
}

// The dim's stretched texture of one colour and a faint blocker still change what lies below exactly as blending says.
TEST(Rasterizer, FlatRegionsAndFaintColoursStillBlend) {
    DrawBatch colour;
    Bitmap target(8, 4, 0xff808080);
    DrawQuad q = quad({"whole", 0, 0, 8, 4}, {"", 0, 0, 64, 64}, 0x03000000u);
    Rasterizer::drawQuad(target, colour, q);
    EXPECT_EQ(target.getPixel32(5, 2), 0xff7e7e7eu) << "128 * 253 / 256";
    DrawBatch stretched;
    stretched.texture = atlas();
    Rasterizer::drawQuad(target, stretched, quad({"whole", 0, 0, 8, 4}, {"one colour", 44, 2, 48, 6}, 0xffffffffu));
    // 126 * 160 / 256 + the texel's premultiplied channel.
    EXPECT_EQ(Bitmap::premultiply(target.getPixel32(3, 1)), Bitmap::pack(78 + 10, 78 + 20, 78 + 30, 255));
}

} // namespace
} // namespace zarrow::platform
