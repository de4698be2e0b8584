/*
 * Checks what display objects look like once drawn, by comparing chosen pixels, draw counts or
 * whole pictures with expected values. Many tests draw an object straight to a bitmap through the
 * draw helper. Others record the scene into a RenderList through a RenderContext and pass that
 * list to a renderer, which lets them look at the batches or give one list to two renderers.
 * SoftwareRenderer supplies the reference pixels, NullRenderer supplies counts, and SdlRenderer is
 * compared with SoftwareRenderer. Expected colours are 0xAARRGGBB, and sample points lie at pixel
 * centres, half a pixel in from the pixel's corner.
 */
#include "DisplayTestUtil.h"
#include "ImageCompare.h"

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Container.h"
#include "platform/display/DemoScene.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderContext.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/SdlRenderer.h"
#include "platform/display/NullRenderer.h"
#include "platform/display/SoftwareRenderer.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <numbers>
#include <set>

namespace zarrow::platform {
namespace {

// The clear colour defaults to opaque black, so a pixel that nothing covers reads 0xff000000 and a
// translucent object comes out darkened, not see-through.
Bitmap draw(const DisplayObject& o, int32_t w, int32_t h, uint32_t clear = 0xff000000) {
    return SoftwareRenderer::renderTree(o, w, h, clear);
}

std::shared_ptr<Texture> twoColours() { // left pixel red, right pixel blue
    Bitmap b(2, 1);
    b.setPixel32(0, 0, 0xffff0000);
    b.setPixel32(1, 0, 0xff0000ff);
    return Texture::fromBitmap(std::move(b));
}

// Channels within one step of each other (blending rounds).
bool close(uint32_t a, uint32_t b) {
    // Alpha is compared like the colours: shifts 0, 8, 16 and 24 visit blue, green, red and alpha.
    // The casts to int matter because an unsigned difference below zero would wrap.
    for (int s = 0; s < 32; s += 8) {
        if (std::abs(int((a >> s) & 0xff) - int((b >> s) & 0xff)) > 1) return false;
    }
    return true;
}

TEST(Render, PixelCentresDecideCoverage) {
    Quad q(2, 2, 0xffffff);
    // The quad spans x 1.4 to 3.4 and y 1.6 to 3.6. Centres 1.5 and 2.5 lie inside across, giving
    // columns 1 and 2; down, 1.5 falls just outside while 2.5 and 3.5 are inside, giving rows 2
    // and 3.
    q.setPosition(1.4, 1.6);
    Bitmap b = draw(q, 5, 5);
    std::string rows;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) rows += b.getPixel32(x, y) == 0xffffffff ? '#' : '.';
        rows += '/';
    }
    EXPECT_EQ(rows, "...../...../.##../.##../...../");
}

TEST(Render, TurnedTranslucentQuadBlendsEveryPixelOnce) {
    Quad q(20, 20, 0xffffff);
    q.setAlpha(0.5);
    // With the pivot at the square's middle and the position at the picture's middle, the corners
    // reach about 14.1 pixels out, so the turned square stays inside the 32 by 32 picture.
    q.setPivotX(10);
    q.setPivotY(10);
    q.setPosition(16, 16);
    q.setRotation(0.3);
    Bitmap b = draw(q, 32, 32);
    // The set keeps each distinct colour once. A pixel blended by both triangles would be lighter
    // than the rest and add a third value.
    std::set<uint32_t> values;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) values.insert(b.getPixel32(x, y));
    }
    EXPECT_EQ(values.size(), 2u) << "black and one grey: the diagonal of the two triangles is not drawn twice";
}

TEST(Render, SamplingTintAndBlending) {
    Image img(twoColours());
    // The 2 by 1 texture now fills 8 by 4 pixels, four columns to a texel. Column 3 samples at 3.5
    // / 4 = 0.875, in the red texel, and column 4 at 4.5 / 4 = 1.125, in the blue one.
    img.setScale(4);
    img.setSmoothing(false);
    Bitmap nearest = draw(img, 8, 4);
    EXPECT_EQ(nearest.getPixel32(3, 1), 0xffff0000u);
    EXPECT_EQ(nearest.getPixel32(4, 1), 0xff0000ffu);
    img.setSmoothing(true);
    Bitmap smooth = draw(img, 8, 4);
    // Smoothing mixes between texel centres at 0.5 and 1.5. Column 4 samples at 1.125, so it is
    // about five eighths blue and three eighths red: blue near 159, red near 96.
    uint32_t mid = smooth.getPixel32(4, 1);
    EXPECT_GT((mid >> 16) & 0xff, 0u);
    EXPECT_GT(mid & 0xff, 0x80u);
    img.setSmoothing(false);
    img.setColor(0x808080);
    // A tint multiplies each channel: full red times 0x80 / 0xff gives 0x80, and the channels at
    // zero stay there.
    EXPECT_EQ(draw(img, 8, 4).getPixel32(0, 0), 0xff800000u);
    Quad red(4, 4, 0xff0000);
    red.setAlpha(0.5);
    uint32_t blended = draw(red, 4, 4, 0xff0000ff).getPixel32(1, 1);
    EXPECT_NEAR(double((blended >> 16) & 0xff), 128, 1);
    EXPECT_NEAR(double(blended & 0xff), 127, 1);
}

TEST(Render, ProgramSetCoordinatesCropAndClampToTheRegion) {
    auto tex = twoColours();
    Image img(tex);
    img.setScale(4);
    img.setSmoothing(false);
    // Corners 1 and 3 are the two on the right, so changing both changes how much of the texture
    // is spread across the width. At 0.5, the last column samples at 7.5 / 8 * 0.5 = 0.47, still
    // in the red half.
    img.setTexCoords(1, 0.5, 0);
    img.setTexCoords(3, 0.5, 1);
    Bitmap cropped = draw(img, 8, 4);
    EXPECT_EQ(cropped.getPixel32(7, 1), 0xffff0000u) << "only the left half of the texture, stretched";
    img.setTexCoords(1, 2, 0);
    img.setTexCoords(3, 2, 1);
    EXPECT_EQ(draw(img, 8, 4).getPixel32(7, 1), 0xff0000ffu) << "beyond the edge: the edge texel";
    // The repeat flag belongs to the texture, and the image picks it up without being given the
    // texture again. Column 5 samples at 5.5 / 8 * 2 = 1.375, which wraps to 0.375, in the red
    // half; clamped, it would be blue.
    tex->setRepeat(true);
    EXPECT_EQ(draw(img, 8, 4).getPixel32(5, 1), 0xffff0000u) << "repeating: the texture again";
    // Corners moved by the program: a quad squeezed to a triangle-like shape keeps its texture.
    Image turned(twoColours());
    turned.setSmoothing(false);
    // Corners run top left, top right, bottom left, bottom right, and here make an 8 by 8 square.
    // The width follows them, not the texture's 2 pixels, and pixel (6, 6) samples at 6.5 / 8 =
    // 0.81, in the blue half.
    turned.setVertexPosition(0, 0, 0);
    turned.setVertexPosition(1, 8, 0);
    turned.setVertexPosition(2, 0, 8);
    turned.setVertexPosition(3, 8, 8);
    EXPECT_EQ(turned.width(), 8);
    EXPECT_EQ(draw(turned, 8, 8).getPixel32(6, 6), 0xff0000ffu);
}

TEST(Render, DrawingIntoAnOpaqueBitmapScaledWithoutSmoothing) {
    Bitmap target(8, 4, 0xffffffff);
    Image img(twoColours());
    img.setSmoothing(false);
    img.setAlpha(0.5);
    Matrix scale = Matrix::scaling(2, 2);
    // The matrix makes the image 4 by 2 pixels in the target's top left: columns 0 and 1 red, 2
    // and 3 blue. The target is not cleared first, so white shows through the half alpha and
    // column 5 keeps its colour.
    SoftwareRenderer::drawInto(target, img, &scale);
    EXPECT_TRUE(close(target.getPixel32(1, 1), 0xffff8080u)) << "half red over white";
    EXPECT_TRUE(close(target.getPixel32(3, 1), 0xff8080ffu));
    EXPECT_EQ(target.getPixel32(5, 1), 0xffffffffu) << "the rest untouched";
}

TEST(Render, CoordinatesBeyondAnAtlasRegionNeverReachItsNeighbour) {
    Bitmap page(4, 1);
    page.fillRect(Rectangle(0, 0, 2, 1), 0xffff0000);
    page.fillRect(Rectangle(2, 0, 2, 1), 0xff00ff00);
    TextureAtlas atlas(Texture::fromBitmap(std::move(page)),
                       R"(<TextureAtlas><SubTexture name="red" x="0" y="0" width="2" height="1"/></TextureAtlas>)");
    Image img(atlas.getTexture("red"));
    img.setSmoothing(false);
    img.setScale(4);
    // The last column samples at 1.875 times the region's width, which is 3.75 texels into the
    // page. Read from the page directly, that would be the green neighbour.
    img.setTexCoords(1, 2, 0);
    img.setTexCoords(3, 2, 1);
    RenderList list(8, 4);
    RenderContext(list).renderObject(img);
    // A fatal check, because the next line indexes the first batch.
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_NE(list.batches()[0].texture.get(), atlas.texture().get()) << "handed on as a picture of its own";
    SoftwareRenderer renderer;
    renderer.render(list);
    EXPECT_EQ(renderer.picture().getPixel32(7, 2), 0xffff0000u);
}

TEST(Render, DrawsOfOneTextureAreBatched) {
    auto atlas = DemoScene::makeAtlas();
    Container scene;
    // The images alternate between two atlas regions, yet these share one page texture, so neither
    // the region nor the changing name ends a batch.
    for (int i = 0; i < 50; ++i) scene.add(std::make_shared<Image>(atlas->getTexture(i % 2 ? "gem_red" : "star")));
    NullRenderer counter;
    RenderList list(100, 100);
    RenderContext(list).renderObject(scene);
    counter.render(list);
    EXPECT_EQ(counter.stats().drawCalls, 1);
    EXPECT_EQ(counter.stats().quads, 50);
    // An untextured quad in the middle cannot join the atlas batch and splits it: 25 images, the
    // quad, 25 images, hence three draws. The second render's count does not include the first's.
    scene.addChildAt(std::make_shared<Quad>(5, 5), 25);
    list.clear();
    RenderContext(list).renderObject(scene);
    counter.render(list);
    EXPECT_EQ(counter.stats().drawCalls, 3);
}

// A window builds each frame into the storage of the last: the list starts empty at its new size and colour, lets go
// of the last frame's textures and paints what a new list paints.
TEST(Render, AListBuiltAgainInItsOwnStorageIsANewFrame) {
    auto atlas = DemoScene::makeAtlas();
    Container scene;
    scene.add(std::make_shared<Image>(atlas->getTexture("star")));
    scene.add(std::make_shared<Quad>(5, 5));
    RenderList list(100, 100);
    {
        auto gone = std::make_shared<Image>(test::solidTexture(4, 4, 0xff00ff00));
        RenderContext(list).renderObject(*gone);
    }
    std::weak_ptr<const Texture> last = list.batches().front().texture;
    list.restart(60, 40, 0xff102030);
    EXPECT_TRUE(last.expired()) << "the last frame's texture is let go";
    EXPECT_TRUE(list.batches().empty());
    EXPECT_EQ(list.width(), 60);
    EXPECT_EQ(list.height(), 40);
    EXPECT_EQ(list.clearColor(), 0xff102030u);
    RenderContext(list).renderObject(scene);
    RenderList fresh(60, 40, 0xff102030);
    RenderContext(fresh).renderObject(scene);
    // Batch counts must agree before the pixels are compared. Both lists are 60 by 40, so the
    // length taken from the first picture also fits the second.
    ASSERT_EQ(list.batches().size(), fresh.batches().size());
    SoftwareRenderer again, once;
    again.render(list);
    once.render(fresh);
    const Bitmap &a = again.picture(), &b = once.picture();
    EXPECT_TRUE(std::equal(a.data(), a.data() + size_t(a.width()) * a.height(), b.data()));
}

TEST(Render, NineSliceKeepsItsCorners) {
    Bitmap b(9, 9, 0xff00ff00);
    b.fillRect(Rectangle(3, 3, 3, 3), 0xffff0000);
    // The rectangle marks the red middle of the 9 by 9 texture, leaving green bands 3 pixels wide
    // on every side. Setting a size stretches the middle and leaves the scale at 1.
    NineSliceImage panel(Texture::fromBitmap(std::move(b)), Rectangle(3, 3, 3, 3));
    panel.setSmoothing(false);
    panel.setWidth(30);
    panel.setHeight(6);
    EXPECT_EQ(panel.width(), 30);
    EXPECT_EQ(panel.scaleX(), 1);
    // At 30 by 6 the side bands take columns 0 to 2 and 27 to 29. The top and bottom bands use up
    // all six rows, so even column 26, in the stretched part, is green.
    Bitmap out = draw(panel, 30, 9);
    EXPECT_EQ(out.getPixel32(1, 1), 0xff00ff00u);
    EXPECT_EQ(out.getPixel32(28, 4), 0xff00ff00u) << "right edge band 3 px wide";
    EXPECT_EQ(out.getPixel32(26, 3), 0xff00ff00u);
    for (int y = 0; y < 6; ++y) EXPECT_EQ(out.getPixel32(15, y), 0xff00ff00u) << "6 high: no centre row left";
    // At height 12 the middle gets 12 - 3 - 3 = 6 rows, 3 to 8, so row 6 shows red at column 15
    // and the green left band at column 2.
    panel.setHeight(12);
    Bitmap tall = draw(panel, 30, 12);
    EXPECT_EQ(tall.getPixel32(15, 6), 0xffff0000u);
    EXPECT_EQ(tall.getPixel32(2, 6), 0xff00ff00u);
}

TEST(Render, RenderTexturesKeepOrClearTheirContent) {
    auto persistent = RenderTexture::create(8, 8, true);
    auto fresh = RenderTexture::create(8, 8, false);
    Quad a(4, 4, 0xff0000), b(4, 4, 0x0000ff);
    b.setX(4);
    b.setAlpha(0.5);
    // Each draw into the non-persistent texture starts from an empty one, so only the second quad
    // remains there, at columns 4 to 7. The persistent texture keeps both.
    for (auto& rt : {persistent, fresh}) {
        rt->draw(a);
        rt->draw(b);
    }
    EXPECT_EQ(persistent->bitmap()->getPixel32(1, 1), 0xffff0000u);
    EXPECT_EQ(fresh->bitmap()->getPixel32(1, 1), 0u);
    EXPECT_EQ(fresh->bitmap()->getPixel32(5, 1) >> 24, 128u) << "drawn with its own alpha";
    // Draws inside the callback share a single clearing, so the red quad survives the blue one
    // that follows it.
    fresh->drawBundled([&] {
        fresh->draw(a);
        fresh->draw(b);
    });
    EXPECT_EQ(fresh->bitmap()->getPixel32(1, 1), 0xffff0000u) << "one pass";
    uint64_t version = persistent->version();
    persistent->clear();
    EXPECT_GT(persistent->version(), version) << "renderers see the change";
    Image shown(persistent);
    EXPECT_EQ(shown.width(), 8);
}

TEST(Render, ColourMatrixAndGlowFilters) {
    Image gem(DemoScene::makeAtlas()->getTexture("gem_green"));
    auto grey = std::make_shared<ColorMatrixFilter>();
    grey->adjustSaturation(-1);
    gem.setFilter(grey);
    Bitmap g = draw(gem, 64, 64);
    uint32_t p = g.getPixel32(32, 40);
    // Full desaturation leaves the three colour channels equal, whatever the gem's own shade.
    EXPECT_EQ((p >> 16) & 0xff, (p >> 8) & 0xff);
    EXPECT_EQ((p >> 8) & 0xff, p & 0xff);
    ColorMatrixFilter invert;
    invert.invert();
    Bitmap px(1, 1, 0xff204060);
    // Each colour channel becomes 255 minus itself (0x20 to 0xdf, 0x40 to 0xbf, 0x60 to 0x9f),
    // while alpha is left alone.
    invert.apply(px, 1);
    EXPECT_EQ(px.getPixel32(0, 0), 0xffdfbf9fu);

    Quad square(10, 10, 0xffffff);
    square.setPosition(10, 10);
    square.setFilter(std::make_shared<GlowFilter>(0xff0000, 1.0, 2.0));
    Bitmap glow = draw(square, 30, 30);
    EXPECT_EQ(glow.getPixel32(15, 15), 0xffffffffu) << "the object stays on top";
    // The square covers 10 to 19 both ways, so column 8 lies just outside it and can only be
    // coloured by the glow. Pixel (1, 1) is beyond the glow's reach and stays black.
    uint32_t halo = glow.getPixel32(8, 15);
    EXPECT_GT((halo >> 16) & 0xff, 40u) << "red spreads beyond the edge";
    EXPECT_EQ(halo & 0xff, 0u);
    EXPECT_EQ(glow.getPixel32(1, 1), 0xff000000u);
}

TEST(Render, DemoSceneMatchesItsGoldenPicture) {
    auto atlas = DemoScene::makeAtlas();
    auto font = DemoScene::makeFont();
    auto scene = DemoScene::build(atlas, font);
    RenderList list(568, 320);
    RenderContext(list, Matrix::scaling(0.5, 0.5)).renderObject(*scene);
    SoftwareRenderer renderer;
    renderer.render(list);
    test::expectMatchesGolden(renderer.picture(), "demo_scene");
    // Fonts are registered by name on TextField itself, not on the scene, so this one is removed
    // to keep it from later tests in the same process.
    TextField::unregisterBitmapFont(DemoScene::FONT_NAME);
}

TEST(Render, TransformsGoldenPicture) {
    auto atlas = DemoScene::makeAtlas();
    Container scene;
    auto back = scene.add(std::make_shared<Quad>(160, 120, 0x203040));
    // No turn, a slight one, an exact quarter and one past a quarter, each also with its own scale
    // and alpha: the last star is at 0.75 scale and 0.4 alpha.
    const double angles[] = {0, 0.4, std::numbers::pi / 2, 2.5};
    for (int i = 0; i < 4; ++i) {
        auto img = scene.add(std::make_shared<Image>(atlas->getTexture("star")));
        img->setPivotX(32);
        img->setPivotY(32);
        img->setPosition(20 + i * 40, 30);
        img->setScale(0.3 + i * 0.15);
        img->setRotation(angles[i]);
        img->setAlpha(1 - i * 0.2);
    }
    auto mirrored = scene.add(std::make_shared<Image>(atlas->getTexture("gem_blue")));
    mirrored->setPosition(80, 64);
    // A negative scale mirrors about the object's own origin, so the gem extends to the left of x
    // 80.
    mirrored->setScaleX(-0.8);
    mirrored->setScaleY(0.8);
    mirrored->setColor(0xffa0a0);
    auto panel = scene.add(std::make_shared<NineSliceImage>(atlas->getTexture("panel"), Rectangle(12, 12, 24, 24)));
    panel->setPosition(90, 64);
    panel->setWidth(64);
    panel->setHeight(50);
    panel->setAlpha(0.7);
    test::expectMatchesGolden(draw(scene, 160, 120), "transforms");
}

TEST(Render, SdlsSoftwareRendererDrawsEveryQuarterTurnAndMirrorAsOurOwnDoes) {
    // Texels of their own colour, so a turn, a mirror or a texel's shift shows; the eight ways a border tile is
    // laid, and a faded one.
    Bitmap b(32, 32);
    // Neighbouring texels differ by 8 in red or green, well above the single step that close
    // allows, so a shift by one texel counts as wrong.
    for (int32_t y = 0; y < 32; ++y)
        for (int32_t x = 0; x < 32; ++x) b.setPixel32(x, y, 0xff000000u | uint32_t(x * 8) << 16 | uint32_t(y * 8) << 8 | 0x40);
    auto texture = Texture::fromBitmap(std::move(b));
    Container scene;
    for (int32_t k = 0; k < 9; ++k) {
        auto image = std::make_shared<Image>(texture);
        image->setSmoothing(false);
        image->setPivotX(16);
        image->setPivotY(16);
        // Ways 0 to 3 are the plain quarter turns and 4 to 7 the mirrored ones. Way 8 repeats way
        // 0 at half alpha.
        image->setScaleX(k % 8 < 4 ? 1 : -1);
        image->setRotation(std::numbers::pi / 2 * (k % 4));
        if (k == 8) image->setAlpha(0.5);
        // Away from 0, where a turn's rounding leaves the corners exactly on whole pixels, as on a board.
        image->setX(24 + 40 * k);
        image->setY(24);
        scene.addChild(image);
    }
    RenderList list(376, 48);
    RenderContext(list).renderObject(scene);
    SoftwareRenderer ours;
    ours.render(list);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 376, 48, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    {
        // This wraps the SDL renderer without being its only user, so the inner scope ends it
        // before SDL_DestroyRenderer runs.
        SdlRenderer theirs(sdl);
        theirs.render(list);
        const Bitmap shown = theirs.readPixels();
        for (int32_t k = 0; k < 9; ++k) {
            int32_t wrong = 0;
            // Each 32 by 32 image is centred on (24 + 40k, 24), so it covers x from 8 + 40k to 39
            // + 40k and y from 8 to 39. The gaps between images are not compared.
            for (int32_t y = 8; y < 40; ++y)
                for (int32_t x = 8 + 40 * k; x < 40 + 40 * k; ++x)
                    wrong += close(shown.getPixel32(x, y), ours.picture().getPixel32(x, y)) ? 0 : 1;
            EXPECT_EQ(wrong, 0) << "way " << k;
        }
    }
    SDL_DestroyRenderer(sdl);
    // The surface goes last because the renderer draws into its pixels.
    SDL_FreeSurface(surface);
}

} // namespace
} // namespace zarrow::platform
