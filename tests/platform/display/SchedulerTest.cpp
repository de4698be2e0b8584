/*
 * Steps tweens and delayed calls by hand with advanceTime, so that no real clock is involved, and
 * checks what they leave behind. A test gives its Scheduler tweens or calls, advances it by chosen
 * seconds, then reads the target's properties, a log filled by callbacks or the scheduler's size.
 * The expected logs and counts rely on objects of one scheduler running in the order they were
 * added. Callbacks capture the test's locals by reference, so those locals must outlive the steps.
 */
#include "DisplayTestUtil.h"

#include "platform/display/Easing.h"
#include "platform/display/Quad.h"
#include "platform/display/Scheduler.h"

#include <gtest/gtest.h>

namespace zarrow::platform {
namespace {

// The expected values are cubics: easeIn at 0.25 is 0.25 cubed, 0.015625, and easeOut mirrors it,
// 1 - 0.75 cubed = 0.578125. The back curves leave the range 0 to 1, so an eased value is not a
// bounded fraction.
TEST(Easing, CurvesAtKnownPoints) {
    struct Case {
        const char* name;
        Easing::Function f;
        double at25, at50, at75;
    } cases[] = {
        {"linear", Easing::linear, 0.25, 0.5, 0.75},
        {"easeIn", Easing::easeIn, 0.015625, 0.125, 0.421875},
        {"easeOut", Easing::easeOut, 0.578125, 0.875, 0.984375},
        {"easeInOut", Easing::easeInOut, 0.0625, 0.5, 0.9375},
        {"easeInBack", Easing::easeInBack, -0.0641365625, -0.0876975, 0.1825903125},
        {"easeOutBack", Easing::easeOutBack, 0.8174096875, 1.0876975, 1.0641365625},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.f(0), 0, 1e-12) << c.name;
        EXPECT_NEAR(c.f(1), 1, 1e-12) << c.name;
        EXPECT_NEAR(c.f(0.25), c.at25, 1e-9) << c.name;
        EXPECT_NEAR(c.f(0.5), c.at50, 1e-9) << c.name;
        EXPECT_NEAR(c.f(0.75), c.at75, 1e-9) << c.name;
    }
}

TEST(Tween, DelayStartUpdateCompleteInOrder) {
    Scheduler s;
    auto q = std::make_shared<Quad>(10, 10);
    q->setX(100);
    std::vector<std::string> log;
    auto t = s.tween(q, 1.0, Easing::easeOut);
    t->animate(TweenProperty::X, 200).fadeTo(0).setDelay(0.5);
    t->onStart([&] { log.push_back("start x=" + std::to_string(int(q->x()))); });
    t->onUpdate([&] { log.push_back("update"); });
    t->onComplete([&] { log.push_back("complete"); });
    s.advanceTime(0.4);
    EXPECT_TRUE(log.empty());
    q->setX(120); // the start value is read when the delay ends
    // The total of 0.75 is 0.25 past the delay, a quarter of the tween's one second: easeOut gives
    // 0.578125, so x is 120 + 80 * 0.578125 = 166.25.
    s.advanceTime(0.35);
    EXPECT_NEAR(q->x(), 120 + 80 * Easing::easeOut(0.25), 1e-9);
    EXPECT_NEAR(t->progress(), Easing::easeOut(0.25), 1e-9);
    s.advanceTime(0.75);
    EXPECT_DOUBLE_EQ(q->x(), 200);
    EXPECT_DOUBLE_EQ(q->alpha(), 0);
    // Start runs before the first new value is set, hence x=120 there, and the last step still
    // gives an update before complete.
    EXPECT_EQ(log, (std::vector<std::string>{"start x=120", "update", "update", "complete"}));
    EXPECT_TRUE(t->isComplete());
    EXPECT_EQ(s.size(), 0u) << "a finished tween leaves its scheduler";
}

TEST(Tween, RepeatsForeverReversingEachPass) {
    Scheduler s;
    auto q = std::make_shared<Quad>(10, 10);
    // A count of 0 means no end. Each step is half a pass, and the scales it gives are exact in
    // binary, so the vectors can be compared for equality.
    s.tween(q, 0.5)->scaleTo(2).setRepeatCount(0).setReverse(true);
    std::vector<double> seen;
    for (int i = 0; i < 8; ++i) {
        s.advanceTime(0.25);
        seen.push_back(q->scaleX());
    }
    EXPECT_EQ(seen, (std::vector<double>{1.5, 2, 1.5, 1, 1.5, 2, 1.5, 1}));
    EXPECT_TRUE(s.containsTweens(q.get()));
    s.removeTweens(q.get());
    EXPECT_FALSE(s.containsTweens(q.get()));
    EXPECT_EQ(s.size(), 0u);
}

TEST(Tween, GoneOrDisposedTargetEndsQuietly) {
    Scheduler s;
    bool completed = false;
    auto q = std::make_shared<Quad>(10, 10);
    s.tween(q, 1.0)->moveTo(5, 5).onComplete([&] { completed = true; });
    auto r = std::make_shared<Quad>(10, 10);
    s.tween(r, 1.0)->fadeTo(0).onComplete([&] { completed = true; });
    s.advanceTime(0.5);
    // Drops the test's only reference. If the tween kept the quad alive, it would reach its end at
    // 1.0 and set the flag.
    q.reset();
    r->dispose();
    s.advanceTime(1.0);
    EXPECT_FALSE(completed);
    EXPECT_EQ(s.size(), 0u);
}

TEST(Tween, CustomSettersAndTargetsWithoutSharedOwnership) {
    Scheduler s;
    struct Camera {
        double positionX = 0;
    } camera;
    Lifetime life;
    // A plain address cannot tell whether the camera's owner still exists, so the token answers
    // that for the tween.
    auto t = std::make_shared<Tween>(&camera, life.token(), 2.0);
    t->animate([&] { return camera.positionX; }, [&](double v) { camera.positionX = v; }, 100);
    s.add(t);
    s.add(t); // twice is once
    // A quarter of 2 seconds moves x to 25; a tween stepped twice would reach 50.
    s.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(camera.positionX, 25);
    s.removeTweens(&camera);
    s.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(camera.positionX, 25);
    auto t2 = std::make_shared<Tween>(&camera, life.token(), 2.0);
    t2->animate([&] { return camera.positionX; }, [&](double v) { camera.positionX = v; }, 0);
    s.add(t2);
    life.reset(); // the owner is gone
    // A tween still running would bring x from 25 to 18.75 here.
    s.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(camera.positionX, 25);
}

TEST(Tween, ZeroTimeCompletesOnTheFirstStep) {
    Scheduler s;
    auto q = std::make_shared<Quad>(10, 10);
    int done = 0;
    s.tween(q, 0)->animate(TweenProperty::Width, 40).onComplete([&] { ++done; });
    // Even a step of 0 must bring a tween of no duration to its end value.
    s.advanceTime(0);
    EXPECT_DOUBLE_EQ(q->width(), 40);
    EXPECT_EQ(done, 1);
}

TEST(Scheduler, DelayedCallsPurgeAndChangesDuringAStep) {
    Scheduler s;
    std::vector<std::string> log;
    s.delayCall([&] { log.push_back("half"); }, 0.5);
    auto repeating = s.repeatCall([&] { log.push_back("tick"); }, 0.3, 2);
    s.delayCall(
        [&] {
            log.push_back("adder");
            s.delayCall([&] { log.push_back("added"); }, 0); // runs on the next step, not this one
        },
        0.2);
    // The steps add up to 0.25, 0.35, 0.55 and 0.85, against calls due at 0.2, 0.3, 0.5 and 0.6.
    s.advanceTime(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"adder"}));
    s.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "tick", "added"}));
    s.advanceTime(0.2);
    EXPECT_EQ(log.back(), "half");
    s.advanceTime(0.3);
    EXPECT_EQ(log.back(), "tick");
    EXPECT_TRUE(repeating->isAnimationDone());
    s.delayCall([&] { log.push_back("never"); }, 0.1);
    auto q = std::make_shared<Quad>(1, 1);
    s.tween(q, 1)->moveTo(9, 9);
    s.purge();
    s.advanceTime(5);
    EXPECT_NE(log.back(), "never");
    EXPECT_EQ(q->x(), 0);
    // Purging drops the objects but keeps the clock: 0.85 + 5.
    EXPECT_DOUBLE_EQ(s.elapsedTime(), 5.85);
}

TEST(Scheduler, ObjectsMayRemoveThemselvesOrPurgeDuringAStep) {
    Scheduler s;
    int ran = 0;
    std::shared_ptr<DelayedCall> self;
    self = s.repeatCall([&] {
        ++ran;
        s.remove(self.get());
        // The test's reference goes while the call is still running, so the scheduler has to hold
        // the object until its function returns.
        self.reset();
    }, 0.1);
    s.delayCall([&] { s.purge(); }, 0.1);
    s.delayCall([&] { ++ran; }, 0.1); // purged before its turn
    s.advanceTime(0.2);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(s.size(), 0u);
    Scheduler inner;
    inner.delayCall([&] { ++ran; }, 0.1);
    // The deleter does nothing because inner is a local that the pointer must not delete.
    s.add(std::shared_ptr<Scheduler>(&inner, [](Scheduler*) {})); // schedulers nest
    s.advanceTime(0.2);
    EXPECT_EQ(ran, 2);
}

} // namespace
} // namespace zarrow::platform
