/*
 * Pins down the listener rules of EventDispatcher: order, priority, duplicates, changes made
 * during a dispatch, and bubbling. Listeners append to a local list or raise a counter, and the
 * tests compare that record after each dispatch. A small Node class supplies the parent chain that
 * bubbling climbs.
 */
#include "platform/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zarrow::platform;

namespace {

// Links dispatchers into a tree through a plain pointer that owns nothing; a null parent ends the
// climb.
class Node : public EventDispatcher {
public:
    Node* parent = nullptr;

protected:
    EventDispatcher* bubbleParent() const override { return parent; }
};

} // namespace

TEST(EventDispatcher, RunsListenersInRegistrationOrderAndKeepsRemovedOnesForTheCurrentDispatch) {
    EventDispatcher d;
    std::vector<std::string> calls;
    // Declared empty ahead of the first listener, whose lambda captures it by reference, and
    // filled in before anything is dispatched.
    EventListener b;
    EventListener a([&](Event&) {
        calls.push_back("A");
        d.removeEventListener("CLOSE_EVENT", b);
    });
    b = EventListener([&](Event&) { calls.push_back("B"); });
    d.addEventListener("CLOSE_EVENT", a);
    d.addEventListener("CLOSE_EVENT", b);
    d.dispatchEventWith("CLOSE_EVENT");
    // B was removed while A ran but is still called, so removal takes effect only from the next
    // dispatch.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    calls.clear();
    d.dispatchEventWith("CLOSE_EVENT");
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST(EventDispatcher, ListenerAddedDuringDispatchWaitsForTheNextOne) {
    EventDispatcher d;
    int lateCalls = 0;
    EventListener late([&](Event&) { ++lateCalls; });
    // Runs on both dispatches and so adds the same listener twice; the second add changes nothing,
    // and the count after the second dispatch is 1.
    d.addEventListener("x", [&](Event&) { d.addEventListener("x", late); });
    d.dispatchEventWith("x");
    EXPECT_EQ(lateCalls, 0);
    d.dispatchEventWith("x");
    EXPECT_EQ(lateCalls, 1);
}

TEST(EventDispatcher, SameListenerTwiceIsRegisteredOnceAndPriorityComesFirst) {
    EventDispatcher d;
    std::vector<int> calls;
    EventListener one([&](Event&) { calls.push_back(1); });
    EventListener two([&](Event&) { calls.push_back(2); });
    d.addEventListener("x", one);
    d.addEventListener("x", one);
    // Priority 5 places this listener ahead of the one registered earlier with the default
    // priority.
    d.addEventListener("x", two, false, 5);
    d.dispatchEventWith("x");
    EXPECT_EQ(calls, (std::vector<int>{2, 1}));
    // One removal is enough although the listener was added twice, because the duplicate was never
    // stored.
    d.removeEventListener("x", one);
    d.removeEventListener("x", two);
    EXPECT_FALSE(d.hasEventListener("x"));
}

TEST(EventDispatcher, BubblingReachesAncestorsUntilStopped) {
    Node root, mid, leaf;
    mid.parent = &root;
    leaf.parent = &mid;
    std::vector<std::string> seen;
    leaf.addEventListener("click", [&](Event& e) { seen.push_back(e.currentTarget() == &leaf ? "leaf" : "?"); });
    mid.addEventListener("click", [&](Event& e) {
        // While bubbling, the target stays the leaf and only the current target changes.
        seen.push_back(e.target() == &leaf ? "mid" : "?");
        e.stopPropagation();
    });
    root.addEventListener("click", [&](Event&) { seen.push_back("root"); });
    leaf.dispatchEventWith("click", true);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf", "mid"}));
    seen.clear();
    // Without the bubbles flag the event stays at the leaf, so mid is not called even though it
    // would be next.
    leaf.dispatchEventWith("click", false);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf"}));
}
