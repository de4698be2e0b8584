// SDL's renderer (its software form, which needs no display) draws a render list as the software renderer does.
#include "platform/display/Bitmap.h"
#include "platform/display/RenderList.h"
#include "platform/display/SdlRenderer.h"
#include "platform/display/SoftwareRenderer.h"
#include "platform/display/Texture.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace zarrow::platform {
namespace {

// A texture of four coloured quarters: which corner lands where shows how a quad was mapped.
std::shared_ptr<Texture> quarters() {
    Bitmap bitmap(16, 16);
    bitmap.fillRect(Rectangle(0, 0, 8, 8), 0xffff0000);
    bitmap.fillRect(Rectangle(8, 0, 8, 8), 0xff00ff00);
    bitmap.fillRect(Rectangle(0, 8, 8, 8), 0xff0000ff);
    bitmap.fillRect(Rectangle(8, 8, 8, 8), 0xffffff00);
    return Texture::fromBitmap(std::move(bitmap));
}

// The whole texture over the target rectangle (x0, y0)-(x1, y1): its corners, top-left, top-right, bottom-left and
// bottom-right of the texture, go to the target's corners numbered the same way in `at`.
DrawQuad quad(float x0, float y0, float x1, float y1, const int (&at)[4]) {
    DrawQuad q;
    const float xy[4][2] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) q.v[i] = {xy[at[i]][0], xy[at[i]][1], uv[i][0], uv[i][1], 0xffffffff};
    q.clampU0 = q.clampV0 = 0;
    q.clampU1 = q.clampV1 = 1;
    return q;
}

TEST(SdlRenderer, UprightFlippedAndTurnedQuadsLandAsTheSoftwareRendererDrawsThem) {
    struct Case {
        const char* what;
        int at[4];
    };
    const Case cases[] = {
        {"upright", {0, 1, 2, 3}},
        {"flipped across", {1, 0, 3, 2}},
        {"flipped over", {2, 3, 0, 1}},
        {"turned a quarter clockwise", {1, 3, 0, 2}},
        {"turned a quarter anticlockwise", {2, 0, 3, 1}},
        {"turned half", {3, 2, 1, 0}},
    };
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        SdlRenderer renderer(sdl);
        const auto texture = quarters();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            RenderList list(48, 48);
            list.add(texture, false, false, quad(8, 8, 40, 40, c.at));
            renderer.render(list);
            const Bitmap shown = renderer.readPixels();
            SoftwareRenderer software;
            software.render(list);
            // The centre of each quarter of the drawn square.
            for (int32_t y : {16, 32}) {
                for (int32_t x : {16, 32}) {
                    EXPECT_EQ(shown.row(y)[x], software.picture().row(y)[x]) << x << "," << y;
                }
            }
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

// A texture made from a picture that is then dropped (as a loader drops its images) holds what it needs to be
// uploaded again once the renderer has lost its textures.
TEST(SdlRenderer, ATextureOfADroppedPictureDrawsAgainAfterTheTexturesAreLost) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        SdlRenderer renderer(sdl);
        auto picture = std::make_shared<Bitmap>(*quarters()->bitmap());
        const auto texture = Texture::fromBitmap(*picture);
        picture.reset();
        RenderList list(32, 32);
        list.add(texture, false, false, quad(0, 0, 32, 32, {0, 1, 2, 3}));
        renderer.render(list);
        const Bitmap before = renderer.readPixels();
        EXPECT_EQ(before.getPixel32(4, 4), 0xffff0000u);
        EXPECT_EQ(before.getPixel32(28, 28), 0xffffff00u);
        renderer.releaseTextures();
        EXPECT_EQ(renderer.cachedTextures(), 0u);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl); // the lost picture
        renderer.render(list);
        EXPECT_EQ(renderer.cachedTextures(), 1u);
        EXPECT_EQ(renderer.readPixels().toStraightRgba(), before.toStraightRgba());
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}


// A map tile scaled and reaching past the target's edges, as on the zoomed-in map: the part inside shows the tile's
// own part, as the software renderer draws it (its red and green count the tile's columns and rows).
TEST(SdlRenderer, AScaledTileReachingPastTheEdgesShowsItsOwnPartInside) {
    constexpr int32_t W = 1280, H = 800, SIDE = 1024;
    Bitmap tile(SIDE, SIDE);
    for (int32_t y = 0; y < SIDE; ++y) {
        for (int32_t x = 0; x < SIDE; ++x) tile.row(y)[x] = 0xff000000 | uint32_t(x / 4) << 16 | uint32_t(y / 4) << 8;
    }
    const auto texture = Texture::fromBitmap(std::move(tile));
    const int upright[4] = {0, 1, 2, 3};
    struct Case {
        const char* what;
        float x, y, size, height = 0;
        float right = 0, bottom = 0; // the far corner, when given
    };
    const Case cases[] = {
        {"past the left and top, scaled up", -675.707f, -615.645f, 1154.929f},
        {"past the left only, scaled up", -675.707f, 30.5f, 1154.929f},
        {"past the top only, scaled up", 100.3f, -615.645f, 1154.929f},
        {"past the right and bottom, scaled up", 478.096f, 537.955f, 1154.929f},
        {"past the left and top, scaled down", -300.5f, -200.25f, 900.5f},
        {"past the left and top, unscaled", -100, -100, SIDE},
        {"wholly above, beside a tile past the left and top", -675.707f, -1769.245f, 1154.929f},
        // Corners whose sums in floats miss the far corner by a rounding.
        {"past the left and top as on the zoomed-in map", -0x1.51da86p+9f, -0x1.33d28ep+9f, 0, 0, 0x1.df38eep+8f, 0x1.0d8a72p+9f},
    };
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        SdlRenderer renderer(sdl);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            RenderList list(W, H);
            const float right = c.right != 0 ? c.right : c.x + c.size;
            const float bottom = c.bottom != 0 ? c.bottom : c.y + (c.height > 0 ? c.height : c.size);
            list.add(texture, true, false, quad(c.x, c.y, right, bottom, upright));
            renderer.render(list);
            const Bitmap shown = renderer.readPixels();
            SoftwareRenderer software;
            software.render(list);
            int32_t far = 0;
            // Every point of the target away from the tile's smoothed edges.
            auto nearEdge = [&](int32_t p, float from, float to) {
                return std::fabs(float(p) - from) < 3 || std::fabs(float(p) - to) < 3;
            };
            for (int32_t y = 0; y < H; y += 7) {
                for (int32_t x = 0; x < W; x += 7) {
                    if (nearEdge(x, c.x, right) || nearEdge(y, c.y, bottom)) continue;
                    const uint32_t a = shown.row(y)[x], b = software.picture().row(y)[x];
                    for (int shift : {8, 16}) {
                        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 3) {
                            if (far++ == 0) ADD_FAILURE() << "first at " << x << "," << y;
                            break;
                        }
                    }
                }
            }
            EXPECT_EQ(far, 0);
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}

// A still frame draws nothing; a changed one draws again only the box round what changed, and shows the same picture
// as a renderer drawing that frame whole.
TEST(SdlRenderer, OnlyThePartOfTheFrameThatChangedIsDrawnAgain) {
    constexpr int32_t W = 96, H = 64;
    Bitmap ground(40, 30);
    for (int32_t y = 0; y < 30; ++y) {
        for (int32_t x = 0; x < 40; ++x) ground.row(y)[x] = 0xff000000 | uint32_t(x * 6) << 16 | uint32_t(y * 8) << 8 | 0x40;
    }
    const auto background = Texture::fromBitmap(std::move(ground));
    const auto glow = quarters();
    const int upright[4] = {0, 1, 2, 3};
    // The background stretched over the target, the glow scaled about (30, 30), and a quad that stays put.
    auto frame = [&](float scale, bool withGlow, bool withLast) {
        RenderList list(W, H, 0xff202020);
        list.add(background, true, false, quad(0, 0, W, H, upright));
        if (withGlow) list.add(glow, true, false, quad(30 - 10 * scale, 30 - 10 * scale, 30 + 10 * scale, 30 + 10 * scale, upright));
        if (withLast) list.add(glow, false, false, quad(70, 10, 86, 26, upright));
        return list;
    };
    struct Case {
        const char* what;
        float scale;
        bool glow, last;
        bool drawn;
        // The glow's pixels are painted anew before the frame.
        bool repaint = false;
    };
    // Sizes come round again, as a clip's pictures do: what was scaled for them before must show what they are now.
    const Case cases[] = {
        {"the same frame again", 1, true, true, false},
        {"the glow grown", 1.1f, true, true, true},
        {"the glow shrunk", 0.85f, true, true, true},
        {"the glow gone", 0.85f, false, true, true},
        {"the glow back", 1, true, true, true},
        {"the glow grown again", 1.1f, true, true, true},
        {"the glow repainted at a size it had", 0.85f, true, true, true, true},
        {"the glow back again", 1, true, true, true},
        {"the last quad gone", 1, true, false, true},
    };
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* fresh = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface && fresh) << SDL_GetError();
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    SDL_Renderer* sdlFresh = SDL_CreateSoftwareRenderer(fresh);
    ASSERT_TRUE(sdl && sdlFresh) << SDL_GetError();
    {
        SdlRenderer renderer(sdl);
        renderer.render(frame(1, true, true));
        EXPECT_TRUE(renderer.lastDrawn().whole(W, H)) << "the first frame is drawn whole";
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            if (c.repaint) {
                glow->bitmap()->fillRect(Rectangle(0, 0, 8, 16), 0xffffffff);
                glow->touch();
            }
            const RenderList list = frame(c.scale, c.glow, c.last);
            renderer.render(list);
            const FrameBoxes& drawn = renderer.lastDrawn();
            if (!c.drawn) {
                EXPECT_TRUE(drawn.empty());
                continue;
            }
            EXPECT_GT(drawn.area(), 0);
            // New pixels change the last quad too, which shows the same texture.
            if (!c.repaint) {
                EXPECT_LT(drawn.area(), W * H / 4) << "only the changed quad's box";
            }
            SdlRenderer whole(sdlFresh);
            whole.render(list);
            const Bitmap shown = renderer.readPixels(), expected = whole.readPixels();
            int32_t different = 0;
            for (int32_t y = 0; y < H; ++y) {
                for (int32_t x = 0; x < W; ++x) different += shown.row(y)[x] != expected.row(y)[x];
            }
            EXPECT_EQ(different, 0);
        }
        renderer.invalidate();
        renderer.render(frame(1, true, false));
        EXPECT_TRUE(renderer.lastDrawn().whole(W, H)) << "a lost picture is drawn whole";
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyRenderer(sdlFresh);
    SDL_FreeSurface(surface);
    SDL_FreeSurface(fresh);
}

} // namespace
} // namespace zarrow::platform
