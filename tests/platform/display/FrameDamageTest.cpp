// The parts of a frame drawn again: a picture kept between frames and drawn again box by box equals the frame drawn
// whole, and the boxes stay few and near what changed.
#include "platform/display/Bitmap.h"
#include "platform/display/FrameDamage.h"
#include "platform/display/Rasterizer.h"
#include "platform/display/RenderList.h"
#include "platform/display/SoftwareRenderer.h"
#include "platform/display/Texture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
namespace {

constexpr int32_t W = 160, H = 100;

// A texture whose every texel differs from its neighbours, so that a texel picked one off shows.
std::shared_ptr<Texture> ramp(int32_t w, int32_t h, uint32_t alpha = 0xff) {
    Bitmap bitmap(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            bitmap.setPixel32(x, y, alpha << 24 | uint32_t(x * 37 % 256) << 16 | uint32_t(y * 53 % 256) << 8 | uint32_t((x + y) * 11 % 256));
    return Texture::fromBitmap(std::move(bitmap));
}

// One drawn quad of a scene: a texture's part (u0..u1, a clip's frame) at a box, tinted.
struct Sprite {
    std::shared_ptr<Texture> texture;
    float x0, y0, x1, y1;
    uint32_t color = 0xffffffff;
    float u0 = 0, u1 = 1;
    bool smoothing = true;
};

RenderList frameOf(const std::vector<Sprite>& scene) {
    RenderList list(W, H, 0xff203040);
    for (const Sprite& s : scene) {
        DrawQuad q;
        q.v[0] = {s.x0, s.y0, s.u0, 0, s.color};
        q.v[1] = {s.x1, s.y0, s.u1, 0, s.color};
        q.v[2] = {s.x0, s.y1, s.u0, 1, s.color};
        q.v[3] = {s.x1, s.y1, s.u1, 1, s.color};
        q.clampU0 = q.clampV0 = 0;
        q.clampU1 = q.clampV1 = 1;
        list.add(s.texture, s.smoothing, false, q);
    }
    return list;
}

int32_t differing(const Bitmap& a, const Bitmap& b) {
    int32_t n = 0;
    for (int32_t y = 0; y < a.height(); ++y)
        for (int32_t x = 0; x < a.width(); ++x) n += a.row(y)[x] != b.row(y)[x];
    return n;
}

// Boxes inside the target.
void expectInside(const FrameBoxes& drawn, int32_t width = W, int32_t height = H) {
    for (size_t i = 0; i < drawn.boxes.size(); ++i) {
        const PixelBox& a = drawn.boxes[i];
        EXPECT_FALSE(a.empty());
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= width && a.y + a.h <= height) << "box " << i << " inside";
    }
}

class FrameDamageTest : public testing::Test {
protected:
    FrameDamageTest() {
        // A background, two pieces that overlap, sparkles far apart, a bar over the bottom, quads over the right and
        // the top left edges, and a row of small tiles.
        m_scene = {
            {m_background, 0, 0, W, H},
            {m_piece, 20, 20, 36, 36},
            {m_glass, 28, 24, 44, 40},
            {m_sparkle, 130, 10, 138, 18, 0xffffffff, 0, 0.5f},
            {m_sparkle, 10, 70, 18, 78, 0xffffffff, 0, 0.5f},
            {nullptr, 0, 90, W, H, 0x80402010},
            {m_glass, 150, 40, 170, 60},
            {m_piece, -5, -5, 8, 8},
        };
        for (int32_t i = 0; i < 12; ++i) m_scene.push_back({m_piece, 50.f + 9 * i, 60, 56.f + 9 * i, 66, 0xffffffff, 0, 1, false});
    }

    std::shared_ptr<Texture> m_background = ramp(40, 25), m_piece = ramp(16, 16), m_glass = ramp(12, 12, 0x90),
                             m_sparkle = ramp(8, 4);
    std::vector<Sprite> m_scene;
};

TEST_F(FrameDamageTest, AFrameDrawnBoxByBoxEqualsTheWholeRedraw) {
    enum Sprites { BACKGROUND, PIECE, GLASS, SPARKLE, SPARKLE2, BAR, RIGHT_EDGE, TOP_LEFT, TILES };
    struct Case {
        const char* what;
        std::function<void(std::vector<Sprite>&)> change;
        size_t maxBoxes;
        // Of the target, at most; 1 when the whole is drawn.
        double maxShare;
    };
    auto at = [](Sprite& s, float dx, float dy) {
        s.x0 += dx, s.x1 += dx, s.y0 += dy, s.y1 += dy;
    };
    const Case cases[] = {
        {"nothing changed", [](auto&) {}, 0, 0},
        {"a piece moved", [&](auto& s) { at(s[PIECE], 3, 2); }, 1, 0.06},
        {"a piece faded", [](auto& s) { s[GLASS].color = 0x80808080; }, 1, 0.04},
        {"a piece hidden", [](auto& s) { s.erase(s.begin() + GLASS); }, 1, 0.04},
        {"a piece shown over another", [&](auto& s) { s.insert(s.begin() + GLASS, Sprite{m_glass, 24, 30, 34, 40}); }, 1, 0.04},
        {"two pieces trade places in the drawing order", [](auto& s) { std::swap(s[PIECE], s[GLASS]); }, 1, 0.06},
        {"two sparkles far apart step to their next pictures",
         [](auto& s) {
             s[SPARKLE].u0 = s[SPARKLE2].u0 = 0.5f;
             s[SPARKLE].u1 = s[SPARKLE2].u1 = 1;
         },
         2, 0.05},
        {"a quad moved further over the right edge", [&](auto& s) { at(s[RIGHT_EDGE], 6, -3); }, 1, 0.05},
        {"a quad moved further over the top left edge", [&](auto& s) { at(s[TOP_LEFT], -3, -2); }, 1, 0.02},
        {"a quad moved out of the target", [&](auto& s) { at(s[TOP_LEFT], -60, -60); }, 1, 0.02},
        {"a quad came from beyond what an int holds", [&](auto& s) { at(s[TOP_LEFT], 1e12f, 3); }, 1, 0.02},
        {"a translucent bar tinted anew", [](auto& s) { s[BAR].color = 0x80102040; }, 1, 0.14},
        {"many quads came at once in the middle of the list",
         [&](auto& s) {
             for (int32_t i = 0; i < 30; ++i) s.insert(s.begin() + SPARKLE, Sprite{m_sparkle, 60.f + i, 20, 66.f + i, 26});
         },
         1, 0.1},
        {"every tile of a row moved",
         [&](auto& s) {
             for (size_t i = TILES; i < s.size(); ++i) at(s[i], 0, 1);
         },
         FrameDamage::MAX_BOXES, 0.1},
        {"changes here and there, more than the boxes allowed",
         [&](auto& s) {
             for (int32_t i = 0; i < 40; ++i) s.push_back({m_sparkle, float(i * 37 % 150), float(i * 23 % 90), float(i * 37 % 150) + 3, float(i * 23 % 90) + 3});
         },
         FrameDamage::MAX_BOXES, 1},
        {"the background stretched anew", [](auto& s) { s[BACKGROUND].x1 = W + 1; }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Sprite> changed = m_scene;
        c.change(changed);
        // The kept picture holds the scene; the changed frame is drawn in its boxes, and the scene again after it.
        FrameDamage damage;
        Bitmap kept(W, H);
        SoftwareRenderer::drawFrame(kept, frameOf(m_scene), damage.next(frameOf(m_scene)).boxes);
        for (const std::vector<Sprite>* scene : {&changed, &m_scene}) {
            const RenderList list = frameOf(*scene);
            const FrameBoxes& drawn = damage.next(list);
            expectInside(drawn);
            EXPECT_LE(drawn.boxes.size(), c.maxBoxes);
            EXPECT_LE(double(drawn.area()), c.maxShare * W * H);
            SoftwareRenderer::drawFrame(kept, list, drawn.boxes);
            Bitmap whole(W, H);
            SoftwareRenderer::drawFrame(whole, list);
            EXPECT_EQ(differing(kept, whole), 0) << (scene == &changed ? "the changed frame" : "the scene again");
        }
    }
}

// Opaque tiles side by side on a grid (a flooded area of the board), each stepping to its next picture, under the
// pieces that stand on them: a box for each tile, which the tile hides everything below, and the boxes drawn give
// the whole redraw's pixels.
TEST_F(FrameDamageTest, OpaqueTilesSideBySideKeepABoxEachThatTheTileCovers) {
    auto scene = [&](float u0) {
        std::vector<Sprite> s = {{m_background, 0, 0, W, H}};
        for (int32_t row = 0; row < 2; ++row)
            for (int32_t column = 0; column < 3; ++column) {
                const float x = 10.f + 30 * column, y = 10.f + 30 * row;
                s.push_back({m_piece, x, y, x + 30, y + 30, 0xffffffff, u0, u0 + 0.5f, false});
            }
        for (int32_t row = 0; row < 2; ++row)
            for (int32_t column = 0; column < 3; ++column) {
                const float x = 14.f + 30 * column, y = 14.f + 30 * row;
                s.push_back({m_glass, x, y, x + 22, y + 22});
            }
        return s;
    };
    FrameDamage damage;
    Bitmap kept(W, H);
    SoftwareRenderer::drawFrame(kept, frameOf(scene(0)), damage.next(frameOf(scene(0))).boxes);
    const RenderList list = frameOf(scene(0.5f));
    const FrameBoxes& drawn = damage.next(list);
    ASSERT_EQ(drawn.boxes.size(), 6u);
    for (const PixelBox& box : drawn.boxes) {
        EXPECT_EQ(box.w, 30);
        EXPECT_EQ(box.h, 30);
        EXPECT_TRUE(Rasterizer::firstShown(kept, list, &box).covered) << "the box at " << box.x << ", " << box.y;
    }
    SoftwareRenderer::drawFrame(kept, list, drawn.boxes);
    Bitmap whole(W, H);
    SoftwareRenderer::drawFrame(whole, list);
    EXPECT_EQ(differing(kept, whole), 0);
}

TEST_F(FrameDamageTest, ANewSizeColourOrLostPictureIsDrawnWhole) {
    FrameDamage damage;
    EXPECT_TRUE(damage.next(frameOf(m_scene)).whole(W, H)) << "the first frame";
    EXPECT_TRUE(damage.next(frameOf(m_scene)).empty());
    damage.invalidate();
    EXPECT_TRUE(damage.next(frameOf(m_scene)).whole(W, H)) << "after invalidate";
    RenderList other(W, H, 0xff000000);
    const RenderList scene = frameOf(m_scene);
    for (const DrawBatch& b : scene.batches())
        for (const DrawQuad& q : b.quads) other.add(b.texture, b.smoothing, b.repeat, q);
    EXPECT_TRUE(damage.next(other).whole(W, H)) << "another clearing colour";
    EXPECT_TRUE(damage.next(frameOf(m_scene), false).whole(W, H)) << "not partial";
    EXPECT_TRUE(damage.next(frameOf(m_scene)).whole(W, H)) << "after a frame that was not partial";
}

// Raw boxes, gathered: every pixel of them lies in a box, the boxes are inside the target, at most MAX_BOXES, and
// no more than they need to be.
TEST(FrameDamage, BoxesAreJoinedWhenTheyOverlapCappedAndGiveWayToTheWholeWhenTheyCoverMostOfIt) {
    struct Case {
        const char* what;
        std::vector<PixelBox> raw;
        size_t boxes;
        bool whole = false;
        int32_t width = W, height = H;
    };
    // Far enough apart that each would keep a box of its own.
    std::vector<PixelBox> scattered;
    for (int32_t i = 0; i < 40; ++i) scattered.push_back({i * 97, i * 97, 4, 4});
    std::vector<PixelBox> most;
    for (int32_t y = 0; y < 8; ++y) most.push_back({0, y * 10, 150, 9});
    const Case cases[] = {
        {"none", {}, 0},
        {"two far apart", {{2, 2, 8, 8}, {140, 80, 8, 8}}, 2},
        {"two side by side", {{10, 10, 20, 20}, {30, 10, 20, 20}}, 2},
        {"two a pixel apart", {{10, 10, 20, 20}, {31, 10, 20, 20}}, 2},
        {"two overlapping", {{10, 10, 20, 20}, {25, 25, 20, 20}}, 1},
        {"one inside another", {{10, 10, 40, 40}, {20, 20, 5, 5}}, 1},
        {"a box that grows onto a third", {{0, 0, 10, 10}, {140, 0, 10, 10}, {5, 0, 140, 10}}, 1},
        {"outside or partly outside the target", {{-30, -30, 10, 10}, {155, 95, 20, 20}, {W, 0, 5, 5}}, 1},
        {"more than allowed", scattered, FrameDamage::MAX_BOXES, false, 4000, 4000},
        {"most of the target", most, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameBoxes out;
        FrameDamage::gather(c.raw, c.width, c.height, out);
        EXPECT_EQ(out.boxes.size(), c.boxes);
        EXPECT_EQ(out.whole(c.width, c.height), c.whole);
        expectInside(out, c.width, c.height);
        int32_t uncovered = 0;
        for (const PixelBox& r : c.raw) {
            const PixelBox inside = r.intersected({0, 0, c.width, c.height});
            for (int32_t y = inside.y; y < inside.y + inside.h; ++y)
                for (int32_t x = inside.x; x < inside.x + inside.w; ++x) {
                    bool in = false;
                    for (const PixelBox& b : out.boxes) in |= !b.intersected({x, y, 1, 1}).empty();
                    uncovered += !in;
                }
        }
        EXPECT_EQ(uncovered, 0);
    }
}

} // namespace
} // namespace zarrow::platform
