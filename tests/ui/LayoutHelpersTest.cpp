/*
 * Checks two helpers of the screens. DualScreenHelper applies an operation to the landscape
 * variant, index 1, and the portrait variant, index 2, of one parsed clip tree and keeps the
 * variant of the current orientation shown; without the dual flag it works on a single root. The
 * player photo is a static cache with one waiting callback, filled through the scripted platform.
 */
#include "UiFixture.h"
#include "WidgetLayout.h"

#include "platform/display/TextField.h"
#include "ui/DualScreenHelper.h"
#include "ui/PortraitPlayerImage.h"
#include "uiparser/FrameButton.h"

namespace zarrow::test {
namespace {

// "title" in both variants, "onlyWide" in landscape only, an "okBtn" in both.
std::string dualJson() {
    auto variant = [](const std::string& name, bool wide) {
        return R"({"name":")" + name + R"(",)" + at(0, 0) + R"(,"clips":[)" + textJson("title", 0, 0, 200, 40, "t") +
               "," + buttonJson("okBtn", "button", 0, 50) + (wide ? "," + textJson("onlyWide", 0, 100, 200, 40, "w") : "") +
               "]}";
    };
    return R"({"name":"screen",)" + at(0, 0) + R"(,"clips":[)" + variant("landscape", true) + "," +
           variant("portrait", false) + "]}";
}

// Parses dualJson() anew for each test, so visibility and texts changed by one test do not reach
// the next.
class LayoutHelpersTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        m_atlas = widgetAtlas();
        m_node = platform::ObjectValue::parse(dualJson());
        m_root = std::static_pointer_cast<platform::Container>(ClipParser::parseFromObject(m_node, m_atlas.get()));
    }
    bool variantShown(const char* name) {
        auto v = m_root->getChildByName(name);
        return v->visible() && v->touchable();
    }
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    platform::ObjectValue m_node;
    std::shared_ptr<platform::Container> m_root;
};

TEST_F(LayoutHelpersTest, EveryOperationReachesBothVariantsAndShowsTheOneOfTheScreen) {
    DualScreenHelper helper(m_root, true);
    // The turn comes after the helper was made, and setOrientation() is not called: the helper has
    // to follow the turn by itself.
    turn(true);
    helper.setText("title", "Hello");
    for (int32_t v : {1, 2}) EXPECT_EQ(std::static_pointer_cast<platform::TextField>(helper.get("title", v))->text(), "Hello");
    EXPECT_FALSE(variantShown("landscape"));
    EXPECT_TRUE(variantShown("portrait"));
    // A part of one variant only: changed there, skipped in the other.
    helper.setVisible("onlyWide", false);
    EXPECT_FALSE(helper.get("onlyWide", 1)->visible());
    std::vector<int32_t> seen;
    helper.visitComponentWithFrame("onlyWide", [&](platform::DisplayObject* part, int32_t index) {
        // A null part is noted as the negated index: 1 for found in landscape, -2 for visited but
        // missing in portrait.
        seen.push_back(part ? index : -index);
    });
    EXPECT_EQ(seen, (std::vector<int32_t>{1, -2}));
    helper.setEnabled("okBtn", false);
    EXPECT_FALSE(std::static_pointer_cast<FrameButton>(helper.get("okBtn", 2))->enabled());
    // Whatever an operation did to the variants, the screen's variant is the one shown.
    helper.visitUI([](platform::Container& root, int32_t) { root.setVisible(root.name() == "landscape"); });
    EXPECT_TRUE(variantShown("portrait"));
    EXPECT_FALSE(variantShown("landscape"));
}

TEST_F(LayoutHelpersTest, ASingleVariantHelperUsesPathsAsTheyStand) {
    DualScreenHelper single(m_root);
    EXPECT_FALSE(single.dual());
    // Paths start at the given root and go down by dots, so the title is reached through its
    // variant and not by its bare name.
    EXPECT_NE(single.get("landscape.title"), nullptr);
    EXPECT_EQ(single.get("title"), nullptr);
    single.setOrientation(false);
    EXPECT_TRUE(m_root->getChildByName("landscape")->visible()) << "setOrientation does nothing";
    int roots = 0;
    single.visitUI([&](platform::Container& root, int32_t index) {
        EXPECT_EQ(&root, m_root.get());
        EXPECT_EQ(index, 1);
        ++roots;
    });
    EXPECT_EQ(roots, 1);
}

TEST_F(LayoutHelpersTest, ThePlayerPhotoCallsBackOnceAndOnlyTheLastWaiterHearsIt) {
    int first = 0, second = 0;
    // Not connected: at once, and nothing cached.
    PortraitPlayerImage::getImage([&] { ++first; });
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(PortraitPlayerImage::meImage());
    // Connected: two calls while the photo loads; the second replaces the first.
    m_logic->platformFacade->connected = true;
    PortraitPlayerImage::getImage([&] { ++first; });
    PortraitPlayerImage::getImage([&] { ++second; });
    ASSERT_TRUE(m_logic->platformFacade->pendingMe);
    FriendVO me;
    me.id = "42";
    me.pictureUrl = (buildDirectory() / "embedded" / "publisherLogo.png").string();
    // Answers the held player request; the photo is loaded after that, which needs frames to
    // finish.
    m_logic->platformFacade->pendingMe(me);
    runFor(0.5);
    // Still 1 from the unconnected call: the first waiter of the connected pair was replaced.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    ASSERT_TRUE(PortraitPlayerImage::meImage());
    EXPECT_TRUE(PortraitPlayerImage::meImage()->texture);
    EXPECT_EQ(PortraitPlayerImage::me()->id, "42");
    PortraitPlayerImage::getImage([&] { ++second; });
    EXPECT_EQ(second, 2) << "cached: at once";
    // The cached image is static and would otherwise outlive this test.
    PortraitPlayerImage::disposeCallback();
    EXPECT_FALSE(PortraitPlayerImage::meImage());
}

} // namespace
} // namespace zarrow::test
