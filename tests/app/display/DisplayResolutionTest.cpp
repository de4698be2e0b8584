/*
 * Checks how a design size is picked, fitted to a screen and kept up to date when the screen
 * turns. A design Resolution goes into AspectRatio, which works out a centred viewport of the
 * design's shape. DisplayHelper holds such a viewport for a NativeStage, and RotationManager
 * brings the DisplayEngine's viewport and stage size in line with the orientation. The rotation
 * tests share one 1280x800 stage and engine, built before the RotationManager, which is handed
 * neither of them.
 */
#include "display/AspectRatio.h"
#include "display/DisplayHelper.h"
#include "display/Resolution.h"
#include "display/RotationManager.h"
#include "platform/display/DisplayEngine.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zarrow {
namespace {

TEST(Resolution, DesignSizeByPlatformAndDevice) {
    const Resolution* design = Resolution::getResolution();
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design, &Resolution::IPHONE5_RETINA_LANDSCAPE) << "every Android device counts as wide";
    EXPECT_EQ(design, Resolution::getResolution()) << "the same shared object each time";
    EXPECT_EQ(Resolution::getResolutionOrientation(true), Resolution(1136, 640));
    EXPECT_EQ(Resolution::getResolutionOrientation(false), Resolution(640, 1136));
    EXPECT_EQ(Resolution::forPlatform("Facebook", false, false, false), &Resolution::WEB_FACEBOOK);
    EXPECT_EQ(Resolution::forPlatform("testerApp", true, false, false), &Resolution::WEB_FACEBOOK);
    EXPECT_EQ(Resolution::forPlatform("IOS", false, true, false), &Resolution::IPHONE5_RETINA_LANDSCAPE);
    EXPECT_EQ(Resolution::forPlatform("IOS", false, false, false), &Resolution::IPHONE4_RETINA_LANDSCAPE);
    EXPECT_EQ(Resolution::forPlatform("IOS", false, false, true), &Resolution::IPAD_LOW_LANDSCAPE);
    EXPECT_EQ(Resolution::forPlatform("Android", false, false, false), &Resolution::IPAD_LOW_LANDSCAPE);
    // The second flag does not pick the web size by itself: Symbian with the same flags as
    // testerApp gives null, so a caller has to check the pointer.
    EXPECT_EQ(Resolution::forPlatform("Symbian", true, false, false), nullptr);
    // False swaps the two numbers whatever shape they had: 3x4 is already upright and becomes 4x3.
    // It yields portrait above because the design size it starts from is landscape.
    EXPECT_EQ(Resolution(3, 4).getOrientation(false), Resolution(4, 3));
}

TEST(AspectRatio, ViewportsKeepTheDesignAspect) {
    // The expected values drop fractions. For 1280x800 the height is 1280 * 640 / 1136 = 721.1,
    // kept as 721, and the bar is (800 - 721) / 2 = 39.5, kept as 39.
    struct Case {
        int32_t w, h;
        double x, y, vw, vh, stageW, stageH;
    } cases[] = {
        {1280, 800, 0, 39, 1280, 721, 1136, 640},  // 16:10: bars at top and bottom
        {1920, 1080, 1, 0, 1917, 1080, 1136, 640}, // 16:9, a little wider: thin bars left and right
        {800, 1280, 39, 0, 721, 1280, 640, 1136},  // portrait
        {2272, 1280, 0, 0, 2272, 1280, 1136, 640}, // exactly the design's aspect: no bars
        {1000, 1000, 0, 0, 0, 0, 640, 1136},
    };
    for (const Case& c : cases) {
        AspectRatio r;
        // The comparison is strict, so equal sides ask for the portrait design.
        r.make(Resolution::IPHONE5_RETINA_LANDSCAPE, c.w > c.h, true, c.w, c.h);
        if (c.w == c.h) { // a square screen is portrait: 1000 wide, height cut to the design's portrait ratio
            EXPECT_EQ(r.stageWidth, 640);
            // 1000 * 640 / 1136 = 563.4 gives a width of 563, and (1000 - 563) / 2 = 218.5 gives x
            // = 218. The zeros in the table's last row are not compared.
            EXPECT_DOUBLE_EQ(r.width, 563);
            EXPECT_DOUBLE_EQ(r.x, 218);
            continue;
        }
        EXPECT_EQ(platform::Rectangle(r), platform::Rectangle(c.x, c.y, c.vw, c.vh)) << c.w << "x" << c.h;
        EXPECT_EQ(r.stageWidth, c.stageW);
        EXPECT_EQ(r.stageHeight, c.stageH);
        EXPECT_EQ(r.screenWidth, c.w);
    }
    AspectRatio desktop;
    desktop.make(Resolution::IPHONE5_RETINA_LANDSCAPE, true, false, 1920, 1080);
    EXPECT_EQ(platform::Rectangle(desktop), platform::Rectangle(0, 0, 1136, 640)) << "off mobile: the design itself";
    EXPECT_EQ(desktop.screenWidth, 1136);
}

TEST(DisplayHelper, FollowsTheNativeStage) {
    platform::NativeStage native(1280, 800);
    DisplayHelper helper(&native);
    EXPECT_TRUE(helper.landscape());
    EXPECT_TRUE(helper.isWideScreen());
    EXPECT_EQ(helper.viewPort().y, 39);
    // The address is kept to show that a caller may hold on to the reference across a new layout.
    const AspectRatio* same = &helper.viewPort();
    native.setFullScreenSize(800, 1280);
    EXPECT_EQ(helper.viewPort().y, 39) << "until asked again";
    helper.makeViewPort();
    EXPECT_EQ(&helper.viewPort(), same) << "updated in place";
    EXPECT_EQ(helper.viewPort().x, 39);
    EXPECT_EQ(helper.stageWidth(), 640);
    native.setFullScreenSize(900, 900);
    EXPECT_FALSE(helper.landscape()) << "a square screen is portrait";
    AspectManager manager(&native);
    EXPECT_NEAR(manager.ratioScreen(), 1.0, 1e-12);
    helper.dispose();
    EXPECT_EQ(helper.stageWidth(), 0);
}

// Member order matters: the engine is built from native, so native comes first and is destroyed
// last. The engine starts with the full 1280x800 rectangle, which makes the RotationManager's
// change to it visible.
class RotationManagerTest : public ::testing::Test {
protected:
    platform::NativeStage native{1280, 800};
    platform::DisplayEngine engine{native, nullptr, platform::Rectangle(0, 0, 1280, 800)};
};

TEST_F(RotationManagerTest, KeepsTheEngineInDesignUnitsOfTheOrientation) {
    RotationManager rotation;
    EXPECT_EQ(engine.viewPort(), platform::Rectangle(0, 39, 1280, 721)) << "made at once by the first resize";
    EXPECT_EQ(engine.stage()->stageWidth(), 1136);
    std::vector<bool> heard;
    // Removal goes by this handle, so it has to be kept as long as the listener may need removing.
    auto listener = RotationManager::makeListener([&](bool landscape) { heard.push_back(landscape); });
    rotation.addListener(listener);
    native.setFullScreenSize(800, 1280);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(engine.stage()->stageWidth(), 640);
    EXPECT_EQ(engine.stage()->stageHeight(), 1136);
    EXPECT_EQ(engine.viewPort(), platform::Rectangle(39, 0, 721, 1280));
    native.setFullScreenSize(800, 1300); // still portrait: a resize but no turn
    EXPECT_EQ(heard.size(), 1u);
    rotation.removeListener(listener);
    // Announces a turn without any change of the stage, so a listener still registered would raise
    // the count to 2.
    rotation.testRotation();
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(RotationManagerTest, ListenersLastFirstTwiceAddedTwiceThrowersDropped) {
    RotationManager rotation;
    std::vector<std::string> log;
    auto a = RotationManager::makeListener([&](bool) { log.push_back("a"); });
    auto thrower = RotationManager::makeListener([&](bool) {
        log.push_back("throws");
        throw std::runtime_error("layout failed");
    });
    auto b = RotationManager::makeListener([&](bool) { log.push_back("b"); });
    rotation.addListener(a);
    rotation.addListener(thrower);
    rotation.addListener(b);
    rotation.addListener(b);
    rotation.testRotation();
    // The exception must neither leave testRotation nor end its loop, or "a", the oldest entry,
    // would be missing.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "b", "throws", "a"}));
    log.clear();
    rotation.testRotation();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "b", "a"}));
    // Four entries less the thrower; the doubled b counts as two.
    EXPECT_EQ(rotation.listenerCount(), 3u);
}

TEST_F(RotationManagerTest, AdviceReadsTheScreenBeforeReturning) {
    RotationManager rotation;
    // 1280x800 is landscape, so the flip stores false until the screen is read again.
    rotation.testRotation(); // the stored orientation is now wrong
    EXPECT_FALSE(rotation.landscape());
    bool told = false, value = false;
    rotation.adviceOrientation([&](bool landscape) {
        told = true;
        value = landscape;
    });
    // No frame or resize happens in between, so the callback has to run inside adviceOrientation
    // itself.
    EXPECT_TRUE(told);
    EXPECT_TRUE(value);
    EXPECT_TRUE(rotation.landscape());
}

} // namespace
} // namespace zarrow
