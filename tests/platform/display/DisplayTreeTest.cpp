/*
 * Pins down how the display tree behaves: child order, events on entering and leaving, disposal,
 * transforms and what reaches the render list. The tests build small trees of named quads and read
 * them back through their order, an event log or counters. Several drop or dispose objects from
 * inside a listener, so they depend on dispatch holding its own references while it runs.
 */
#include "DisplayTestUtil.h"

#include "platform/display/Container.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zarrow::platform {
namespace {

std::shared_ptr<Quad> named(const std::string& name) {
    auto q = std::make_shared<Quad>(10, 10);
    q->setName(name);
    return q;
}

// Joins the names from the lowest child to the topmost, so "zabx" has z at index 0.
std::string order(const Container& c) {
    std::string s;
    for (const auto& child : c.children()) s += child->name();
    return s;
}

TEST(DisplayTree, ChildOrderAndLookups) {
    Container c;
    auto a = c.add(named("a")), b = c.add(named("b")), x = c.add(named("x"));
    c.addChildAt(named("z"), 0);
    EXPECT_EQ(order(c), "zabx");
    c.addChild(a); // re-adding moves to the top
    EXPECT_EQ(order(c), "zbxa");
    c.addChildAt(a, 1);
    EXPECT_EQ(order(c), "zabx");
    // Negative indexes count from the end, so -1 is the last child. Reading past the end gives
    // null, whereas inserting past it throws.
    EXPECT_EQ(c.getChildAt(-1)->name(), "x");
    EXPECT_EQ(c.getChildAt(9), nullptr);
    c.addChild(named("b"));
    EXPECT_EQ(c.getChildByName("b"), b) << "the lowest child of that name";
    EXPECT_EQ(c.getChildByName("missing"), nullptr);
    EXPECT_THROW(c.addChildAt(named("q"), 99), std::out_of_range);
    EXPECT_THROW(c.addChild(nullptr), std::invalid_argument);
}

TEST(DisplayTree, CannotAddToItselfOrADescendant) {
    auto outer = std::make_shared<Container>();
    auto inner = outer->add(std::make_shared<Container>());
    // inner already sits under outer, so accepting this would close a loop that a walk up the
    // parents could not leave.
    EXPECT_THROW(inner->addChild(outer), std::logic_error);
    EXPECT_THROW(outer->addChild(outer), std::logic_error);
    EXPECT_TRUE(outer->contains(inner.get()));
    EXPECT_FALSE(inner->contains(outer.get()));
}

TEST(DisplayTree, AddedAndRemovedAreTargetedAndBubble) {
    test::EventLog log;
    Container parent, other;
    parent.setName("parent");
    auto child = named("child");
    // The casts give the list one element type. The listener takes o by value, since the loop
    // variable moves on to the next object.
    for (auto* o : {static_cast<DisplayObject*>(&parent), static_cast<DisplayObject*>(child.get())}) {
        for (const auto& type : {DisplayEvent::ADDED, DisplayEvent::REMOVED}) {
            o->addEventListener(type, [&log, o](Event& e) {
                log.add(o->name() + ":" + e.type() + ":" + static_cast<DisplayObject*>(e.target())->name());
            });
        }
    }
    parent.addChild(child);
    parent.addChild(child); // a move: no events
    // The old parent still hears the removal bubble up from the child. The last entry stands alone
    // because other has no listeners.
    other.addChild(child);  // leaves parent first
    EXPECT_EQ(log.entries, (std::vector<std::string>{"child:added:child", "parent:added:child", "child:removed:child",
                                                     "parent:removed:child", "child:added:child"}));
    EXPECT_EQ(child->parent(), &other);
    EXPECT_EQ(parent.numChildren(), 0);
}

TEST(DisplayTree, StageEventsReachTheWholeSubtree) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto group = std::make_shared<Container>();
    auto inner = group->add(std::make_shared<Container>());
    auto leaf = inner->add(named("leaf"));
    int added = 0, removed = 0;
    for (DisplayObject* o : {static_cast<DisplayObject*>(group.get()), static_cast<DisplayObject*>(inner.get()),
                             static_cast<DisplayObject*>(leaf.get())}) {
        o->addEventListener(DisplayEvent::ADDED_TO_STAGE, [&](Event&) { ++added; });
        o->addEventListener(DisplayEvent::REMOVED_FROM_STAGE, [&](Event&) { ++removed; });
    }
    auto offStage = std::make_shared<Container>();
    offStage->addChild(group); // not on the stage: nothing
    EXPECT_EQ(added, 0);
    stage->addChild(group);
    // One event for each of the three objects, without bubbling: if the events bubbled, the leaf
    // would count three times, inner twice and the group once, giving 6.
    EXPECT_EQ(added, 3);
    EXPECT_EQ(leaf->stage(), stage.get());
    group->removeFromParent();
    EXPECT_EQ(removed, 3);
    EXPECT_EQ(leaf->stage(), nullptr);
}

TEST(DisplayTree, ListenerThatDisposesTheTreeDuringABroadcast) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto group = std::make_shared<Container>();
    auto first = group->add(named("first"));
    auto second = group->add(named("second"));
    int heard = 0;
    // The first object is told before the second. Its listener takes the group off the stage and
    // disposes it while the broadcast is still on its way, so the second must be skipped. The
    // locals first and second keep both quads alive, so a late call would be counted and not
    // crash.
    first->addEventListener(DisplayEvent::ADDED_TO_STAGE, [&](Event&) {
        ++heard;
        group->removeFromParent(true);
        group.reset(); // nothing of ours holds the tree any more
    });
    second->addEventListener(DisplayEvent::ADDED_TO_STAGE, [&](Event&) { ++heard; });
    stage->addChild(group);
    EXPECT_EQ(heard, 1) << "the second object lost its listeners when disposed";
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST(DisplayTree, BubblingSurvivesRemovalOfTheChain) {
    test::EventLog log;
    auto root = std::make_shared<Container>();
    auto middle = root->add(std::make_shared<Container>());
    auto leaf = middle->add(named("leaf"));
    middle->addEventListener("ping", [&](Event&) { log.add("middle-1"); });
    // Disposing middle here drops its listeners, yet the third still runs, because the dispatch to
    // this object is already under way. The root hears the event too, although middle has been
    // taken out of it.
    middle->addEventListener("ping", [&](Event&) {
        log.add("middle-2");
        middle->removeFromParent(true);
        middle.reset();
        leaf.reset();
    });
    middle->addEventListener("ping", [&](Event&) { log.add("middle-3"); });
    root->addEventListener("ping", [&](Event&) { log.add("root"); });
    // The listener resets leaf during the dispatch, so the call goes through a plain pointer, and
    // the dispatch itself must keep the object alive.
    DisplayObject* raw = leaf.get();
    Event ping("ping", true);
    raw->dispatchEvent(ping);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"middle-1", "middle-2", "middle-3", "root"}))
        << "listeners run in registration order and the chain fixed at the start is kept alive";
}

TEST(DisplayTree, DisposeIsRecursiveAndIdempotent) {
    auto root = std::make_shared<Container>();
    auto inner = root->add(std::make_shared<Container>());
    auto leaf = inner->add(named("leaf"));
    int calls = 0;
    leaf->addEventListener("x", [&](Event&) { ++calls; });
    root->dispose();
    root->dispose();
    EXPECT_TRUE(inner->isDisposed());
    EXPECT_TRUE(leaf->isDisposed());
    EXPECT_EQ(leaf->parent(), nullptr);
    // Disposal dropped the listener, so dispatching on the disposed leaf is allowed and calls
    // nothing.
    leaf->dispatchEventWith("x");
    EXPECT_EQ(calls, 0);
    leaf->removeFromParent(true); // harmless on a disposed, parentless object
}

TEST(DisplayTree, RemoveChildrenRangeAndDispose) {
    Container c;
    std::vector<std::shared_ptr<Quad>> kids;
    for (const char* n : {"a", "b", "c", "d"}) kids.push_back(c.add(named(n)));
    // Both ends of the range are included: 1 to 2 takes out b and c. The flag also disposes them;
    // the call without arguments below removes the rest but leaves them usable.
    c.removeChildren(1, 2, true);
    EXPECT_EQ(order(c), "ad");
    EXPECT_TRUE(kids[1]->isDisposed());
    EXPECT_FALSE(kids[0]->isDisposed());
    c.removeChildren();
    EXPECT_EQ(c.numChildren(), 0);
    EXPECT_FALSE(kids[3]->isDisposed());
    EXPECT_EQ(c.removeChild(kids[0].get()), nullptr) << "not a child any more";
}

TEST(DisplayTree, TransformAppliesPivotScaleRotationThenPosition) {
    Quad q(20, 10);
    q.setPivotX(10);
    q.setPivotY(5);
    q.setScaleX(2);
    q.setRotation(std::numbers::pi / 2); // clockwise with y down
    q.setPosition(100, 50);
    // Less the pivot the point is (10, 0), scaled it is (20, 0), a quarter turn makes it (0, 20),
    // and the position brings it to (100, 70). Another order of steps would end elsewhere.
    Point p = q.transformationMatrix().transform(20, 5); // right middle of the quad
    EXPECT_NEAR(p.x, 100, 1e-9);
    EXPECT_NEAR(p.y, 70, 1e-9);
    // Scaled, the quad is 40 by 10 around its pivot. The quarter turn swaps the sides, so around
    // (100, 50) it spans 95 to 105 by 30 to 70.
    Rectangle b = q.getBounds(nullptr);
    EXPECT_NEAR(b.x, 95, 1e-9);
    EXPECT_NEAR(b.y, 30, 1e-9);
    EXPECT_NEAR(b.width, 10, 1e-9);
    EXPECT_NEAR(b.height, 40, 1e-9);
}

TEST(DisplayTree, SizeSettersKeepMirroringAndPointsRoundTrip) {
    auto stage = std::make_shared<Stage>(200, 200);
    auto group = stage->add(std::make_shared<Container>());
    group->setPosition(30, 40);
    group->setScale(2);
    auto img = group->add(std::make_shared<Image>(test::solidTexture(16, 8)));
    img->setScaleX(-1);
    // The new scale is 48 / 16 = 3 and takes the sign of the old one, so the image stays mirrored
    // while its width reads positive.
    img->setWidth(48);
    EXPECT_DOUBLE_EQ(img->scaleX(), -3);
    EXPECT_DOUBLE_EQ(img->width(), 48);
    img->setHeight(4);
    EXPECT_DOUBLE_EQ(img->scaleY(), 0.5);
    // In the group the point is (4 * -3, 4 * 0.5) = (-12, 2); doubled and moved by (30, 40) it is
    // (6, 44).
    Point g = img->localToGlobal({4, 4});
    EXPECT_DOUBLE_EQ(g.x, 30 + 2 * (-12));
    EXPECT_DOUBLE_EQ(g.y, 40 + 2 * 2);
    Point back = img->globalToLocal(g);
    EXPECT_NEAR(back.x, 4, 1e-9);
    EXPECT_NEAR(back.y, 4, 1e-9);
    Rectangle inGroup = img->getBounds(group.get());
    // Mirrored around its origin, the image spans -48 to 0 in the group. The group's scale of 2
    // makes that 96 wide on the stage.
    EXPECT_DOUBLE_EQ(inGroup.x, -48);
    EXPECT_DOUBLE_EQ(group->getBounds(stage.get()).width, 96);
}

TEST(DisplayTree, AlphaMultipliesDownTheTreeAndHiddenObjectsDrawNothing) {
    Container root;
    root.setAlpha(0.5);
    auto inner = root.add(std::make_shared<Container>());
    inner->setAlpha(0.5);
    auto q = inner->add(std::make_shared<Quad>(4, 4, 0xffffff));
    auto hidden = inner->add(std::make_shared<Quad>(4, 4));
    hidden->setVisible(false);
    auto clear = inner->add(std::make_shared<Quad>(4, 4));
    clear->setAlpha(0);
    RenderList list(10, 10);
    RenderContext ctx(list);
    ctx.renderObject(root);
    // Only q is left: the invisible quad and the one with zero alpha must not add a quad to the
    // list at all.
    ASSERT_EQ(list.quadCount(), 1u);
    uint32_t color = list.batches()[0].quads[0].v[0].color;
    // The two containers give 0.5 * 0.5 = 0.25, and 255 * 0.25 = 63.75 rounds to 64. White
    // premultiplied by that alpha has 64 in its colour channels as well.
    EXPECT_EQ(color >> 24, 64u); // 255 * 0.25, premultiplied
    EXPECT_EQ(color & 0xff, 64u);
}

} // namespace
} // namespace zarrow::platform
