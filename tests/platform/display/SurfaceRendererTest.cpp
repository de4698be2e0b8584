// Our own renderer of a window's frames: what it draws and copies to the window equals the software renderer's
// picture, and a frame drawn again only where it changed equals the frame drawn whole.
#include "support/SystemLibraryLeaksIgnored.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Rasterizer.h"
#include "platform/display/RenderList.h"
#include "platform/display/SdlWindow.h"
#include "platform/display/SoftwareRenderer.h"
#include "platform/display/SurfaceRenderer.h"
#include "platform/display/Texture.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace zarrow::platform {
namespace {

// A texture whose every texel differs from its neighbours, so that a texel picked one off shows.
std::shared_ptr<Texture> ramp(int32_t w, int32_t h, uint32_t alpha = 0xff) {
    Bitmap bitmap(w, h);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            // The remainder keeps each channel within its byte: column 22 gives 22 * 37 = 814,
            // which leaves 46. The odd factors make a channel repeat only after 256 steps, more
            // than the width or height of the textures used here.
            bitmap.setPixel32(x, y, alpha << 24 | uint32_t(x * 37 % 256) << 16 | uint32_t(y * 53 % 256) << 8 | uint32_t((x + y) * 11 % 256));
        }
    }
    return Texture::fromBitmap(std::move(bitmap));
}

// Lays the whole texture over the rectangle, with the corners in the order top-left, top-right,
// bottom-left, bottom-right. The texture coordinates stay with the corner's number, so passing x0
// greater than x1 mirrors the picture, as one of the cases below does.
DrawQuad rect(float x0, float y0, float x1, float y1, uint32_t color = 0xffffffff) {
    DrawQuad q;
    q.v[0] = {x0, y0, 0, 0, color};
    q.v[1] = {x1, y0, 1, 0, color};
    q.v[2] = {x0, y1, 0, 1, color};
    q.v[3] = {x1, y1, 1, 1, color};
    q.clampU0 = q.clampV0 = 0;
    q.clampU1 = q.clampV1 = 1;
    return q;
}

// A square of the given half side about a centre, turned by an angle.
DrawQuad turned(float cx, float cy, float half, float radians, uint32_t color = 0xffffffff) {
    // Only the texture coordinates, colour and clamps are kept from this empty rectangle; the loop
    // replaces its positions.
    DrawQuad q = rect(0, 0, 0, 0, color);
    // The half side is multiplied in here, so the corners below need only the signs -1 and 1.
    const float c = std::cos(radians) * half, s = std::sin(radians) * half;
    const float corners[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        // A plain rotation about the centre. With y growing downwards a positive angle turns
        // clockwise on the screen, and an angle of 0 puts corner 0 at (cx - half, cy - half).
        q.v[i].x = cx + corners[i][0] * c - corners[i][1] * s;
        q.v[i].y = cy + corners[i][0] * s + corners[i][1] * c;
    }
    return q;
}

// Pixels that differ between two pictures of one size.
int32_t differing(const Bitmap& a, const Bitmap& b) {
    // The value -1 matches neither a check for 0 nor one for more than 0, so pictures of unequal
    // size fail both, and no row is read past its end.
    if (a.width() != b.width() || a.height() != b.height()) return -1;
    int32_t n = 0;
    for (int32_t y = 0; y < a.height(); ++y) {
        for (int32_t x = 0; x < a.width(); ++x) n += a.row(y)[x] != b.row(y)[x];
    }
    return n;
}

// Each kind of draw, cut by clip boxes through it, gives inside the box the pixels of the whole draw and leaves the
// rest as it was.
TEST(SurfaceRenderer, AClippedDrawGivesInsideItsBoxThePixelsOfTheWholeDraw) {
    constexpr int32_t W = 80, H = 60;
    const auto opaque = ramp(23, 17), clear = ramp(16, 16, 0x90);
    struct Case {
        const char* what;
        std::shared_ptr<Texture> texture;
        bool smoothing;
        DrawQuad quad;
    };
    // The quads vary what the rasterizer may treat differently: smoothing, scale, mirroring,
    // turning, translucency and having no texture. Some also pass the picture's edge: the first
    // turned one reaches from about y = -2.2 to 61.4 in a height of 60.
    const Case cases[] = {
        {"scaled up, smoothed", opaque, true, rect(3.3f, 2.7f, 71.6f, 55.2f)},
        {"scaled down, smoothed, tinted", opaque, true, rect(5.5f, 4.25f, 20.75f, 15.5f, 0xc0a080ff)},
        {"scaled, nearest", opaque, false, rect(-10.4f, -6.2f, 67.9f, 49.1f)},
        {"mirrored, smoothed", opaque, true, rect(70.2f, 3.1f, 9.8f, 57.7f)},
        {"one texel per pixel, translucent", clear, false, rect(30, 20, 46, 36)},
        {"turned, smoothed", opaque, true, turned(40.3f, 29.6f, 24.2f, 0.41f)},
        {"turned, nearest, translucent", clear, false, turned(38.7f, 31.1f, 27.5f, -1.13f)},
        {"plain, translucent", nullptr, false, rect(6.5f, 8.5f, 64.5f, 44.5f, 0x80402010)},
        {"plain, turned", nullptr, false, turned(40, 30, 20, 0.7f, 0xff2080c0)},
    };
    // The boxes are the whole picture, an inner part, the right side from column 41, a single row,
    // a single pixel, and one that starts outside and ends below the picture, of which only
    // columns 0 to 14 and rows 0 to 59 exist.
    const PixelBox boxes[] = {{0, 0, W, H}, {17, 11, 29, 23}, {41, 0, 39, 60}, {0, 33, 80, 1}, {63, 47, 1, 1}, {-5, -5, 20, 90}};
    // The ground is opaque and coloured, so translucent quads have something to blend with, and a
    // pixel written outside the box shows.
    Bitmap base(W, H, 0xff336699);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawBatch batch{c.texture, c.smoothing, false, {c.quad}};
        Bitmap whole = base;
        Rasterizer::drawBatch(whole, batch);
        // Without this a quad that drew nothing would pass for every box.
        ASSERT_GT(differing(whole, base), 0) << "the quad draws something";
        for (const PixelBox& box : boxes) {
            SCOPED_TRACE(std::to_string(box.x) + "," + std::to_string(box.y) + " " + std::to_string(box.w) + "x" +
                         std::to_string(box.h));
            // Each box starts again from the ground; drawing on top of the last result would blend
            // translucent quads twice.
            Bitmap clipped = base;
            Rasterizer::drawBatch(clipped, batch, &box);
            int32_t wrong = 0;
            for (int32_t y = 0; y < H; ++y) {
                for (int32_t x = 0; x < W; ++x) {
                    const bool inside = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
                    // For the box of one pixel at (63, 47), that pixel is compared with the whole
                    // draw and the other 4799 with the ground.
                    wrong += clipped.row(y)[x] != (inside ? whole : base).row(y)[x];
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

// A box of a frame reaches a surface of each pixel format with the frame's colours over black, and nothing else
// of the surface changes.
TEST(SurfaceRenderer, ABoxOfTheFrameLandsInASurfaceOfAnyFormat) {
    constexpr int32_t W = 9, H = 7;
    Bitmap frame(W, H, 0xff102030);
    frame.fillRect(Rectangle(2, 1, 4, 3), 0xffc08040);
    frame.fillRect(Rectangle(4, 3, 3, 3), 0x80ff0000); // translucent: shown over black
    // The box holds both rectangles and some of the ground round them, and leaves out rows 0 and 6
    // and columns 0, 7 and 8, where a copy that spills over would show.
    const PixelBox box{1, 1, 6, 5};
    struct Case {
        const char* what;
        uint32_t format;
        int32_t tolerance; // the format's rounding of a channel
    };
    // The 565 format keeps red and blue in 5 bits, so their values lie about 255 / 31 = 8 apart;
    // the other formats keep 8 bits a channel and must match exactly.
    const Case cases[] = {
        {"32-bit XRGB", SDL_PIXELFORMAT_XRGB8888, 0}, {"32-bit ARGB", SDL_PIXELFORMAT_ARGB8888, 0},
        {"32-bit RGBA in memory order", SDL_PIXELFORMAT_RGBA32, 0}, {"24-bit BGR", SDL_PIXELFORMAT_BGR24, 0},
        {"16-bit 565", SDL_PIXELFORMAT_RGB565, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, SDL_BITSPERPIXEL(c.format), c.format);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        // Green marks what the copy must leave alone: outside the box the expected colour is 0,
        // 255, 0.
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 255, 0));
        SurfaceRenderer::copyToSurface(frame, surface, box);
        std::vector<uint8_t> rgba(size_t(W) * H * 4);
        // Converting to one byte order lets a single comparison serve every format. The surface's
        // own pitch is passed because its rows may be padded: 9 pixels of 24 bits take 27 bytes,
        // which is no multiple of 4.
        SDL_ConvertPixels(W, H, c.format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32, rgba.data(), W * 4);
        SDL_FreeSurface(surface);
        int32_t wrong = 0;
        for (int32_t y = 0; y < H; ++y) {
            for (int32_t x = 0; x < W; ++x) {
                const bool inside = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
                const uint32_t p = frame.row(y)[x];
                // A pixel of row() has red in its low byte, then green, then blue. The channels
                // are taken as stored, with alpha left out, which gives the colour over black when
                // they are already multiplied by alpha.
                const int32_t want[3] = {inside ? int32_t(p & 0xff) : 0, inside ? int32_t(p >> 8 & 0xff) : 255,
                                         inside ? int32_t(p >> 16 & 0xff) : 0};
                for (int i = 0; i < 3; ++i) wrong += std::abs(rgba[(size_t(y) * W + x) * 4 + i] - want[i]) > c.tolerance;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A window of its own with no renderer, where SurfaceRenderer draws; null without a display.
class SurfaceWindow {
public:
    SurfaceWindow(int32_t w, int32_t h) {
        if (!SdlWindow::displayAvailable() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        // Set only once the subsystem has started, so that the destructor stops it exactly when
        // this object started it, even if no window follows.
        m_video = true;
        const char* driver = SDL_GetCurrentVideoDriver();
        // These drivers show nothing on a screen, so they count as no display: m_window stays null
        // and the tests skip.
        if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) return;
        m_window = SDL_CreateWindow("zarrow surface test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h,
                                    SDL_WINDOW_RESIZABLE);
    }
    ~SurfaceWindow() {
        // The window has to go before the video subsystem it belongs to. In the tests the renderer
        // is declared after this object and so is destroyed before it.
        if (m_window) SDL_DestroyWindow(m_window);
        if (m_video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* get() const { return m_window; }
    // What the window's surface holds, opaque.
    Bitmap shown() const {
        // The surface belongs to the window, so it is not freed here. It is asked for on each call
        // because a resize makes an earlier one invalid.
        SDL_Surface* surface = SDL_GetWindowSurface(m_window);
        // An empty bitmap makes differing() return -1, so a missing surface fails the test.
        if (!surface) return Bitmap();
        std::vector<uint8_t> rgba(size_t(surface->w) * size_t(surface->h) * 4);
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, rgba.data(), surface->w * 4);
        // Alpha is forced to 255 because expected() does the same; only the colours are compared.
        for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
        return Bitmap::fromStraightRgba(rgba.data(), surface->w, surface->h);
    }

private:
    bool m_video = false;
    SDL_Window* m_window = nullptr;
};

// The software renderer's picture of a list, opaque.
Bitmap expected(const RenderList& list) {
    SoftwareRenderer software;
    software.render(list);
    Bitmap picture = software.picture();
    for (int32_t y = 0; y < picture.height(); ++y) {
        // Only the alpha byte is set and the colour channels stay as drawn, to match a window,
        // which has no transparency of its own.
        for (int32_t x = 0; x < picture.width(); ++x) picture.row(y)[x] |= 0xff000000u;
    }
    return picture;
}

// Plays a chain of frames through one renderer, where each case is judged against the frame before
// it, so the order of the cases matters. The expected picture comes from a new software renderer
// each time and carries nothing over from earlier frames.
TEST(SurfaceRenderer, TheWindowShowsTheSoftwarePictureAndRedrawsOnlyWhatChanged) {
    zarrow::test::SystemLibraryLeaksIgnored pause;
    constexpr int32_t W = 200, H = 120;
    SurfaceWindow window(W, H);
    if (!window.get()) GTEST_SKIP() << "no display";
    SurfaceRenderer renderer(window.get());
    const auto background = ramp(50, 30), piece = ramp(16, 16), glow = ramp(12, 12, 0xa0);
    // The background stretched over the target, a piece that turns, a glow that grows and a plain bar that stays.
    auto frame = [&](float angle, float scale, bool withGlow, uint32_t clear = 0xff202020) {
        RenderList list(W, H, clear);
        list.add(background, true, false, rect(0, 0, W, H));
        list.add(piece, true, false, turned(60.4f, 50.7f, 14.5f, angle));
        if (withGlow) list.add(glow, true, false, rect(140 - 9 * scale, 60 - 9 * scale, 140 + 9 * scale, 60 + 9 * scale));
        list.add(nullptr, false, false, rect(10, 100, 190, 110, 0xc0803010));
        return list;
    };
    renderer.render(frame(0.3f, 1, true));
    EXPECT_TRUE(renderer.lastDrawn().whole(W, H)) << "the first frame is drawn whole";
    renderer.present();
    // The renderer's own picture and the window's surface are checked apart, which tells a wrong
    // draw from a wrong copy.
    EXPECT_EQ(differing(renderer.readPixels(), expected(frame(0.3f, 1, true))), 0);
    EXPECT_EQ(differing(window.shown(), expected(frame(0.3f, 1, true))), 0);
    struct Case {
        const char* what;
        float angle, scale;
        bool glow;
        bool drawn;
        // The piece's pixels are painted anew before the frame.
        bool repaint = false;
    };
    const Case cases[] = {
        {"the same frame again", 0.3f, 1, true, false},
        {"the piece turned on", 0.55f, 1, true, true},
        {"the glow grown", 0.55f, 1.3f, true, true},
        {"the glow gone", 0.55f, 1.3f, false, true},
        {"the glow back, the piece turned back", 0.3f, 1, true, true},
        {"the piece repainted", 0.3f, 1, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This case lists the same quads as the one before it, so the only sign of change is the
        // texture, touched after its pixels are painted.
        if (c.repaint) {
            piece->bitmap()->fillRect(Rectangle(0, 0, 8, 8), 0xffffffff);
            piece->touch();
        }
        const RenderList list = frame(c.angle, c.scale, c.glow);
        renderer.render(list);
        const FrameBoxes& drawn = renderer.lastDrawn();
        if (!c.drawn) {
            EXPECT_TRUE(drawn.empty());
        } else {
            EXPECT_FALSE(drawn.empty());
            // The limit is 200 * 120 / 4 = 6000 pixels. The piece needs about 41 by 41 and the
            // larger glow about 24 by 24, so both together stay well below it.
            EXPECT_LT(drawn.area(), W * H / 4) << "only the boxes round what changed";
        }
        // A frame with nothing to draw is presented too, and the window must still show the full
        // picture afterwards.
        renderer.present();
        const Bitmap whole = expected(list);
        EXPECT_EQ(differing(renderer.readPixels(), whole), 0);
        EXPECT_EQ(differing(window.shown(), whole), 0) << "the window shows the frame";
    }
    // A new clearing colour, and a lost picture, are drawn whole.
    renderer.render(frame(0.3f, 1, true, 0xff000000));
    EXPECT_TRUE(renderer.lastDrawn().whole(W, H));
    // The next frame equals the last one and would otherwise draw nothing, so a whole draw can
    // only come from this call.
    renderer.invalidate();
    renderer.render(frame(0.3f, 1, true, 0xff000000));
    EXPECT_TRUE(renderer.lastDrawn().whole(W, H));
}

TEST(SurfaceRenderer, AResizedWindowGetsTheWholeFrameAtItsNewSize) {
    zarrow::test::SystemLibraryLeaksIgnored pause;
    SurfaceWindow window(120, 80);
    if (!window.get()) GTEST_SKIP() << "no display";
    SurfaceRenderer renderer(window.get());
    const auto background = ramp(30, 20);
    auto frame = [&](int32_t w, int32_t h) {
        RenderList list(w, h, 0xff101010);
        // The margin of 4 pixels shows the clearing colour. After the resize the quad ends at
        // (156, 96) instead of (116, 76), so remains of the old frame would differ from the
        // expected picture.
        list.add(background, true, false, rect(4, 4, float(w) - 4, float(h) - 4));
        return list;
    };
    renderer.render(frame(120, 80));
    renderer.present();
    SDL_SetWindowSize(window.get(), 160, 100);
    // The new size is only a request to the window system, so pending events are taken in before
    // the size is read back.
    SDL_PumpEvents();
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window.get(), &w, &h);
    // A window system may refuse the size or count pixels differently; the test then has nothing
    // to check and skips.
    if (w != 160 || h != 100) GTEST_SKIP() << "the window system kept the size";
    renderer.render(frame(w, h));
    EXPECT_TRUE(renderer.lastDrawn().whole(w, h));
    renderer.present();
    // The surface is fetched anew at this point, and one still of the old size would give -1 here.
    EXPECT_EQ(differing(window.shown(), expected(frame(w, h))), 0);
}

} // namespace
} // namespace zarrow::platform
