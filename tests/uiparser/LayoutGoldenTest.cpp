/*
 * Compiles JSON layouts to descriptors, checks that they survive the byte form and that the tree
 * built from them draws the stored picture, and checks which sources the writer refuses. The
 * picture test goes through the whole chain: JSON source, descriptor, bytes, descriptor again,
 * display tree, software rendering and pixel comparison. The refusal tests look at the error text,
 * since it has to lead an author to the faulty node.
 */
#include "LayoutFixture.h"

#include "platform/display/PngCodec.h"
#include "platform/display/SoftwareRenderer.h"
#include "uiparser/CheckBox.h"
#include "uiparser/LayoutDescriptor.h"
#include "uiparser/LayoutError.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zarrow::test {
namespace {

// Without ZARROW_TEST_DATA the path is relative, so the tests must then be started from the
// directory that contains tests/data.
std::string dataDir() {
    const char* dir = std::getenv("ZARROW_TEST_DATA");
    return std::string(dir ? dir : "tests/data") + "/uiparser";
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened yields an empty
// string, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class LayoutGoldenTest : public LayoutFixture {};

// The compiled descriptor round-trips through its byte form, and its tree draws as the stored picture.
TEST_F(LayoutGoldenTest, PanelRendersAsTheGoldenImage) {
    auto descriptor = LayoutWriter::fromJson(readFile(dataDir() + "/panel.json"), dataDir(), "panel.json",
                                             LayoutDescriptor::Kind::Symbol);
    auto bytes = LayoutDescriptor::write(descriptor, "panel.sym", LayoutDescriptor::Kind::Symbol);
    auto read = LayoutDescriptor::read(bytes, "panel.sym", LayoutDescriptor::Kind::Symbol);
    EXPECT_EQ(read, descriptor);

    // The atlas description comes from the descriptor; the page is the fixture's picture.
    auto page = atlas()->texture();
    // The tree is built with a pointer to this local atlas, so it is declared before root and
    // outlives it.
    platform::TextureAtlas layoutAtlas(page, read["atlases"][0].get<std::string>());
    auto root = std::dynamic_pointer_cast<platform::Container>(ClipParser::parseFromObject(read["pos"], &layoutAtlas));
    ASSERT_TRUE(root);
    auto check = std::dynamic_pointer_cast<CheckBox>(root->getChildByName("musicChk"));
    ASSERT_TRUE(check);
    // The check box and the blinking clip are put into fixed states, so the picture does not
    // depend on time or on their starting looks.
    check->setSelected(true);
    auto blink = std::dynamic_pointer_cast<FrameSprite>(root->getChildByName("blink"));
    ASSERT_TRUE(blink);
    blink->gotoAndStop(2);

    platform::Bitmap picture = platform::SoftwareRenderer::renderTree(*root, 120, 80, 0xff202040);
    std::string golden = dataDir() + "/panel_golden.png";
    // Setting this variable to any value replaces the stored picture with the current rendering.
    // The temporary stream is closed at the end of its statement, so the comparison below reads
    // the new file and can then only show that encoding and loading keep the pixels.
    if (std::getenv("ZARROW_UPDATE_GOLDEN")) {
        auto png = platform::PngCodec::encode(picture);
        std::ofstream(golden, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                      static_cast<std::streamsize>(png.size()));
    }
    auto expected = platform::Texture::fromPngFile(golden);
    ASSERT_TRUE(expected && expected->bitmap());
    const platform::Bitmap& want = *expected->bitmap();
    // Equal sizes are asserted first because the loop reads both pictures at the same coordinates.
    ASSERT_EQ(want.width(), picture.width());
    ASSERT_EQ(want.height(), picture.height());
    // Each unequal pixel adds 1. There is no tolerance: a single differing pixel fails the test,
    // and the count shows how far apart the pictures are.
    int32_t differing = 0;
    for (int32_t y = 0; y < want.height(); ++y)
        for (int32_t x = 0; x < want.width(); ++x) differing += want.getPixel32(x, y) != picture.getPixel32(x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(LayoutGoldenTest, WriterRefusesBadSources) {
    using Kind = LayoutDescriptor::Kind;
    // Each message is a fragment that must occur in the error text. A Symbol needs one clip node
    // directly in 'pos', while a Pack holds named nodes, so the second source fails as a Symbol
    // although the last layout has the same shape. Frames and placements are counted from 1 in
    // messages, and nested nodes are named by path, as in r.b.
    struct Case {
        std::string json;
        Kind kind;
        std::string message;
    } cases[] = {
        {R"({"pos":{"name":"a"},"atlases":[{"file":"../secret.xml"}]})", Kind::Symbol, "outside the source folder"},
        {R"({"pos":{"a":{"name":"a"}},"atlases":[]})", Kind::Symbol, "'pos' is not a clip node"},
        {R"({"pos":{"name":"r","clips":[{"name":"b","x":1}]},"atlases":[]})", Kind::Symbol,
         "node r.b: clip node 'b': field 'y' is missing"},
        {R"({"pos":{"s":{"name":"c","totalFrames":2,"clips":[{"name":"a"}],"frames":[{"props":[{"target":3}]},{}]}},
            "atlases":[]})", Kind::Pack, "node c frame 1 placement 1: field 'target'"},
        {"{not json", Kind::Any, "not valid JSON"},
    };
    for (const auto& c : cases) {
        try {
            LayoutWriter::fromJson(c.json, dataDir(), "src.json", c.kind);
            // Reached only if the writer accepted the source. An exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << c.json;
        } catch (const LayoutError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(LayoutDescriptor::read(std::vector<uint8_t>{0xff, 0x00}, "bad.sym"), LayoutError);
}

TEST_F(LayoutGoldenTest, WriterRefusesSourcesNestedDeeperThanTheReaderDecodes) {
    // The descriptor object and `depth - 1` arrays inside it.
    auto nested = [](size_t depth) {
        return R"({"pos":{"name":"a"},"atlases":[],"deep":)" + std::string(depth - 1, '[') +
               std::string(depth - 1, ']') + "}";
    };
    const auto deepest = LayoutWriter::fromJson(nested(platform::kMaxObjectDepth), dataDir(), "src.json",
                                                LayoutDescriptor::Kind::Symbol);
    // The deepest source the writer accepts must also pass the decoder; otherwise the writer could
    // produce files that cannot be read back.
    EXPECT_EQ(platform::decodeObject(platform::encodeObject(deepest), "deep.sym"), deepest);
    // One level too many and an extreme depth must end in the same error message.
    for (size_t depth : {platform::kMaxObjectDepth + 1, size_t(20'000)}) {
        try {
            LayoutWriter::fromJson(nested(depth), dataDir(), "src.json", LayoutDescriptor::Kind::Symbol);
            ADD_FAILURE() << depth;
        } catch (const LayoutError& e) {
            EXPECT_STREQ(e.what(), "src.json: nested deeper than 256");
        }
    }
}

} // namespace
} // namespace zarrow::test
