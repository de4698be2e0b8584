/*
 * Exercises the shared event bus: its single instance, what a dispatch does when a listener is
 * removed in the middle of it, the trace of registrations, and events with optional parameters.
 * The fixture resets the bus around a test, and the tests then reach it through getInstance().
 * Where listeners take part, they write what they heard into locals of the test body, which the
 * expectations read after the dispatch.
 */
#include "BasicController.h"
#include "SecondEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zarrow::BasicController;
using zarrow::SecondEvent;
using zarrow::platform::Event;
using zarrow::platform::EventListener;

namespace {

// Resets on both sides of a test. The one at the end matters because listeners capture locals of
// the test body by reference, and those are gone once the body returns.
class BasicControllerTest : public ::testing::Test {
protected:
    BasicControllerTest() { BasicController::resetForTests(); }
    ~BasicControllerTest() override { BasicController::resetForTests(); }
};

} // namespace

TEST_F(BasicControllerTest, OneBusAndASecondConstructionIsRefused) {
    BasicController& bus = BasicController::getInstance();
    EXPECT_EQ(&BasicController::getInstance(), &bus);
    try {
        BasicController second;
        // Reached only if the constructor did not throw. It records the failure without leaving
        // the test, so the identity check below still runs.
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Calling constructor not allowed! Use getInstance instead.");
    }
    EXPECT_EQ(&BasicController::getInstance(), &bus);
}

TEST_F(BasicControllerTest, ListenerRemovedDuringADispatchStillHearsThatOne) {
    auto& bus = BasicController::getInstance();
    std::vector<std::string> calls;
    EventListener b([&](Event&) { calls.push_back("B"); });
    EventListener a([&](Event&) {
        calls.push_back("A");
        // A is registered first, so B is removed before its turn comes. The first dispatch still
        // gives A, B; the second gives A alone.
        bus.removeEventListener("CLOSE_EVENT", b);
    });
    bus.addEventListener("CLOSE_EVENT", a);
    bus.addEventListener("CLOSE_EVENT", b);
    Event close("CLOSE_EVENT");
    bus.dispatchEvent(close);
    bus.dispatchEvent(close);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A"}));
    Event nobody("UPDATE_LIFE");
    EXPECT_TRUE(bus.dispatchEvent(nobody));
}

TEST_F(BasicControllerTest, TraceKeepsOneRecordPerAddAndDropsOnePerRemove) {
    auto& bus = BasicController::getInstance();
    int calls = 0;
    EventListener l([&](Event&) { ++calls; });
    bus.addEventListener("TRANSACTION_COMPLETE", l);
    // The same listener added twice leaves two trace records, yet one remove ends the registration
    // altogether. The trace then still holds one record for a type that has no listener.
    bus.addEventListener("TRANSACTION_COMPLETE", l);
    EXPECT_EQ(bus.traceList().size(), 2u);
    bus.removeEventListener("TRANSACTION_COMPLETE", l);
    EXPECT_FALSE(bus.hasEventListener("TRANSACTION_COMPLETE"));
    ASSERT_EQ(bus.traceList().size(), 1u);
    EXPECT_EQ(bus.traceList()[0].type, "TRANSACTION_COMPLETE");
    bus.traceListener();
}

TEST_F(BasicControllerTest, SecondEventsCarryOptionalParamsAndCloneToTheirOwnClass) {
    auto& bus = BasicController::getInstance();
    int offers = 0;
    bus.addEventListener(SecondEvent::ONE_SECOND_LIMITED_TIME_OFFER, [&](Event& e) {
        auto* second = dynamic_cast<SecondEvent*>(&e);
        // A fatal assertion inside the lambda leaves just the lambda. The test goes on, and the
        // count of offers, still 0, fails below as well.
        ASSERT_NE(second, nullptr);
        EXPECT_FALSE(second->params().has_value());
        ++offers;
    });
    SecondEvent tick(SecondEvent::ONE_SECOND_LIMITED_TIME_OFFER);
    bus.dispatchEvent(tick);
    EXPECT_EQ(offers, 1);
    EXPECT_FALSE(tick.bubbles());

    SecondEvent withParams(SecondEvent::ONE_SECOND_CHALLENGE, SecondEvent::Params{3});
    auto copy = withParams.clone();
    auto* typed = dynamic_cast<SecondEvent*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->type(), "ONE_SECOND_CHALLENGE");
    // any_cast needs the exact stored type: the 3 went in as an int, and asking for another type
    // would throw.
    EXPECT_EQ(std::any_cast<int>(typed->params()->at(0)), 3);
}
