/*
 * Builds a demonstration scene entirely from pictures drawn in code, with no image files.
 * makeAtlas and makeFont each paint a sheet and write, alongside it, the XML that describes its
 * regions, so the coordinates in both must agree. build then looks up the atlas regions by name,
 * registers the font and adds the objects from back to front. The atlas passed to build therefore
 * needs the region names that makeAtlas writes.
 */
#include "platform/display/DemoScene.h"

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace zarrow::platform {

namespace {

// 5 x 7 glyphs, one string of 35 cells per character ('#' lit).
struct GlyphRows {
    char ch;
    const char* rows;
};
// Cells run row by row, so cell (cx, cy) is at cy * 5 + cx and every string needs all 35. Only
// these characters and the space added in makeFont have glyphs, which is why the scene's texts use
// capitals.
const GlyphRows GLYPHS[] = {
    {'A', " ### #   ##   #######   ##   ##   #"}, {'B', "#### #   ##   ##### #   ##   ##### "},
    {'C', " ### #   ##    #    #    #   # ### "}, {'D', "#### #   ##   ##   ##   ##   ##### "},
    {'E', "######    #    #### #    #    #####"}, {'F', "######    #    #### #    #    #    "},
    {'G', " ### #   ##    # ####   ##   # ####"}, {'H', "#   ##   ##   #######   ##   ##   #"},
    {'I', " ###   #    #    #    #    #   ### "}, {'J', "  ###   #    #    #    #  # #  ##  "},
    {'K', "#   ##  # # #  ##   # #  #  # #   #"}, {'L', "#    #    #    #    #    #    #####"},
    {'M', "#   ### ### # ##   ##   ##   ##   #"}, {'N', "#   ###  ## # ##  ###   ##   ##   #"},
    {'O', " ### #   ##   ##   ##   ##   # ### "}, {'P', "#### #   ##   ##### #    #    #    "},
    {'Q', " ### #   ##   ##   ## # ##  #  ## #"}, {'R', "#### #   ##   ##### # #  #  # #   #"},
    {'S', " #####    #     ###     #    ##### "}, {'T', "#####  #    #    #    #    #    #  "},
    {'U', "#   ##   ##   ##   ##   ##   # ### "}, {'V', "#   ##   ##   ##   ##   # # #   #  "},
    {'W', "#   ##   ##   ## # ## # ## # # # # "}, {'X', "#   ##   # # #   #   # # #   ##   #"},
    {'Y', "#   ##   # # #   #    #    #    #  "}, {'Z', "#####    #   #   #   #   #    #####"},
    {'0', " ### #   ##  ### # ###  ##   # ### "}, {'1', "  #   ##    #    #    #    #   ### "},
    {'2', " ### #   #    #   #   #   #   #####"}, {'3', "#####   #   #     #     ##   # ### "},
    {'4', "   #   ##  # # #  # #####   #    # "}, {'5', "######    ####     #    ##   # ### "},
    {'6', "  ##  #   #    #### #   ##   # ### "}, {'7', "#####    #   #   #   #    #    #   "},
    {'8', " ### #   ##   # ### #   ##   # ### "}, {'9', " ### #   ##   # ####    #   #  ##  "},
    {'.', "                         ##   ##   "}, {':', "     ##   ##        ##   ##        "},
    {'-', "               #####               "}, {'!', "  #    #    #    #    #         #  "},
};
// Glyph width, height and advance in makeFont follow this, but the font size 14, line height 18,
// base 14 and space advance 8 are written out there and have to be changed along with it.
constexpr int32_t CELL = 2; // pixels per glyph cell

// Blends a towards b one channel at a time and leaves the top byte zero for the caller's alpha. t
// must lie in 0..1, or a channel could spill into its neighbour. Halfway from 0x3c to 0x1d is
// 44.5, which rounds to 45.
uint32_t mixColor(uint32_t a, uint32_t b, double t) {
    auto ch = [&](int s) {
        double x = ((a >> s) & 0xff) * (1 - t) + ((b >> s) & 0xff) * t;
        return uint32_t(std::lround(x)) << s;
    };
    return ch(16) | ch(8) | ch(0);
}

// A filled disc with a soft rim and a highlight, drawn into the sheet at (ox, oy).
void drawGem(Bitmap& sheet, int32_t ox, int32_t oy, int32_t size, uint32_t rgb) {
    // The radius stops one pixel short of the cell's edge, leaving room for the soft rim: size 64
    // gives centre 32 and radius 31.
    double c = size / 2.0, r = size / 2.0 - 1;
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            double dx = x + 0.5 - c, dy = y + 0.5 - c, d = std::hypot(dx, dy);
            // Coverage falls from 1 to 0 over one pixel around the radius, measured at pixel
            // centres. For radius 31, distance 30.5 is opaque, 31 is half covered and 31.5 is
            // empty.
            double cover = std::clamp(r - d + 0.5, 0.0, 1.0);
            if (cover <= 0) continue;
            // The highlight is centred up and to the left by 0.35 of the radius and fades out at
            // 1.2 radii from there.
            double light = std::clamp(1.0 - std::hypot(dx + r * 0.35, dy + r * 0.35) / (r * 1.2), 0.0, 1.0);
            // Shading darkens the colour by about 45% at the rim; the white highlight goes on top,
            // and squaring it keeps the bright spot small.
            uint32_t col = mixColor(mixColor(rgb, 0x000000, d / r * 0.45), 0xffffff, light * light * 0.8);
            sheet.setPixel32(ox + x, oy + y, uint32_t(std::lround(cover * 255)) << 24 | col);
        }
    }
}

void drawStar(Bitmap& sheet, int32_t ox, int32_t oy, int32_t size) {
    double c = size / 2.0;
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            double dx = x + 0.5 - c, dy = y + 0.5 - c;
            double a = std::atan2(dy, dx), d = std::hypot(dx, dy);
            // The outline's radius swings five times per turn between 0.15 and 0.95 of c, making
            // five points. The quarter turn puts one at the top, since y grows downwards: for size
            // 64 the tips reach 30.4 pixels and the notches 4.8.
            double edge = c * (0.55 + 0.4 * std::cos(5 * (a + std::numbers::pi / 2)));
            double cover = std::clamp(edge - d + 0.5, 0.0, 1.0);
            if (cover > 0) sheet.setPixel32(ox + x, oy + y, uint32_t(std::lround(cover * 255)) << 24 | 0xffd23c);
        }
    }
}

void drawPanel(Bitmap& sheet, int32_t ox, int32_t oy, int32_t size) {
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            // Distance to the nearest side, 0 on the outermost pixels: 0 to 2 form the light
            // border, 3 to 5 the brown one, and the rest is a vertical gradient.
            int32_t edge = std::min({x, y, size - 1 - x, size - 1 - y});
            uint32_t col = edge < 3 ? 0xf0e0b0 : (edge < 6 ? 0x8a5a2b : mixColor(0x3c6e9e, 0x1d3550, double(y) / size));
            sheet.setPixel32(ox + x, oy + y, 0xff000000 | col);
        }
    }
}

void drawSpark(Bitmap& sheet, int32_t ox, int32_t oy, int32_t size, double phase) {
    double c = size / 2.0;
    for (int32_t y = 0; y < size; ++y) {
        for (int32_t x = 0; x < size; ++x) {
            double d = std::hypot(x + 0.5 - c, y + 0.5 - c) / c;
            // Opacity falls in a straight line from the centre to the cell's edge. phase sets the
            // peak: 0.25 gives 0.55 and 1 gives 1.
            double a = std::clamp(1.0 - d, 0.0, 1.0) * (0.4 + 0.6 * phase);
            if (a > 0) sheet.setPixel32(ox + x, oy + y, uint32_t(std::lround(a * 255)) << 24 | 0xfff6c8);
        }
    }
}

} // namespace

std::shared_ptr<TextureAtlas> DemoScene::makeAtlas() {
    // The upper row takes the panel and three gems, 48 + 3 * 64 = 240 pixels; the lower takes the
    // star and four sparks, 64 + 4 * 32 = 192.
    Bitmap sheet(256, 128);
    std::ostringstream xml;
    xml << "<TextureAtlas imagePath=\"demo.png\">\n";
    // Names are written into the XML without escaping, so they must not contain quotes, ampersands
    // or angle brackets.
    auto region = [&](const char* name, int32_t x, int32_t y, int32_t w, int32_t h) {
        xml << "  <SubTexture name=\"" << name << "\" x=\"" << x << "\" y=\"" << y << "\" width=\"" << w
            << "\" height=\"" << h << "\"/>\n";
    };
    drawPanel(sheet, 0, 0, 48);
    region("panel", 0, 0, 48, 48);
    const struct {
        const char* name;
        uint32_t rgb;
    } gems[] = {{"gem_blue", 0x3a7bff}, {"gem_green", 0x37c452}, {"gem_red", 0xe8413c}};
    for (int i = 0; i < 3; ++i) {
        drawGem(sheet, 48 + i * 64, 0, 64, gems[i].rgb);
        region(gems[i].name, 48 + i * 64, 0, 64, 64);
    }
    drawStar(sheet, 0, 64, 64);
    region("star", 0, 64, 64, 64);
    for (int i = 0; i < 4; ++i) {
        drawSpark(sheet, 64 + i * 32, 64, 32, (i + 1) / 4.0);
        // build fetches all four frames by the shared prefix, so it has to match there.
        std::string name = "spark_" + std::to_string(i);
        region(name.c_str(), 64 + i * 32, 64, 32, 32);
    }
    xml << "</TextureAtlas>\n";
    return std::make_shared<TextureAtlas>(Texture::fromBitmap(std::move(sheet)), xml.str(), "demo atlas");
}

std::shared_ptr<BitmapFont> DemoScene::makeFont() {
    const int32_t gw = 5 * CELL, gh = 7 * CELL, perRow = 16;
    const int32_t count = int32_t(std::size(GLYPHS));
    // The row count rounds up: 40 glyphs at 16 per row need 3 rows, a sheet of 176 x 45. The extra
    // pixel per cell keeps neighbouring glyphs apart when the texture is sampled with smoothing.
    Bitmap sheet(perRow * (gw + 1), ((count + perRow - 1) / perRow) * (gh + 1));
    std::ostringstream xml;
    xml << "<font>\n  <info face=\"Demo\" size=\"14\"/>\n  <common lineHeight=\"18\" base=\"14\" pages=\"1\"/>\n"
        << "  <chars count=\"" << count + 1 << "\">\n    <char id=\"32\" x=\"0\" y=\"0\" width=\"0\" height=\"0\" "
        << "xoffset=\"0\" yoffset=\"0\" xadvance=\"8\" page=\"0\"/>\n";
    for (int32_t i = 0; i < count; ++i) {
        // Glyph 17 is in column 1 of row 1, at (11, 15).
        int32_t x0 = (i % perRow) * (gw + 1), y0 = (i / perRow) * (gh + 1);
        for (int32_t cy = 0; cy < 7; ++cy) {
            for (int32_t cx = 0; cx < 5; ++cx) {
                if (GLYPHS[i].rows[cy * 5 + cx] != '#') continue;
                sheet.fillRect(Rectangle(x0 + cx * CELL, y0 + cy * CELL, CELL, CELL), 0xffffffff);
            }
        }
        // The cast writes the character's code; without it the stream would print the character
        // itself. The advance of gw + 2 leaves two pixels between letters.
        xml << "    <char id=\"" << int(GLYPHS[i].ch) << "\" x=\"" << x0 << "\" y=\"" << y0 << "\" width=\"" << gw
            << "\" height=\"" << gh << "\" xoffset=\"0\" yoffset=\"2\" xadvance=\"" << gw + 2 << "\" page=\"0\"/>\n";
    }
    // Codes 76 and 84 are L and T: a T after an L moves two pixels closer, for an advance of 10
    // instead of 12.
    xml << "  </chars>\n  <kernings count=\"1\">\n    <kerning first=\"76\" second=\"84\" amount=\"-2\"/>\n"
        << "  </kernings>\n</font>\n";
    auto fonts = BitmapFont::fromXml(Texture::fromBitmap(std::move(sheet)), xml.str(), "demo font");
    // The root is itself a font element, so the list holds that one font.
    return fonts.front();
}

std::shared_ptr<Container> DemoScene::build(const std::shared_ptr<TextureAtlas>& atlas,
                                            const std::shared_ptr<BitmapFont>& font) {
    // Registered before the text fields are made, because they refer to the font by this name.
    TextField::registerBitmapFont(font, FONT_NAME);
    auto scene = std::make_shared<Container>();
    scene->setName("demo");

    auto sky = scene->add(std::make_shared<Quad>(WIDTH, HEIGHT, 0x24304a));
    sky->setName("background");
    auto band = scene->add(std::make_shared<Quad>(WIDTH, 160, 0x2f6d4f));
    band->setY(HEIGHT - 160);

    // The inner rectangle leaves 12 pixels on each side of the 48-pixel picture, enough to hold
    // the whole 6-pixel frame, so stretching the middle does not distort it.
    auto panel = scene->add(std::make_shared<NineSliceImage>(atlas->getTexture("panel"), Rectangle(12, 12, 24, 24)));
    panel->setName("panel");
    panel->setPosition(60, 60);
    panel->setWidth(420);
    panel->setHeight(220);

    auto title = scene->add(std::make_shared<TextField>(400, 90, "ZARROW 1.65\nDEMO SCENE", FONT_NAME, 28, 0xfff2c0));
    title->setName("title");
    title->setPosition(70, 70);

    auto plain = scene->add(std::make_shared<TextField>(400, 40, "LEFT: ALIGNED", FONT_NAME, 14, 0xffffff));
    plain->setHAlign(HAlign::Left);
    plain->setPosition(80, 200);

    const char* gemNames[] = {"gem_blue", "gem_green", "gem_red"};
    for (int i = 0; i < 6; ++i) {
        // The three gems repeat, so index 4 is a half-transparent green one and index 5 a tinted
        // red one.
        auto gem = scene->add(std::make_shared<Image>(atlas->getTexture(gemNames[i % 3])));
        gem->setSmoothing(false);
        gem->setPosition(560 + i * 80, 80);
        if (i == 4) gem->setAlpha(0.5);
        if (i == 5) gem->setColor(0x80ff80);
    }

    auto spinner = scene->add(std::make_shared<Image>(atlas->getTexture("star")));
    spinner->setName("spinner");
    // Half of the star's 64 pixels, so it turns and scales about its centre and the position below
    // places that centre.
    spinner->setPivotX(32);
    spinner->setPivotY(32);
    spinner->setPosition(650, 330);
    spinner->setRotation(std::numbers::pi / 7);
    spinner->setScale(2.0);

    auto mirrored = scene->add(std::make_shared<Image>(atlas->getTexture("gem_red")));
    mirrored->setPosition(900, 260);
    // The negative factor flips the gem, which then extends to the left of its position.
    mirrored->setScaleX(-1.5);
    mirrored->setScaleY(1.5);

    auto glowing = scene->add(std::make_shared<Image>(atlas->getTexture("gem_blue")));
    glowing->setName("glowing");
    glowing->setPosition(220, 380);
    glowing->setFilter(std::make_shared<GlowFilter>(0xfcec7c, 1.0, 3.0));

    auto grey = scene->add(std::make_shared<Image>(atlas->getTexture("gem_green")));
    grey->setName("grey");
    grey->setPosition(340, 380);
    auto desaturate = std::make_shared<ColorMatrixFilter>();
    // Starting from the identity, -1 leaves just the grey weights in the colour rows.
    desaturate->adjustSaturation(-1);
    grey->setFilter(desaturate);

    auto sparks = scene->add(std::make_shared<MovieClip>(atlas->getTextures("spark_"), 8));
    sparks->setName("sparks");
    sparks->setPosition(470, 400);
    // Shows the third of the four sparks, drawn with phase 0.75; build does not step the clip
    // itself.
    sparks->setCurrentFrame(2);
    sparks->setScale(2);

    auto footer = scene->add(std::make_shared<TextField>(WIDTH, 40, "1136 X 640 - ROTATION SCALE ALPHA FILTERS!",
                                                         FONT_NAME, 14, 0xffffff));
    footer->setY(HEIGHT - 50);
    footer->setAlpha(0.8);
    return scene;
}

} // namespace zarrow::platform
