#include "ImageCompare.h"
#include "support/SystemLibraryLeaksIgnored.h"

#include "platform/display/DemoScene.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/SdlRenderer.h"
#include "platform/display/SdlWindow.h"
#include "platform/display/SoftwareRenderer.h"
#include "platform/display/TextField.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace zarrow::platform {
namespace {

// The demo scene drawn in a real window (under a virtual X server in CI) looks like the software picture.
TEST(Window, DrawsTheDemoSceneLikeTheSoftwareRenderer) {
    if (!SdlWindow::displayAvailable()) GTEST_SKIP() << "no display";
    zarrow::test::SystemLibraryLeaksIgnored pause;
    std::unique_ptr<SdlWindow> window;
    try {
        window = std::make_unique<SdlWindow>("zarrow window test", 568, 320);
    } catch (const std::exception& e) {
        GTEST_SKIP() << e.what();
    }
    window->pollEvents();
    NativeStage& native = window->nativeStage();
    auto atlas = DemoScene::makeAtlas();
    auto font = DemoScene::makeFont();
    DisplayEngine engine(native, [&] { return DemoScene::build(atlas, font); },
                         Rectangle(0, 0, native.fullScreenWidth(), native.fullScreenHeight()));
    engine.stage()->setStageWidth(DemoScene::WIDTH);
    engine.stage()->setStageHeight(DemoScene::HEIGHT);
    engine.start();

    RenderList list;
    engine.buildFrame(list);
    window->renderer().render(list);
    Bitmap shown = window->renderer().readPixels();
    window->renderer().present();
    SoftwareRenderer software;
    software.render(list);
    EXPECT_EQ(window->renderer().stats().drawCalls, int32_t(list.batches().size()));
    test::Difference d = test::compare(shown, software.picture());
    ASSERT_TRUE(d.sizeMatches);
    EXPECT_LT(d.mean, 2.5) << (window->renderer().premultiplied() ? "premultiplied" : "straight") << " blending";
    EXPECT_LT(d.farShare, 0.02);
    if (d.mean >= 2.5 || d.farShare >= 0.02) {
        const char* build = std::getenv("ZARROW_BUILD_DIR");
        PngCodec::writeFile(shown, std::string(build ? build : ".") + "/window.actual.png");
    }
    // Again: from the cache of uploaded textures with SDL's renderer, from the kept frame with our own.
    window->renderFrame();
    if (auto* sdl = dynamic_cast<SdlRenderer*>(&window->renderer())) {
        EXPECT_GT(sdl->cachedTextures(), 0u);
    }
    EXPECT_EQ(window->renderer().readPixels().toStraightRgba(), shown.toStraightRgba());
    engine.dispose();
    TextField::unregisterBitmapFont(DemoScene::FONT_NAME);
}

// The mouse wheel comes to the native stage at the pointer, turned away from the player as positive steps whatever
// the system's scrolling direction; the wheel a touch screen makes up is left out.
TEST(Window, TheMouseWheelReachesTheNativeStage) {
    if (!SdlWindow::displayAvailable()) GTEST_SKIP() << "no display";
    zarrow::test::SystemLibraryLeaksIgnored pause;
    std::unique_ptr<SdlWindow> window;
    try {
        window = std::make_unique<SdlWindow>("zarrow wheel test", 568, 320);
    } catch (const std::exception& e) {
        GTEST_SKIP() << e.what();
    }
    window->pollEvents();
    std::vector<std::vector<double>> seen;
    window->nativeStage().setWheelHandler([&](double x, double y, double steps) { seen.push_back({x, y, steps}); });
    auto push = [](Uint32 which, float steps, Uint32 direction, int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.which = which;
        e.wheel.y = static_cast<Sint32>(steps);
        e.wheel.preciseY = steps;
        e.wheel.direction = direction;
        e.wheel.mouseX = x;
        e.wheel.mouseY = y;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    };
    push(0, 1, SDL_MOUSEWHEEL_NORMAL, 100, 50);
    push(0, 0.5f, SDL_MOUSEWHEEL_FLIPPED, 200, 60);
    push(SDL_TOUCH_MOUSEID, 1, SDL_MOUSEWHEEL_NORMAL, 10, 10);
    push(0, -2, SDL_MOUSEWHEEL_NORMAL, 300, 70);
    window->pollEvents();
    EXPECT_EQ(seen, (std::vector<std::vector<double>>{{100, 50, 1}, {200, 60, -0.5}, {300, 70, -2}}));
    window->nativeStage().setWheelHandler(nullptr);
}

} // namespace
} // namespace zarrow::platform
