/*
 * Adds, removes, calls and blocks listeners on an event hub, in several tests while a firing is
 * still under way. A listener's return value decides whether it stays, and the hub walks its live
 * list, so changes made by one listener affect those after it in the same firing. The board is a
 * single cell, there to supply the tile that a TileMatchEvent needs.
 */
#include "gameplay/support/BoardFixture.h"

#include "gameplay/core/Model/ModelEventHub.h"
#include "gameplay/core/Model/TileMatchEvent.h"

#include <gtest/gtest.h>

namespace zarrow::testing {
namespace {

class EventHubTest : public ::testing::Test {
protected:
    void SetUp() override { f.build(".r"); }
    BoardFixture f;
    ModelEventHub hub;
    ModelCommandList commands;
    const std::string type = TileMatchEvent::NAME;
    // Sends a plain ModelEvent under TileMatchEvent's name, so no TileMatchEvent is made and
    // ReshufleHelper's flag is not involved.
    void fire() { hub.fireEvent(ModelEvent(type), commands); }
};

TEST_F(EventHubTest, FiringWithoutListenersDoesNothing) {
    fire();
    ModelEventListener never([](const ModelEvent&, ModelCommandList&) { return true; });
    hub.removeSingleCallEventListener(type, never);
    hub.removeSingleCallEventListener("other", never);
    EXPECT_TRUE(commands.empty());
    EXPECT_FALSE(hub.isEventBlocked("other"));
}

TEST_F(EventHubTest, ListenersStayUntilTheyAnswerTrue) {
    int stays = 0, once = 0;
    hub.addSingleCallEventListener(type, ModelEventListener([&](const ModelEvent&, ModelCommandList&) {
        ++stays;
        return false;
    }));
    ModelEventListener single([&](const ModelEvent&, ModelCommandList&) {
        ++once;
        return true;
    });
    hub.addSingleCallEventListener(type, single);
    hub.addSingleCallEventListener(type, single); // added twice: called twice
    fire();
    fire();
    // The first firing calls the staying listener once and the other twice, then drops both
    // entries of the latter. The second firing reaches only the one that stayed.
    EXPECT_EQ(stays, 2);
    EXPECT_EQ(once, 2);
    EXPECT_EQ(hub.listenerCount(type), 1);
}

TEST_F(EventHubTest, RemovalAndAdditionDuringAFiring) {
    std::vector<std::string> calls;
    // All four are declared before they are filled, because the lambdas capture by reference and B
    // names d, which gets its function later.
    ModelEventListener a, b, c, d;
    a = ModelEventListener([&](const ModelEvent&, ModelCommandList&) {
        calls.push_back("A");
        hub.removeSingleCallEventListener(type, a); // removes itself: the walk goes on with B
        return true;
    });
    b = ModelEventListener([&](const ModelEvent&, ModelCommandList&) {
        calls.push_back("B");
        hub.addSingleCallEventListener(type, d); // appended: called in this firing
        return false;
    });
    c = ModelEventListener([&](const ModelEvent&, ModelCommandList&) {
        calls.push_back("C");
        return false;
    });
    d = ModelEventListener([&](const ModelEvent&, ModelCommandList&) {
        calls.push_back("D");
        hub.removeSingleCallEventListener(type, c); // C already ran
        return false;
    });
    hub.addSingleCallEventListener(type, a);
    hub.addSingleCallEventListener(type, b);
    hub.addSingleCallEventListener(type, c);
    fire();
    // The list starts as A, B, C. A takes itself out, and its answer of true must then not cost
    // another entry; B appends D; D removes C after C has run. B and D remain.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(hub.listenerCount(type), 2);
    calls.clear();
    fire();
    // B appends D a second time, so the list is B, D, D, and both entries of D run. Removing C
    // again does nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "D", "D"}));
}

// The second listener is in the list when the firing starts and gone when its turn comes. A walk
// over a copy made at the start would still call it.
TEST_F(EventHubTest, AListenerRemovedBeforeItsTurnIsNotCalled) {
    std::vector<std::string> calls;
    ModelEventListener second([&](const ModelEvent&, ModelCommandList&) {
        calls.push_back("second");
        return false;
    });
    hub.addSingleCallEventListener(type, ModelEventListener([&](const ModelEvent&, ModelCommandList&) {
        calls.push_back("first");
        hub.removeSingleCallEventListener(type, second);
        return false;
    }));
    hub.addSingleCallEventListener(type, second);
    fire();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(EventHubTest, SwitchingIsAFlagAndMakingATileMatchEventLetsTheReshuffleRun) {
    int heard = 0;
    hub.addSingleCallEventListener(type, ModelEventListener([&](const ModelEvent&, ModelCommandList&) {
        ++heard;
        return false;
    }));
    // Blocked twice but released once below: a counter would still block then, a flag does not.
    hub.turnOffEventFiring(type);
    hub.turnOffEventFiring(type);
    EXPECT_TRUE(hub.isEventBlocked(type));
    ReshufleHelper::WAITING_FOR_MATCH = true;
    // The flag is cleared although no listener hears the event, so clearing it does not depend on
    // delivery.
    hub.fireEvent(TileMatchEvent(*f.tile(0, 0)), commands);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(ReshufleHelper::WAITING_FOR_MATCH);
    hub.turnOnEventFiring(type);
    EXPECT_FALSE(hub.isEventBlocked(type));
    fire();
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace zarrow::testing
