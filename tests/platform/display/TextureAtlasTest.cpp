/*
 * Checks how textures come into being, are found and are freed: atlas lookup over several pages,
 * trim frames, PNG decoding and its errors, lazy decoding, and the release of a whole scene's
 * textures. Atlas descriptions are inline XML over plain textures, and broken PNG files are made
 * by damaging a freshly encoded good one, so no files on disk are needed. Several tests compare
 * the process-wide count of live textures, so the point at which a baseline is read matters.
 */
#include "DisplayTestUtil.h"

#include "platform/display/DemoScene.h"
#include "platform/display/Image.h"
#include "platform/display/PngCodec.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/ResourceError.h"
#include "platform/display/Scheduler.h"
#include "platform/display/SoftwareRenderer.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"

#include <gtest/gtest.h>

namespace zarrow::platform {
namespace {

// The walk names are deliberately out of order, so a sorted result cannot come from document
// order. The name walk_01 also appears on the second page, to test which page wins.
const char* PAGE0 = R"(<TextureAtlas imagePath="p0.png">
  <SubTexture name="walk_10" x="0" y="0" width="8" height="8"/>
  <SubTexture name="walk_02" x="8" y="0" width="8" height="8"/>
  <SubTexture name="walk_01" x="16" y="0" width="8" height="8"/>
  <SubTexture name="trimmed" x="0" y="8" width="6" height="4" frameX="-2" frameY="-3" frameWidth="10" frameHeight="12"/>
</TextureAtlas>)";
const char* PAGE1 = R"(<TextureAtlas><SubTexture name="walk_03" x="0" y="0" width="4" height="4"/>
  <SubTexture name="walk_01" x="4" y="0" width="4" height="4"/><SubTexture name="only1" x="0" y="4" width="4" height="4"/>
</TextureAtlas>)";

TEST(TextureAtlas, LooksUpByNameAndByPrefixInNameOrderAcrossPages) {
    // Textures and descriptions are paired by index, so the two lists must have the same length.
    TextureAtlas atlas(std::vector<std::shared_ptr<Texture>>{test::solidTexture(32, 16), test::solidTexture(8, 8)},
                       std::vector<std::string>{PAGE0, PAGE1}, "pack");
    EXPECT_EQ(atlas.getTexture("missing"), nullptr);
    ASSERT_NE(atlas.getTexture("only1"), nullptr);
    EXPECT_EQ(&atlas.getTexture("only1")->root(), atlas.pages()[1].get()) << "found on the second page";
    EXPECT_EQ(&atlas.getTexture("walk_01")->root(), atlas.pages()[0].get()) << "the first page holding a name wins";
    // A name held by both pages is listed once. The total of six below is these four plus
    // "trimmed" and "only1".
    EXPECT_EQ(atlas.getNames("walk_"), (std::vector<std::string>{"walk_01", "walk_02", "walk_03", "walk_10"}));
    EXPECT_EQ(atlas.getTextures("walk_").size(), 4u);
    EXPECT_TRUE(atlas.getTextures("zzz").empty());
    EXPECT_EQ(atlas.getNames().size(), 6u);
}

TEST(TextureAtlas, TrimFramePlacesTheRegionInsideTheLogicalPicture) {
    TextureAtlas atlas(test::solidTexture(32, 16), PAGE0);
    auto trimmed = atlas.getTexture("trimmed");
    EXPECT_EQ(trimmed->width(), 10);
    EXPECT_EQ(trimmed->height(), 12);
    Image img(trimmed);
    EXPECT_EQ(img.width(), 10);
    // Negative frame offsets give the empty margin before the region: -2 and -3 put its first
    // corner at (2, 3). The 6 x 4 region then ends at (8, 7), while the image reports the full 10
    // x 12 frame.
    EXPECT_EQ(img.vertexPosition(0), Point(2, 3));
    EXPECT_EQ(img.vertexPosition(3), Point(8, 7));
}

TEST(TextureAtlas, FaultyDescriptionsNameTheFileAndTheFault) {
    struct Case {
        const char* xml;
        const char* fault;
    } cases[] = {
        {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"8\"", "XML error at offset"},
        {"", "XML error"},
        {"<TextureAtlas><SubTexture x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></TextureAtlas>", "has no name"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"1\"/></TextureAtlas>", "no attribute height"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"1e400\" y=\"0\" width=\"1\" height=\"1\"/></TextureAtlas>",
         "not a number"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"nan\" y=\"0\" width=\"1\" height=\"1\"/></TextureAtlas>", "not a number"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"30\" y=\"0\" width=\"8\" height=\"1\"/></TextureAtlas>", "outside"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"-1\" height=\"1\"/></TextureAtlas>", "outside"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"1\" height=\"1\" rotated=\"true\"/></TextureAtlas>",
         "rotated"},
    };
    // The number 1e400 is beyond the range of a double and must be refused like text that is no
    // number. In the first "outside" case the region reaches 30 + 8 = 38 on a page 32 wide.
    for (const Case& c : cases) {
        try {
            TextureAtlas atlas(test::solidTexture(32, 16), c.xml, "ui.xml");
            ADD_FAILURE() << "accepted: " << c.xml;
        } catch (const ResourceError& e) {
            EXPECT_EQ(e.source(), "ui.xml");
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
    std::vector<std::shared_ptr<Texture>> onePage{test::solidTexture(4, 4)};
    std::vector<std::string> twoDescriptions{PAGE0, PAGE1};
    EXPECT_THROW(TextureAtlas(onePage, twoDescriptions, "pack"), ResourceError);
}

TEST(TextureAtlas, BrokenPngFilesGiveErrorsNotCrashes) {
    std::vector<uint8_t> good = PngCodec::encode(Bitmap(3, 2, 0xff112233));
    Bitmap back = PngCodec::decode(good, "good.png");
    EXPECT_EQ(back.width(), 3);
    // The last pixel of the last row is read, so a row or column lost in the round trip would
    // show.
    EXPECT_EQ(back.getPixel32(2, 1), 0xff112233u);
    std::vector<uint8_t> truncated(good.begin(), good.begin() + long(good.size() / 2));
    std::vector<uint8_t> hugeHeader = good;
    // After the 8-byte signature and the chunk's length and type, the big-endian width starts at
    // byte 16. Setting its top byte turns 3 into 0x7f000003, which must be refused before memory
    // is reserved for it.
    hugeHeader[16] = 0x7f; // width in the header: far beyond what we take
    std::vector<uint8_t> corrupt = good;
    // The signature and header chunk end at byte 33 and the closing chunk takes the last 12, so
    // the damage falls between them and the header still reads correctly.
    for (size_t i = 40; i < corrupt.size() - 12; ++i) corrupt[i] ^= 0x5a;
    const std::vector<std::pair<std::vector<uint8_t>, std::string>> bad = {
        {{}, "not a PNG"}, {{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, "not a PNG"},
        {std::vector<uint8_t>(good.begin(), good.begin() + 20), "truncated"}, {truncated, "PNG"},
        {hugeHeader, "out of range"}, {corrupt, "PNG"}};
    for (const auto& [bytes, fault] : bad) {
        try {
            PngCodec::decode(bytes, "art/broken.png");
            ADD_FAILURE() << "accepted a broken PNG (" << fault << ")";
        } catch (const ResourceError& e) {
            EXPECT_EQ(e.source(), "art/broken.png");
            EXPECT_NE(std::string(e.what()).find(fault), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(PngCodec::readFile("/nonexistent/x.png"), ResourceError);
}

// A texture of PNG bytes decodes when its pixels are first wanted, drawing then what the picture holds. A header
// fault is refused at once; a fault further in leaves a texture that draws nothing, and the draw goes on.
TEST(TextureAtlas, APngTextureDecodesOnFirstUseAndAFaultyBodyDrawsNothing) {
    Bitmap picture(6, 4, 0xff2040c0);
    picture.fillRect(Rectangle(3, 0, 3, 4), 0x80ff0000);
    const std::vector<uint8_t> good = PngCodec::encode(picture);
    const auto texture = Texture::fromPngBytes(good, "page.etc");
    // Width and height are known before decoding because they stand in the PNG header, so layout
    // can use a page without paying for its pixels.
    EXPECT_FALSE(texture->decoded());
    EXPECT_EQ(texture->width(), 6);
    EXPECT_EQ(texture->height(), 4);
    const auto region = Texture::fromTexture(texture, Rectangle(3, 0, 3, 4));
    EXPECT_FALSE(region->disposed());
    EXPECT_FALSE(texture->decoded()) << "asking after it decodes nothing";
    Image image(region);
    // Drawing a region decodes the page it was cut from. The same region taken from plain pixels
    // is rendered below as the reference, and the check against black rules out that both merely
    // drew nothing.
    const Bitmap drawn = SoftwareRenderer::renderTree(image, 3, 4, 0xff000000);
    EXPECT_TRUE(texture->decoded());
    Image fromPixels(Texture::fromTexture(Texture::fromBitmap(picture), Rectangle(3, 0, 3, 4)));
    EXPECT_EQ(drawn.toStraightRgba(), SoftwareRenderer::renderTree(fromPixels, 3, 4, 0xff000000).toStraightRgba());
    EXPECT_NE(drawn.getPixel32(1, 1), 0xff000000u);
    EXPECT_EQ(texture->bitmap()->toStraightRgba(), picture.toStraightRgba());

    std::vector<uint8_t> hugeHeader = good;
    hugeHeader[16] = 0x7f;
    EXPECT_THROW(Texture::fromPngBytes(hugeHeader, "page.etc"), ResourceError);
    EXPECT_THROW(Texture::fromPngBytes(std::vector<uint8_t>(good.begin(), good.begin() + 20), "page.etc"), ResourceError);

    std::vector<uint8_t> corrupt = good;
    for (size_t i = 40; i < corrupt.size() - 12; ++i) corrupt[i] ^= 0x5a;
    // The header is intact, so creation succeeds; the fault only appears when the draw below asks
    // for pixels.
    const auto broken = Texture::fromPngBytes(corrupt, "broken.etc");
    EXPECT_FALSE(broken->disposed());
    // The count is read while the faulty texture still counts as live. The failed decode disposes
    // it, which lowers the count by exactly one and leaves its bitmap null.
    const int32_t live = Texture::liveCount();
    Image shown(broken);
    const Bitmap blank = SoftwareRenderer::renderTree(shown, 6, 4, 0xff000000);
    EXPECT_EQ(blank.getPixel32(2, 2), 0xff000000u) << "nothing drawn";
    EXPECT_TRUE(broken->disposed());
    EXPECT_EQ(broken->bitmap(), nullptr);
    EXPECT_EQ(Texture::liveCount(), live - 1);
}

TEST(TextureAtlas, DisposingASceneAndPurgingReturnsTheTextureCount) {
    Texture::disposeAll(); // what earlier tests left behind (cached fonts)
    // Read after everything earlier has been disposed, so the baseline does not include textures
    // that the cleanup below would also remove.
    const int32_t before = Texture::liveCount();
    {
        auto atlas = DemoScene::makeAtlas();
        auto font = DemoScene::makeFont();
        auto scene = DemoScene::build(atlas, font);
        auto rt = RenderTexture::create(32, 32);
        rt->draw(*scene);
        auto clip = scene->getChildByName("sparks");
        // The scheduler now holds its own reference to the clip, so disposing the scene alone does
        // not drop every owner; the purge below releases this one.
        Scheduler::i().add(std::dynamic_pointer_cast<Animatable>(clip));
        Bitmap frame = SoftwareRenderer::renderTree(*scene, 200, 100); // filters make pictures of their own
        EXPECT_GE(Texture::liveCount(), before + 3);
        scene->dispose();
        TextField::unregisterAllBitmapFonts();
        Scheduler::i().purge();
        Texture::disposeAll();
        // The atlas, font, scene and render texture are still in scope here, so the count can only
        // return to the baseline through explicit disposal, not through destructors.
        EXPECT_EQ(Texture::liveCount(), before) << "freed although the scene's objects are still referenced";
        EXPECT_TRUE(atlas->texture()->disposed());
        EXPECT_EQ(atlas->getTexture("gem_red")->bitmap(), nullptr);
        // Rendering a tree whose textures are gone must still work and leave the opaque black
        // background, since objects may outlive the teardown.
        EXPECT_EQ(SoftwareRenderer::renderTree(*scene, 20, 20).getPixel32(5, 5), 0xff000000u) << "draws nothing";
    }
}

} // namespace
} // namespace zarrow::platform
