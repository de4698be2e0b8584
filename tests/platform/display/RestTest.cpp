// What lets a still screen rest: every change to what is drawn is counted, animations say when they are next due,
// and the frame loop presents only changed frames and waits for the soonest due time.
#include "DisplayTestUtil.h"

#include "platform/core/ResetRegistry.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayChanges.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/FrameLoop.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/NativeStage.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/Quad.h"
#include "platform/display/Scheduler.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/WakeRequests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace zarrow::platform {
namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();

class RestTest : public testing::Test {
protected:
    void SetUp() override { ResetRegistry::resetAll(); }
    void TearDown() override { ResetRegistry::resetAll(); }
};

// A small tree on a stage: a container with an image, a quad, a text field and a nine-slice image.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 100);
    std::shared_ptr<Container> layer = std::make_shared<Container>();
    std::shared_ptr<Texture> texture = test::solidTexture(8, 8);
    std::shared_ptr<Texture> other = test::solidTexture(4, 4);
    std::shared_ptr<Image> image = std::make_shared<Image>(texture);
    std::shared_ptr<Quad> quad = std::make_shared<Quad>(10, 10, 0xff0000);
    std::shared_ptr<TextField> text = std::make_shared<TextField>(50, 20, "score");
    std::shared_ptr<NineSliceImage> panel = std::make_shared<NineSliceImage>(texture, Rectangle(2, 2, 4, 4));
    NativeStage native{400, 200};

    Scene() {
        stage->addChild(layer);
        for (const std::shared_ptr<DisplayObject>& o :
             std::initializer_list<std::shared_ptr<DisplayObject>>{image, quad, text, panel}) {
            layer->addChild(o);
        }
    }
};

TEST_F(RestTest, EveryChangeToWhatIsDrawnIsCountedAndNoOpsAreNot) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> act;
        bool changes;
    };
    const Case cases[] = {
        {"move", [](Scene& s) { s.image->setX(3); }, true},
        {"move to where it is", [](Scene& s) { s.image->setX(0); }, false},
        {"scale", [](Scene& s) { s.quad->setScale(2); }, true},
        {"rotate", [](Scene& s) { s.quad->setRotation(0.5); }, true},
        {"pivot", [](Scene& s) { s.quad->setPivotY(1); }, true},
        {"fade", [](Scene& s) { s.image->setAlpha(0.5); }, true},
        {"fade to the alpha it has", [](Scene& s) { s.image->setAlpha(1); }, false},
        {"hide", [](Scene& s) { s.text->setVisible(false); }, true},
        {"show what is shown", [](Scene& s) { s.text->setVisible(true); }, false},
        {"touchability", [](Scene& s) { s.text->setTouchable(false); }, false},
        {"add a child", [](Scene& s) { s.layer->addChild(std::make_shared<Quad>(1, 1)); }, true},
        {"remove a child", [](Scene& s) { s.quad->removeFromParent(); }, true},
        {"reorder children", [](Scene& s) { s.layer->setChildIndex(s.panel.get(), 0); }, true},
        {"swap children", [](Scene& s) { s.layer->swapChildren(s.image.get(), s.quad.get()); }, true},
        {"bring the topmost child to the top", [](Scene& s) { s.layer->addChild(s.panel); }, false},
        {"dispose a container", [](Scene& s) { s.layer->dispose(); }, true},
        {"size by scale", [](Scene& s) { s.quad->setWidth(30); }, true},
        {"size to the size it has", [](Scene& s) { s.quad->setWidth(10); }, false},
        {"another texture", [](Scene& s) { s.image->setTexture(s.other); }, true},
        {"the same texture", [](Scene& s) { s.image->setTexture(s.texture); }, false},
        {"tint an image", [](Scene& s) { s.image->setColor(0x808080); }, true},
        {"image sampling", [](Scene& s) { s.image->setSmoothing(false); }, true},
        {"image corner", [](Scene& s) { s.image->setTexCoords(1, 0.5, 0); }, true},
        {"quad colour", [](Scene& s) { s.quad->setColor(0x00ff00); }, true},
        {"quad colour it has", [](Scene& s) { s.quad->setColor(0xff0000); }, false},
        {"text", [](Scene& s) { s.text->setText("score 10"); }, true},
        {"the same text", [](Scene& s) { s.text->setText("score"); }, false},
        {"text colour", [](Scene& s) { s.text->setColor(0x123456); }, true},
        {"text box", [](Scene& s) { s.text->setWidth(80); }, true},
        {"nine-slice size", [](Scene& s) { s.panel->setHeight(40); }, true},
        {"filter", [](Scene& s) { s.image->setFilter(std::make_shared<ColorMatrixFilter>()); }, true},
        {"texture pixels", [](Scene& s) { s.texture->touch(); }, true},
        {"texture disposed", [](Scene& s) { s.texture->dispose(); }, true},
        {"stage colour", [](Scene& s) { s.stage->setColor(0x202020); }, true},
        {"stage size", [](Scene& s) { s.stage->setStageWidth(300); }, true},
        {"window colour", [](Scene& s) { s.native.setColor(0x101010); }, true},
        {"window size", [](Scene& s) { s.native.setFullScreenSize(800, 600); }, true},
        {"cursor", [](Scene& s) { s.native.setCursor(NativeStage::CURSOR_BUTTON); }, true},
        {"overlay", [](Scene& s) { s.native.overlay()->addChild(std::make_shared<Quad>(2, 2)); }, true},
        {"a frame with no listeners", [](Scene& s) { s.stage->advanceTime(0.1); }, false},
    };
    for (const Case& c : cases) {
        Scene scene;
        const uint64_t before = DisplayChanges::count();
        c.act(scene);
        EXPECT_EQ(DisplayChanges::count() != before, c.changes) << c.name;
    }
}

TEST_F(RestTest, AnimationsTellWhenTheyAreNextDue) {
    auto target = std::make_shared<Quad>(4, 4);
    Tween waiting(target, 1.0);
    waiting.setDelay(0.4).animate(TweenProperty::X, 10);
    EXPECT_DOUBLE_EQ(waiting.dueIn(), 0.4);
    waiting.advanceTime(0.1);
    EXPECT_NEAR(waiting.dueIn(), 0.3, 1e-12);
    waiting.advanceTime(0.4);
    EXPECT_EQ(waiting.dueIn(), 0) << "running";
    waiting.advanceTime(1.0);
    EXPECT_EQ(waiting.dueIn(), NEVER) << "done";

    DelayedCall call([] {}, 2.0);
    call.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(call.dueIn(), 1.5);
    call.advanceTime(1.5);
    EXPECT_EQ(call.dueIn(), NEVER);
    DelayedCall repeating([] {}, 1.0, 0);
    repeating.advanceTime(1.25);
    EXPECT_DOUBLE_EQ(repeating.dueIn(), 0.75) << "the next round";

    // Four frames at 10 fps: the next frame change, or the completion after the last.
    MovieClip clip({test::solidTexture(2, 2), test::solidTexture(2, 2), test::solidTexture(2, 2),
                    test::solidTexture(2, 2)},
                   10);
    clip.setLoop(false);
    clip.advanceTime(0.03);
    EXPECT_NEAR(clip.dueIn(), 0.07, 1e-12);
    clip.advanceTime(0.3);
    EXPECT_NEAR(clip.dueIn(), 0.07, 1e-12) << "the last frame waits for the completion";
    clip.advanceTime(0.1);
    EXPECT_EQ(clip.dueIn(), NEVER) << "complete";
    clip.play();
    clip.stop();
    EXPECT_EQ(clip.dueIn(), NEVER) << "stopped";

    ParticleConfig config;
    config.maxParticles = 10;
    config.lifespan = 0.5;
    ParticleSystem particles(config, test::solidTexture(2, 2));
    EXPECT_EQ(particles.dueIn(), NEVER) << "idle";
    particles.start(0.2);
    EXPECT_EQ(particles.dueIn(), 0);
    particles.advanceTime(0.1);
    particles.stop();
    EXPECT_EQ(particles.dueIn(), 0) << "particles still fly";
    particles.advanceTime(1.0);
    EXPECT_EQ(particles.dueIn(), NEVER) << "all gone";
}

TEST_F(RestTest, SchedulerAsksToWakeForItsSoonestObject) {
    Scheduler scheduler;
    scheduler.advanceTime(0.1);
    EXPECT_EQ(WakeRequests::take(), NEVER) << "nothing held";

    int calls = 0;
    scheduler.delayCall([&] { ++calls; }, 0.5);
    scheduler.delayCall([&] { ++calls; }, 2.0);
    scheduler.advanceTime(0.1);
    EXPECT_NEAR(WakeRequests::take(), 0.4, 1e-12);
    scheduler.advanceTime(0.4);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(WakeRequests::take(), 1.5, 1e-12);

    auto target = std::make_shared<Quad>(4, 4);
    scheduler.tween(target, 1.0)->animate(TweenProperty::Alpha, 0);
    scheduler.advanceTime(0.1);
    EXPECT_EQ(WakeRequests::take(), 0) << "a running tween needs every frame";

    // A scheduler stepped by another counts with its own soonest object.
    Scheduler outer;
    auto inner = std::make_shared<Scheduler>();
    inner->delayCall([] {}, 0.25);
    outer.add(inner);
    EXPECT_DOUBLE_EQ(outer.dueIn(), 0.25);
}

TEST_F(RestTest, ObjectsThatListenForFramesKeepTheLoopAwake) {
    Stage stage(100, 100);
    auto listener = std::make_shared<Quad>(1, 1);
    stage.addChild(listener);
    stage.advanceTime(0.1);
    EXPECT_EQ(WakeRequests::take(), NEVER);
    listener->addEventListener(DisplayEvent::ENTER_FRAME, [](Event&) {});
    stage.advanceTime(0.1);
    EXPECT_EQ(WakeRequests::take(), 0);
}

// Names each object that hears a frame, in the order heard.
struct Heard {
    std::vector<std::string> names;
    void listen(const std::shared_ptr<DisplayObject>& object) {
        object->addEventListener(DisplayEvent::ENTER_FRAME, [this, name = object->name()](Event&) { names.push_back(name); });
    }
};

// A clip that starts listening for frames while it is made, before anything holds it.
class SelfStepping : public Quad {
public:
    explicit SelfStepping(std::vector<std::string>& heard) : Quad(1, 1) {
        setName("self");
        addEventListener(DisplayEvent::ENTER_FRAME, [&heard](Event&) { heard.push_back("self"); });
    }
};

TEST_F(RestTest, AFrameReachesEveryListenerOnTheStageInTreeOrderAndNoOtherObject) {
    Stage stage(100, 100);
    Stage otherStage(100, 100);
    Heard heard;
    auto named = [](const char* name, std::shared_ptr<DisplayObject> object) {
        object->setName(name);
        return object;
    };
    auto outer = std::static_pointer_cast<Container>(named("outer", std::make_shared<Container>()));
    auto inner = std::static_pointer_cast<Container>(named("inner", std::make_shared<Container>()));
    auto first = named("first", std::make_shared<Quad>(1, 1));
    auto deep = named("deep", std::make_shared<Quad>(1, 1));
    auto last = named("last", std::make_shared<Quad>(1, 1));
    auto elsewhere = named("elsewhere", std::make_shared<Quad>(1, 1));
    auto offStage = named("offStage", std::make_shared<Quad>(1, 1));
    auto quiet = named("quiet", std::make_shared<Quad>(1, 1));
    // Listeners join in an order of their own; some before they are on the stage, some after.
    heard.listen(last);
    heard.listen(deep);
    stage.addChild(first);
    stage.addChild(outer);
    outer->addChild(inner);
    inner->addChild(deep);
    outer->addChild(quiet);
    stage.addChild(last);
    heard.listen(first);
    heard.listen(inner);
    heard.listen(outer);
    heard.listen(elsewhere);
    otherStage.addChild(elsewhere);
    heard.listen(offStage);
    auto self = std::make_shared<SelfStepping>(heard.names);
    inner->addChild(self);
    stage.addEventListener(DisplayEvent::ENTER_FRAME, [&](Event&) { heard.names.push_back("stage"); });

    stage.advanceTime(0.1);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"stage", "first", "outer", "inner", "deep", "self", "last"}));
    EXPECT_EQ(WakeRequests::take(), 0);

    // Moved, taken off, destroyed and no longer listening: each frame sees the tree as it stands.
    heard.names.clear();
    stage.addChildAt(last, 0);
    deep->removeFromParent();
    self->removeFromParent();
    self.reset();
    inner->removeEventListeners(DisplayEvent::ENTER_FRAME);
    otherStage.removeChild(elsewhere.get());
    stage.addChild(elsewhere);
    stage.advanceTime(0.1);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"stage", "last", "first", "outer", "elsewhere"}));

    // A listener that takes a later one off the stage: the later one still hears this frame, as in a walk made
    // before the frame began.
    heard.names.clear();
    outer->addEventListener(DisplayEvent::ENTER_FRAME, [&](Event&) { elsewhere->removeFromParent(); });
    stage.advanceTime(0.1);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"stage", "last", "first", "outer", "elsewhere"}));
    heard.names.clear();
    stage.advanceTime(0.1);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"stage", "last", "first", "outer"}));
}

// A window stand-in on a clock that moves only when the loop waits or sleeps.
class ScriptedHost : public FrameLoop::Host {
public:
    double time = 100;
    std::vector<double> waits, sleeps;
    int polls = 0, presents = 0;
    uint64_t presented = ~uint64_t(0);
    // Input that arrives this many seconds into the next wait.
    double inputAfter = NEVER;

    double now() override { return time; }
    void pollEvents() override { ++polls; }
    void waitForEvents(double seconds) override {
        waits.push_back(seconds);
        time += std::min(seconds, inputAfter);
        inputAfter = NEVER;
    }
    void sleep(double seconds) override {
        sleeps.push_back(seconds);
        time += seconds;
    }
    bool needsRedraw() override { return presented != DisplayChanges::count(); }
    void present() override {
        ++presents;
        presented = DisplayChanges::count();
    }
};

TEST_F(RestTest, LoopPresentsOnlyChangesAndRestsUntilTheSoonestDueTime) {
    ScriptedHost host;
    auto quad = std::make_shared<Quad>(4, 4);
    std::function<void()> work = [] {};
    std::vector<double> passed;
    FrameLoop loop(host, [&](double seconds) {
        passed.push_back(seconds);
        work();
    });
    // The time from the start of one frame to the start of the next.
    auto gapAfter = [&] {
        loop.step();
        loop.step();
        return passed.back();
    };

    // A still screen: the first frame is shown, then the loop rests as long as it may.
    loop.step();
    EXPECT_EQ(host.presents, 1);
    EXPECT_NEAR(gapAfter(), FrameLoop::MAX_REST, 1e-9);
    EXPECT_EQ(host.presents, 1);

    // Something due in 0.3 s ends the rest then; something due at once waits for the 60 Hz pace.
    work = [] { WakeRequests::within(0.3); };
    EXPECT_NEAR(gapAfter(), 0.3, 1e-9);
    work = [] { WakeRequests::within(0); };
    EXPECT_NEAR(gapAfter(), FrameLoop::FRAME_TIME, 1e-9);
    EXPECT_EQ(host.presents, 1) << "nothing changed";

    // A frame that changes the display from the game's own code is presented and the next one follows at the
    // 60 Hz pace: what moved may move on.
    work = [&] { quad->setX(quad->x() + 1); };
    const size_t waits = host.waits.size();
    EXPECT_NEAR(gapAfter(), FrameLoop::FRAME_TIME, 1e-9);
    EXPECT_EQ(host.presents, 3);
    EXPECT_EQ(host.waits.size(), waits) << "no waiting for input while things move";

    // A clip's next picture is timed by the clip: each is presented when due, with no frame in between. A delayed
    // call's change is the game's own code again.
    Scheduler scheduler;
    auto clip = std::make_shared<MovieClip>(std::vector<std::shared_ptr<Texture>>{test::solidTexture(2, 2),
                                                                                  test::solidTexture(2, 2)},
                                            10);
    scheduler.add(clip);
    work = [&] { scheduler.advanceTime(passed.back()); };
    loop.step();
    const int presentsBefore = host.presents;
    const size_t framesBefore = passed.size();
    for (const double until = host.time + 1.0; host.time < until;) loop.step();
    const int presented = host.presents - presentsBefore, frames = static_cast<int>(passed.size() - framesBefore);
    EXPECT_GE(presented, 9);
    EXPECT_LE(frames, presented + 1) << "frames between the clip's pictures";
    clip->stop();

    // Clips out of phase with each other share frames: five of twelve pictures a second, each a sixtieth of a
    // second after the one before, take no more frames than the timed pace allows, and no clip loses a picture.
    std::vector<std::shared_ptr<MovieClip>> clips;
    std::vector<int> shown, last;
    for (int i = 0; i < 5; ++i) {
        clips.push_back(std::make_shared<MovieClip>(
            std::vector<std::shared_ptr<Texture>>(12, test::solidTexture(2, 2)), 12));
        clips.back()->advanceTime(i / 60.0);
        scheduler.add(clips.back());
        shown.push_back(0);
        last.push_back(clips.back()->currentFrame());
    }
    const size_t clipFramesBefore = passed.size();
    for (const double until = host.time + 1.0; host.time < until;) {
        loop.step();
        for (size_t i = 0; i < clips.size(); ++i) {
            if (clips[i]->currentFrame() != last[i]) ++shown[i];
            last[i] = clips[i]->currentFrame();
        }
    }
    EXPECT_LE(passed.size() - clipFramesBefore, size_t(1 / FrameLoop::TIMED_FRAME_TIME) + 1);
    for (size_t i = 0; i < clips.size(); ++i) EXPECT_GE(shown[i], 11) << "clip " << i;
    for (const auto& c : clips) c->stop();
    scheduler.delayCall([&] { quad->setX(0); }, 0);
    EXPECT_NEAR(gapAfter(), FrameLoop::FRAME_TIME, 1e-9) << "after the call's change";
    work = [] {};

    // Input 0.2 s into a rest starts the next frame then.
    work = [] {};
    loop.step();
    host.inputAfter = 0.2;
    EXPECT_NEAR(gapAfter(), FrameLoop::FRAME_TIME + 0.2, 1e-9);
    EXPECT_EQ(host.polls, static_cast<int>(passed.size()));
}

} // namespace
} // namespace zarrow::platform
