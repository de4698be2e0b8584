// SDL's renderer (its software form, which needs no display) draws a render list as the software renderer does.
#include "platform/display/Bitmap.h"
#include "platform/display/RenderList.h"
#include "platform/display/SdlRenderer.h"
#include "platform/display/SoftwareRenderer.h"
#include "platform/display/Texture.h"

#include <SDL.h>

#include <gtest/gtest.h>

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

} // namespace
} // namespace zarrow::platform
