/*
 * Drives a Stage with made-up touches and checks which object is hit, which listeners are told and
 * what the touch then reports. The tests place quads with box, attach listeners and feed
 * handleTouch a pointer id, a phase, stage coordinates and mostly a time. Listeners run inside
 * that call, so what they recorded can be checked right after it. Seen keeps one log for several
 * objects, which makes the order of notifications between them visible.
 */
#include "DisplayTestUtil.h"

#include "platform/core/Clock.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

#include <gtest/gtest.h>

namespace zarrow::platform {
namespace {

// At the default size a box placed at 50, 0 covers x from 50 to 60, so a touch at 55, 5 lies
// inside it.
std::shared_ptr<Quad> box(Container& parent, const std::string& name, double x, double y, double size = 10) {
    auto q = parent.add(std::make_shared<Quad>(size, size));
    q->setName(name);
    q->setPosition(x, y);
    return q;
}

// The listener keeps this and a reference to the object, so both the Seen and the object have to
// outlive any touch sent to them.
struct Seen {
    std::vector<std::string> log;
    void listen(DisplayObject& o) {
        o.addEventListener(DisplayEvent::TOUCH, [this, &o](Event& e) {
            auto& te = static_cast<TouchEvent&>(e);
            // Null when the event carries no touch on this object, which is what the "out" entry
            // in the log stands for.
            const Touch* mine = te.getTouch(&o);
            if (e.currentTarget() != &o) return; // only what reaches this object first-hand
            // Indexed by the number behind the phase, so these names must stay in the order of
            // TouchPhase.
            static const char* phases[] = {"began", "moved", "stationary", "ended", "hover"};
            log.push_back(o.name() + ":" + (mine ? phases[int(mine->phase())] : "out"));
        });
    }
};

TEST(Touch, HitTestSkipsInvisibleAndUntouchableButNotTransparent) {
    Stage stage(100, 100);
    auto below = box(stage, "below", 0, 0, 50);
    // Added last, so it lies over below on the same 50 by 50 area and is the first candidate for a
    // hit at 5, 5.
    auto clear = box(stage, "clear", 0, 0, 50);
    clear->setAlpha(0);
    EXPECT_EQ(stage.hitTest({5, 5}), clear.get()) << "a transparent blocker still takes touches";
    clear->setTouchable(false);
    EXPECT_EQ(stage.hitTest({5, 5}), below.get());
    // The group goes on top of both quads. Its child would win at 5, 5 if the group were visible
    // and touchable, so the hits on below show that the group's own flags count for its children.
    auto group = stage.add(std::make_shared<Container>());
    auto inGroup = box(*group, "inGroup", 0, 0, 50);
    group->setVisible(false);
    EXPECT_EQ(stage.hitTest({5, 5}), below.get());
    group->setVisible(true);
    group->setTouchable(false);
    EXPECT_EQ(stage.hitTest({5, 5}), below.get()) << "an untouchable container hides its children";
    EXPECT_EQ(stage.hitTest({80, 80}), &stage) << "nothing else: the stage itself";
    EXPECT_EQ(stage.hitTest({150, 80}), nullptr);
}

TEST(Touch, ATouchStaysWithTheObjectItBeganOn) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto a = box(*stage, "a", 0, 0), b = box(*stage, "b", 50, 0);
    Seen seen;
    seen.listen(*a);
    seen.listen(*b);
    stage->handleTouch(0, TouchPhase::Began, 5, 5, 1.0);
    // The point now lies in b, yet b logs nothing: the target was settled when the touch began and
    // holds until it ends.
    stage->handleTouch(0, TouchPhase::Moved, 55, 5, 1.1);
    stage->handleTouch(0, TouchPhase::Ended, 55, 5, 1.2);
    EXPECT_EQ(seen.log, (std::vector<std::string>{"a:began", "a:moved", "a:ended"}));
    EXPECT_TRUE(stage->touches().empty());
}

TEST(Touch, HoverLeavingAnObjectTellsItOnceWithoutItsTouch) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto a = box(*stage, "a", 0, 0), b = box(*stage, "b", 50, 0);
    Seen seen;
    seen.listen(*a);
    seen.listen(*b);
    stage->handleTouch(0, TouchPhase::Hover, 5, 5, 1.0);
    stage->handleTouch(0, TouchPhase::Hover, 6, 5, 1.1);
    // The pointer moves from a to b. The object entered is told first, and a then gets an event
    // without a touch of its own, so "b:hover" comes before "a:out".
    stage->handleTouch(0, TouchPhase::Hover, 55, 5, 1.2);
    stage->handleTouch(0, TouchPhase::Moved, 56, 5, 1.3); // no press: ignored
    EXPECT_EQ(seen.log, (std::vector<std::string>{"a:hover", "a:hover", "b:hover", "a:out"}));
}

TEST(Touch, PositionsMovementAndTapCount) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto a = box(*stage, "a", 20, 20, 40);
    std::vector<Touch> touches;
    a->addEventListener(DisplayEvent::TOUCH, [&](Event& e) {
        // Copied by value, so each entry keeps the state of its own event and can be read after
        // the dispatch is over.
        if (const Touch* t = static_cast<TouchEvent&>(e).getTouch(a.get())) touches.push_back(*t);
    });
    stage->handleTouch(0, TouchPhase::Began, 30, 30, 1.0);
    stage->handleTouch(0, TouchPhase::Moved, 33, 26, 1.05);
    ASSERT_EQ(touches.size(), 2u);
    // Positions are local to the object asked about: a sits at 20, 20, so 33, 26 on the stage is
    // 13, 6 in a and the earlier 30, 30 is 10, 10. The movement is the difference, 3 and -4.
    EXPECT_EQ(touches[1].getLocation(a.get()), Point(13, 6));
    EXPECT_EQ(touches[1].getPreviousLocation(a.get()), Point(10, 10));
    EXPECT_EQ(touches[1].getMovement(a.get()), Point(3, -4));
    stage->handleTouch(0, TouchPhase::Ended, 33, 26, 1.1);
    // Pressed 0.15 after the last release and 2 units away on each axis. The press at 1.9 further
    // down comes 0.6 after its release and starts counting again.
    stage->handleTouch(0, TouchPhase::Began, 35, 28, 1.25); // soon and near: a double tap
    EXPECT_EQ(touches.back().tapCount(), 2);
    stage->handleTouch(0, TouchPhase::Ended, 35, 28, 1.3);
    stage->handleTouch(0, TouchPhase::Began, 35, 28, 1.9); // too late
    EXPECT_EQ(touches.back().tapCount(), 1);
    stage->handleTouch(0, TouchPhase::Ended, 35, 28, 1.95);
    // Only 0.05 after the release, but 23 and 30 units away. The point is still inside a, which
    // reaches to 60, so the same listener hears it.
    stage->handleTouch(0, TouchPhase::Began, 58, 58, 2.0); // soon but far
    EXPECT_EQ(touches.back().tapCount(), 1);
}

TEST(Touch, TargetDisposedWhileTouchedIsDropped) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto a = box(*stage, "a", 0, 0);
    int heard = 0;
    // The target is disposed and the test's own reference dropped while the event is still being
    // delivered. The lambda holds a by reference, so the reset empties the outer variable too.
    a->addEventListener(DisplayEvent::TOUCH, [&](Event&) {
        ++heard;
        a->removeFromParent(true);
        a.reset();
    });
    stage->handleTouch(0, TouchPhase::Began, 5, 5, 1.0);
    // The touch has lost its target, so its later phases reach nobody and the count stays at 1.
    stage->handleTouch(0, TouchPhase::Moved, 6, 5, 1.1);
    stage->handleTouch(0, TouchPhase::Ended, 6, 5, 1.2);
    EXPECT_EQ(heard, 1);
}

TEST(Touch, EventsBubbleAndGetTouchFindsDescendants) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto group = stage->add(std::make_shared<Container>());
    auto inner = box(*group, "inner", 0, 0);
    int groupHeard = 0;
    group->addEventListener(DisplayEvent::TOUCH, [&](Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        // The touch is on inner. Asking with the group still finds it, because descendants count,
        // and the optional phase narrows the search.
        if (te.getTouch(group.get(), TouchPhase::Began)) ++groupHeard;
        EXPECT_EQ(te.getTouch(group.get(), TouchPhase::Ended), nullptr);
    });
    stage->handleTouch(3, TouchPhase::Began, 5, 5);
    EXPECT_EQ(groupHeard, 1);
}

} // namespace
} // namespace zarrow::platform
