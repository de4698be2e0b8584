/*
 * Tests how the clip parser turns JSON layout nodes into display objects. Helpers from the fixture
 * parse a JSON text or keep a node tree for calls made on the parser directly, and the tests
 * compare class, placement, text and error messages of the result. They also cover the two path
 * lookups, one over built objects and one over raw nodes, as well as the child callback, plugins
 * and particle leaves. Playback, component classes and plugins are set through static members of
 * the parser, so a change applies to the parse calls that follow it.
 */
#include "LayoutFixture.h"

#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/TextField.h"
#include "uiparser/CheckBox.h"
#include "uiparser/ClipParserPlugin.h"
#include "uiparser/FrameButton.h"
#include "uiparser/LayoutError.h"
#include "uiparser/ParticleContainer.h"
#include "uiparser/Tab.h"

#include <numbers>
#include <typeinfo>

namespace zarrow::test {
namespace {

using platform::Container;
using platform::DisplayObject;

class ClipParserTest : public LayoutFixture {};

// The fields a text node needs, without braces, to be pasted into a larger node. The error test
// below shows that leaving out fontSize fails.
const std::string kText = R"("font":"Arial","fontSize":12,"width":100,"height":20,"color":255,"align":"left")";

TEST_F(ClipParserTest, ChoosesTheKindOfEachNode) {
    auto a = atlas();
    // A type_info cannot be copied, so the case holds a reference; the object behind typeid lives
    // until the program ends. The cases show the order of choice: text wins over pexFile, a
    // picture absent from the atlas gives an empty container, and the endings Btn, Chk and Tab
    // count only with the right frames. "playBtn$2" does not end in Btn and "closeSettingsBtn"
    // with one frame has nothing to switch, so neither becomes a button.
    struct Case {
        std::string json;
        const std::type_info& type;
    } cases[] = {
        {R"({"name":"g","clips":[{"name":"box"}]})", typeid(Container)},
        {R"({"name":"box","totalFrames":5})", typeid(platform::Image)},
        {R"({"name":"missing"})", typeid(Container)},
        {R"({"name":"box","scale9Grid":"10|5|20|10"})", typeid(platform::NineSliceImage)},
        {R"({"name":"t","text":"hi","pexFile":"p",)" + kText + "}", typeid(platform::TextField)},
        {clipJson("closeSettingsBtn", 4, R"({"name":"box"})", {{"box"}}), typeid(FrameButton)},
        {clipJson("soundChk", 2, R"({"name":"box"})", {{"box"}}), typeid(CheckBox)},
        {clipJson("shopTab", 2, R"({"name":"box"})", {{"box"}}), typeid(Tab)},
        {clipJson("playBtn$2", 4, R"({"name":"box"})", {{"box"}}), typeid(FrameSprite)},
        {clipJson("spin", 12, R"({"name":"box"})", {{"box"}}), typeid(FrameSprite)},
        {R"({"name":"closeSettingsBtn","totalFrames":1,"clips":[{"name":"box"}]})", typeid(Container)},
    };
    for (const auto& c : cases) {
        auto built = parse(c.json, a.get());
        ASSERT_TRUE(built) << c.json;
        // Compares the exact class of the object, so a subclass of the expected type fails too.
        EXPECT_EQ(typeid(*built), c.type) << c.json;
    }
    // Without an atlas even a known picture name gives an empty container, but the name is kept
    // for lookups.
    auto noAtlas = parse(R"({"name":"box"})");
    EXPECT_EQ(typeid(*noAtlas), typeid(Container));
    EXPECT_EQ(noAtlas->name(), "box");

    // Comes last because the flag is static: set earlier, it would turn the button, check box and
    // tab cases above into plain frame clips.
    ClipParser::parseComponents = false;
    auto plain = parse(clipJson("closeSettingsBtn", 4, R"({"name":"box"})", {{"box"}}), a.get());
    EXPECT_EQ(typeid(*plain), typeid(FrameSprite));
}

TEST_F(ClipParserTest, PlacesNodesAndResizesNineSlices) {
    auto a = atlas();
    const std::string at = R"("x":3,"y":4,"alpha":0.5,"scaleX":2,"scaleY":1)";
    auto nine = parse(R"({"name":"box","scale9Grid":{"x":10,"y":5,"width":20,"height":10},)" + at + "}", a.get());
    // The node's scaleX of 2 goes into the width and the object's own scale stays 1, so the
    // corners of the nine-slice are not stretched. The plain image below keeps the 2 as its scale.
    EXPECT_EQ(nine->width(), 80);
    EXPECT_EQ(nine->scaleX(), 1);
    auto image = parse(R"({"name":"box",)" + at + R"(,"rotation":90})", a.get());
    EXPECT_EQ(image->scaleX(), 2);
    EXPECT_EQ(image->x(), 3);
    EXPECT_EQ(image->alpha(), 0.5);
    // Layouts give degrees and display objects use radians, so 90 becomes half of pi.
    EXPECT_DOUBLE_EQ(image->rotation(), std::numbers::pi / 2);
    // A rotation that is not a number counts as 0 instead of failing. The node also has no
    // position fields, which is allowed.
    EXPECT_EQ(parse(R"({"name":"box","rotation":"x"})", a.get())->rotation(), 0);
}

TEST_F(ClipParserTest, CleansTextValues) {
    auto field = parse<platform::TextField>(R"({"name":"t","text":"Fish &amp; chips\r a\u00a0b &#160;c",)" + kText +
                                            "}");
    ASSERT_TRUE(field);
    // The entity for & is decoded, the carriage return becomes a line feed, and the literal
    // no-break space between a and b is dropped. The one written as &#160; survives, so dropping
    // has to happen before entities are decoded.
    EXPECT_EQ(field->text(), "Fish & chips\n ab \u00a0c");
    EXPECT_EQ(field->hAlign(), platform::HAlign::Left);
    EXPECT_FALSE(field->touchable());
    EXPECT_EQ(field->fontName(), "Arial");
}

TEST_F(ClipParserTest, FindsChildrenByPath) {
    auto hud = parse<Container>(R"({"name":"hud","clips":[{"name":"topBar","clips":[{"name":"score_label","clips":[
        {"name":"scoreText_efct","text":"0",)" + kText + R"(}]}]}]})");
    auto text = ClipParser::getChildByPath(*hud, "topBar.score_label.scoreText_efct");
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::TextField>(text));
    // A missing name in the middle of the path gives null rather than the last part found.
    EXPECT_EQ(ClipParser::getChildByPath(*hud, "topBar.nothing.scoreText_efct"), nullptr);
    EXPECT_EQ(ClipParser::getChildByPath(*hud, "topBar/score_label", "/")->name(), "score_label");
    // A path that goes on past a leaf gives the leaf.
    EXPECT_EQ(ClipParser::getChildByPath(*hud, "topBar.score_label.scoreText_efct.deeper"), text);
}

TEST_F(ClipParserTest, FindsNodesByFullName) {
    // Two siblings share the name "fx$1" and only the first has a child, so finding bolt shows
    // that the first one is searched. The part from the $ on belongs to the name here: "fx" alone
    // finds nothing.
    auto& root = node(R"({"name":"r","clips":[{"name":"fx$1","clips":[{"name":"bolt"}]},{"name":"fx$1"}]})");
    EXPECT_EQ(ClipParser::getObjectByPath(root, "fx"), nullptr);
    ASSERT_NE(ClipParser::getObjectByPath(root, "fx$1.bolt"), nullptr);
    EXPECT_EQ((*ClipParser::getObjectByPath(root, "fx$1.bolt"))["name"], "bolt");
    EXPECT_EQ(ClipParser::getObjectByPath(root, "fx$1.none"), nullptr);
}

TEST_F(ClipParserTest, PlainClipsPlayOnlyInsideClipsOrWithAutoPlay) {
    std::string spin = clipJson("spin", 12, R"({"name":"box"})", {{"box"}});
    EXPECT_FALSE(parse<FrameSprite>(spin)->isPlaying());
    auto group = parse<Container>(R"({"name":"g","clips":[)" + spin + "]}");
    // Being inside a plain container is not enough to start the clip.
    EXPECT_FALSE(std::dynamic_pointer_cast<FrameSprite>(group->getChildAt(0))->isPlaying());
    ClipParser::autoPlay = true;
    EXPECT_TRUE(parse<FrameSprite>(spin)->isPlaying());
    // A button's frames are its looks, so it stays stopped even with autoPlay on.
    EXPECT_FALSE(parse<FrameSprite>(clipJson("okBtn", 4, R"({"name":"box"})", {{"box"}}))->isPlaying());
}

TEST_F(ClipParserTest, CallsBackForEveryChild) {
    std::vector<std::string> seen;
    auto& root = node(R"({"name":"g","clips":[{"name":"a"},)" + clipJson("c", 2, R"({"name":"b$1"})", {{"b$1"}}) +
                      "]}");
    ClipParser::parseFromObject(root, nullptr, nullptr, [&](DisplayObject& child, DisplayObject& parent) {
        seen.push_back(child.name() + "<" + parent.name());
    });
    // Children are reported before the clip that holds them, so b comes before c, and the root g
    // is never reported as a child. The suffix of "b$1" is gone from the built object's name.
    EXPECT_EQ(seen, (std::vector<std::string>{"a<g", "b<c", "c<g"}));
}

struct BadgePlugin : ClipParserPlugin {
    std::string type() const override { return "badge"; }
    // Returns an object without a name; the parser gives it the node's name afterwards, as the
    // test below checks.
    std::shared_ptr<DisplayObject> build(platform::ObjectValue&) override { return std::make_shared<Container>(); }
};

TEST_F(ClipParserTest, PluginLeavesNeedTheirPlugin) {
    std::string json = R"({"name":"g","clips":[{"name":"b","type":"badge"}]})";
    // A leaf of an unknown type is left out without an error, so its parent is built with no
    // children.
    EXPECT_EQ(parse<Container>(json)->numChildren(), 0);
    ClipParser::registerPlugins({std::make_shared<BadgePlugin>()});
    EXPECT_EQ(parse<Container>(json)->getChildAt(0)->name(), "b");
}

TEST_F(ClipParserTest, ParticleLeafPicksItsDescription) {
    auto a = atlas();
    // The descriptions are a list of XML texts, and pexFile is matched against the id in each.
    // "sparks" takes the second, whose duration of 2 becomes the emission time.
    auto& particles = node(R"(["<particleEmitterConfig id='other'/>",
        "<particleEmitterConfig id='sparks'><maxParticles value='10'/><duration value='2'/></particleEmitterConfig>"])");
    // The type field has no effect here because pexFile already decides the kind.
    auto& leaf = node(R"({"name":"spark","pexFile":"sparks","type":"ignored","moveEmitter":true})");
    auto pc = std::dynamic_pointer_cast<ParticleContainer>(ClipParser::parseFromObject(leaf, a.get(), &particles));
    ASSERT_TRUE(pc);
    EXPECT_EQ(pc->emissionTime(), 2);
    EXPECT_TRUE(pc->moveEmitter());
    auto& unknown = node(R"({"name":"spark","pexFile":"nope"})");
    // Unlike a leaf without its plugin, a particle leaf without its description is an error.
    EXPECT_THROW(ClipParser::parseFromObject(unknown, a.get(), &particles), LayoutError);
}

TEST_F(ClipParserTest, MalformedNodesNameTheNodeAndFault) {
    // Each message is only a part of the expected text. Position fields belong together: x without
    // y fails, while a node with neither parses. The last case has no name to report, so its
    // message starts at the field.
    struct Case {
        std::string json;
        std::string message;
    } cases[] = {
        {R"({"name":"p","x":1})", "clip node 'p': field 'y' is missing"},
        {R"({"name":"c","totalFrames":3,"clips":[{"name":"a"}],"frames":[{"props":[]}]})",
         "clip node 'c': has 1 frame records for 3 frames"},
        {R"({"name":"t","text":"x","font":"A"})", "clip node 't': field 'fontSize' is missing"},
        {R"({"name":"c","totalFrames":2,"clips":[{"name":"a"}],"frames":[{"props":[{"target":"a"}]},{}]})",
         "clip node 'c': placement of 'a': field"},
        {R"({"clips":[]})", "field 'name' is missing"},
    };
    for (const auto& c : cases) {
        try {
            parse(c.json);
            // Reached only when parsing succeeded, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << c.json;
        } catch (const LayoutError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what() << " / " << c.message;
        }
    }
}

} // namespace
} // namespace zarrow::test
