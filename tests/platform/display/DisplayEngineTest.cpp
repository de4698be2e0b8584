/*
 * Drives a DisplayEngine through the NativeStage it is bound to, from start and frame steps to
 * input, rendering, resizing and disposal. Most tests give the engine a viewport in native pixels
 * and set the stage size apart from it, so the ratio of the two is the scale. Input runs from
 * native pixels back to stage points, and drawing runs the other way. Expected values are
 * therefore worked out in one space and checked in the other.
 */
#include "DisplayTestUtil.h"

#include "platform/display/DisplayEngine.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/ResizeEvent.h"
#include "platform/display/Quad.h"
#include "platform/display/SoftwareRenderer.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/WheelEvent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zarrow::platform {
namespace {

TEST(DisplayEngine, StartsWithItsRootAndStepsEveryFrame) {
    NativeStage native(400, 300);
    DisplayEngine engine(native, [] { return std::make_shared<Container>(); }, Rectangle(0, 0, 400, 300));
    EXPECT_EQ(DisplayEngine::current(), &engine);
    int created = 0, frames = 0, called = 0;
    engine.addEventListener(DisplayEngine::ROOT_CREATED, [&](Event&) { ++created; });
    engine.start();
    // A second start must change nothing: the root is created, and announced, once.
    engine.start();
    EXPECT_EQ(created, 1);
    ASSERT_NE(engine.root(), nullptr);
    EXPECT_EQ(engine.root()->parent(), engine.stage().get());
    auto watcher = std::static_pointer_cast<Container>(engine.root())->add(std::make_shared<Quad>(1, 1));
    watcher->addEventListener(DisplayEvent::ENTER_FRAME, [&](Event& e) {
        ++frames;
        EXPECT_DOUBLE_EQ(static_cast<EnterFrameEvent&>(e).passedTime(), 0.02);
    });
    // The delay ends between two steps: 0.02 is too early, 0.04 is past it, so the call runs in
    // the second advanceTime and not in the first.
    engine.scheduler().delayCall([&] { ++called; }, 0.03);
    engine.advanceTime(0.02);
    engine.advanceTime(0.02);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(called, 1);
    // Left pending on purpose: no time passes before dispose, so an empty scheduler afterwards can
    // only come from the purge.
    engine.scheduler().delayCall([&] { ++called; }, 0.01);
    engine.dispose();
    EXPECT_EQ(DisplayEngine::current(), nullptr);
    EXPECT_TRUE(engine.root() == nullptr);
    EXPECT_TRUE(watcher->isDisposed());
    EXPECT_EQ(engine.scheduler().size(), 0u) << "disposing the engine purges its scheduler";
}

TEST(DisplayEngine, TouchesAreMappedThroughTheViewport) {
    NativeStage native(1280, 800);
    // The viewport leaves 39 pixels above and 40 below. Its scales, 1280 / 1136 and 721 / 640, are
    // close but not equal, so each axis has to be converted with its own.
    DisplayEngine engine(native, nullptr, Rectangle(0, 39, 1280, 721));
    engine.stage()->setStageWidth(1136);
    engine.stage()->setStageHeight(640);
    engine.start();
    auto target = std::static_pointer_cast<Container>(engine.root())->add(std::make_shared<Quad>(100, 100));
    // The quad covers 1000 to 1100 by 500 to 600 on the stage, so the touch at (1050, 550) lands
    // in its middle.
    target->setPosition(1000, 500);
    Point seen;
    int clicks = 0;
    target->addEventListener(DisplayEvent::TOUCH, [&](Event& e) {
        if (const Touch* t = static_cast<TouchEvent&>(e).getTouch(target.get())) seen = t->getLocation(nullptr);
    });
    native.addEventListener(NativeStage::CLICK, [&](Event&) { ++clicks; });
    // Stage point (1050, 550) is at pixel (1050 * 1280 / 1136, 39 + 550 * 721 / 640).
    native.touch(0, TouchPhase::Began, 1050.0 * 1280 / 1136, 39 + 550.0 * 721 / 640);
    // Began and Ended at the same point make up one click on the native stage.
    native.touch(0, TouchPhase::Ended, 1050.0 * 1280 / 1136, 39 + 550.0 * 721 / 640);
    EXPECT_NEAR(seen.x, 1050, 1e-9);
    EXPECT_NEAR(seen.y, 550, 1e-9);
    EXPECT_EQ(clicks, 1);
}

// The wheel goes, through the viewport, to what lies under the pointer and bubbles up from there; what does not
// take touches lets it through, and over nothing the stage itself hears it.
TEST(DisplayEngine, TheWheelReachesWhatIsUnderThePointer) {
    NativeStage native(1280, 800);
    DisplayEngine engine(native, nullptr, Rectangle(0, 39, 1280, 721));
    engine.stage()->setStageWidth(1136);
    engine.stage()->setStageHeight(640);
    engine.start();
    auto& root = *std::static_pointer_cast<Container>(engine.root());
    auto group = root.add(std::make_shared<Container>());
    auto below = group->add(std::make_shared<Quad>(200, 200));
    below->setName("below");
    below->setPosition(900, 400);
    // The cover lies on the lower right quarter of the quad below, which spans 900 to 1100 by 400
    // to 600. It is a child of the root and not of the group, so the group hears nothing while the
    // cover takes the wheel.
    auto cover = root.add(std::make_shared<Quad>(100, 100));
    cover->setName("cover");
    cover->setPosition(1000, 500);
    std::vector<std::string> log;
    auto listen = [&](DisplayObject& o, const std::string& name) {
        // The name is captured by value because the parameter is gone once listen returns, while
        // the log outlives the listeners' use of it. An entry reads listener<target, stage
        // position, steps; a target without a name is written as "stage".
        o.addEventListener(DisplayEvent::WHEEL, [&log, name](Event& e) {
            auto& w = static_cast<WheelEvent&>(e);
            const auto* target = dynamic_cast<DisplayObject*>(e.target());
            // Mapping to pixels and back can leave a tiny error, so the position is rounded and
            // not cut off: 1049.9999 must still read 1050.
            log.push_back(name + "<" + (target && !target->name().empty() ? target->name() : "stage") + " " +
                          std::to_string(int(std::lround(w.stagePosition().x))) + "," +
                          std::to_string(int(std::lround(w.stagePosition().y))) + " " + std::to_string(w.steps()));
        });
    };
    listen(*group, "group");
    listen(*cover, "cover");
    listen(*engine.stage(), "stage");
    // Turns a stage point into the native pixel that shows it, the inverse of what the engine does
    // with input: (1050, 550) becomes about (1183.1, 658.6).
    auto at = [](double x, double y) { return Point{x * 1280 / 1136, 39 + y * 721 / 640}; };
    const Point onCover = at(1050, 550), onBelow = at(950, 450), onNothing = at(100, 100);
    native.wheel(onCover.x, onCover.y, 1);
    // The cover is still visible and on top, but the same point now finds the quad below, whose
    // event bubbles through the group.
    cover->setTouchable(false);
    native.wheel(onCover.x, onCover.y, -0.5);
    native.wheel(onBelow.x, onBelow.y, 2);
    native.wheel(onNothing.x, onNothing.y, 1);
    // A wheel of zero steps must leave no entry, so the expected log ends with the event before
    // it.
    native.wheel(onBelow.x, onBelow.y, 0);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "cover<cover 1050,550 1.000000", "stage<cover 1050,550 1.000000",
                       "group<below 1050,550 -0.500000", "stage<below 1050,550 -0.500000",
                       "group<below 950,450 2.000000", "stage<below 950,450 2.000000",
                       "stage<stage 100,100 1.000000"}));
    engine.dispose();
    log.clear();
    // The native stage outlives the disposed engine, so this also shows that the engine no longer
    // reacts to it.
    native.wheel(onCover.x, onCover.y, 1);
    EXPECT_TRUE(log.empty()) << "a disposed engine hears no wheel";
}

TEST(DisplayEngine, FramesAreLetterboxedWithTheNativeLayerOnTop) {
    NativeStage native(40, 30);
    native.setColor(0x000000);
    // The viewport takes rows 5 to 24 of 30, leaving a bar of five rows above and below. With a
    // stage of 20 by 10 the scale is 2 on both axes.
    DisplayEngine engine(native, nullptr, Rectangle(0, 5, 40, 20));
    engine.stage()->setStageWidth(20);
    engine.stage()->setStageHeight(10);
    engine.stage()->setColor(0x0000ff);
    engine.start();
    auto big = std::static_pointer_cast<Container>(engine.root())->add(std::make_shared<Quad>(30, 30, 0xff0000));
    // On the native stage the quad would span x from -10 to 50 and y from -5 to 55. Without
    // clipping to the viewport it would paint over both bars.
    big->setPosition(-5, -5); // reaches beyond the stage
    // The overlay is placed in native pixels, so it covers (0, 0) to (4, 4), inside the upper bar
    // where the engine's own stage may not draw.
    auto overlay = native.overlay()->add(std::make_shared<Quad>(4, 4, 0x00ff00));
    SoftwareRenderer renderer;
    engine.render(renderer);
    const Bitmap& p = renderer.picture();
    EXPECT_EQ(p.getPixel32(20, 2), 0xff000000u) << "the bar above the viewport stays clear";
    EXPECT_EQ(p.getPixel32(20, 27), 0xff000000u);
    EXPECT_EQ(p.getPixel32(20, 15), 0xffff0000u);
    EXPECT_EQ(p.getPixel32(1, 1), 0xff00ff00u) << "the native layer is above everything";
}

TEST(DisplayEngine, ResizesReachTheStageAndTheContextHookRuns) {
    NativeStage native(800, 600);
    // The engine is not started here: its stage hears resizes from construction on.
    DisplayEngine engine(native, nullptr, Rectangle(0, 0, 800, 600));
    std::vector<std::string> log;
    engine.stage()->addEventListener(DisplayEvent::RESIZE, [&](Event& e) {
        auto& r = static_cast<ResizeEvent&>(e);
        log.push_back("resize " + std::to_string(int(r.width())) + "x" + std::to_string(int(r.height())));
    });
    native.addEventListener(NativeStage::ORIENTATION_CHANGE, [&](Event&) { log.push_back("turned"); });
    native.setFullScreenSize(1024, 600);
    // The first size is still wider than high, like 800x600, so it only resizes. This one swaps
    // the sides, and "turned" follows its resize.
    native.setFullScreenSize(600, 1024);
    engine.setContextCreatedHook([&] { log.push_back("hook"); });
    engine.contextRestored();
    // A null hook clears the old one, so the second contextRestored adds nothing to the log.
    engine.setContextCreatedHook(nullptr);
    engine.contextRestored();
    EXPECT_EQ(log, (std::vector<std::string>{"resize 1024x600", "resize 600x1024", "turned", "hook"}));
}

} // namespace
} // namespace zarrow::platform
