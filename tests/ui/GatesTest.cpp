/*
 * Exercises the map's unlock gates from stats to screen. A test builds the map, hands the
 * controller stats that carry gate records, then reads doors, keyholes, visibility and level state
 * back from the gates and levels. The map has to be built first, because the controller and the
 * gates are both reached through its levels layer. Records pair with gates by their place in the
 * list, so the order of the gateRecord calls matters.
 */
#include "MapFixture.h"

#include "ui/Map/Gates/GatesController.h"
#include "ui/Map/Gates/GatesView.h"
#include "ui/Map/Gates/MapGate.h"
#include "ui/Map/MapLevel.h"

namespace zarrow::test {
namespace {

using K = GateSummaryValueObject::Keyhole;

class GatesTest : public MapFixture {
protected:
    GatesController& controller() { return *levels().gatesController(); }
    MapGate& gate(size_t i) { return *levels().gatesView()->gates().at(i); }
    std::vector<int32_t> clicked;
    // Replaces the layer's shared hook, so a tap that would open the unlock screen records the
    // gate's id instead.
    void countClicks() {
        LevelsLayer::hooks().openUnlockGates = [this](int32_t id) { clicked.push_back(id); };
    }
};

TEST_F(GatesTest, AGateShowsOnlyWhenTheLevelAfterItsFirstLevelIsAvailable) {
    // The fourth gate's record starts at level 73: with 73 levels available it stays hidden, with
    // 74 it shows. The count is set before buildMap, so each pass needs a map of its own.
    for (int32_t available : {73, 74}) {
        Zarrow::i().setLevelsAvailable(available);
        buildMap();
        controller().setStats(statsWithGates(10, {gateRecord(1, 19), gateRecord(2, 37), gateRecord(3, 55), gateRecord(4, 73)}));
        EXPECT_EQ(gate(3).art()->visible(), available == 74) << available;
        EXPECT_TRUE(gate(2).art()->visible());
        m_map->dispose();
        m_map.reset();
    }
}

TEST_F(GatesTest, KeyholesShowNothingTheEmptyHoleOrTheKey) {
    buildMap();
    // The second flag counts only with the first: {false, true} shows neither part, {true, false}
    // the lock alone, {true, true} both lock and key.
    auto record = GateSummaryValueObject(1, GateSummaryValueObject::GATE_BIG, false, false, 19,
                                         {K{false, true}, K{true, false}, K{true, true}});
    controller().setStats(statsWithGates(10, {record}));
    MapGate& g = gate(0);
    ASSERT_EQ(g.keyholeCount(), 3u);
    EXPECT_FALSE(g.lock(0)->visible());
    EXPECT_FALSE(g.key(0)->visible());
    EXPECT_TRUE(g.lock(1)->visible());
    EXPECT_FALSE(g.key(1)->visible());
    EXPECT_TRUE(g.lock(2)->visible());
    EXPECT_TRUE(g.key(2)->visible());
    EXPECT_TRUE(g.doorClosed()->visible());
    EXPECT_FALSE(g.doorOpen()->visible());
    // Gate 3 wears the second art.
    EXPECT_NE(gate(2).art()->getChildByName("map_unlockGate2Frame"), nullptr);
}

TEST_F(GatesTest, AClosedTouchableGateOpensTheUnlockScreenAndAnOpenOneDoesNot) {
    countClicks();
    buildMap();
    controller().setStats(statsWithGates(19, {gateRecord(1, 19, true), gateRecord(2, 37)}));
    m_map->zoomToLevel("hollisar", 19);
    runFor(1.1);
    tap(*gate(1).art());
    EXPECT_TRUE(clicked.empty()) << "a gate that is not touchable";
    tap(*gate(0).art());
    EXPECT_EQ(clicked, std::vector<int32_t>{1});
    // Opens the door on the gate itself, with no new stats. Its record still says touchable, so
    // the open door alone must stop the next tap.
    gate(0).displayOpen(true);
    tap(*gate(0).art());
    EXPECT_EQ(clicked.size(), 1u);
    // The closed touchable gate holds the current level: the level after it is current, none behind it.
    EXPECT_TRUE(levels().getMapLevel(19)->current());
    EXPECT_FALSE(levels().getMapLevel(20)->enabled());
}

TEST_F(GatesTest, StatsWithoutAGateListLeaveTheMapAndKeepACallbackWaiting) {
    buildMap();
    int called = 0;
    // An empty gate list and null stats both leave the callback pending; the first list with
    // records runs it and drops it, so the count goes 0, 0, 1, 1.
    m_mapLogic->stats = statsWithGates(7, {});
    controller().updateStats([&] { ++called; });
    EXPECT_EQ(m_mapLogic->statsAsks, 1);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(gate(0).art()->visible());
    controller().setStats(nullptr);
    EXPECT_EQ(called, 0);
    controller().setStats(statsWithGates(7, {gateRecord(1, 19), gateRecord(2, 37, true)}));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Zarrow::i().currentLevel(), 7);
    controller().setStats(statsWithGates(7, {gateRecord(1, 19)}));
    EXPECT_EQ(called, 1) << "the callback runs once";
}

TEST_F(GatesTest, TheEnabledGateIsTheFirstTouchableOneInListOrder) {
    buildMap();
    EXPECT_EQ(controller().enabledGate(), -1) << "no stats yet";
    controller().setStats(statsWithGates(37, {gateRecord(1, 19), gateRecord(2, 37, true), gateRecord(3, 55, true)}));
    // The answer is a zero-based list index, not a gate id: the first touchable record has id 2
    // and index 1.
    EXPECT_EQ(controller().enabledGate(), 1);
    EXPECT_EQ(GatesController::getInstance(), &controller());
}

TEST_F(GatesTest, GateNumbersComeFromTheLastDigitAndRecordsPairByPosition) {
    buildMap();
    platform::Container holder;
    // Gates are sorted by the number in their names, so 7 before 2 in the layout becomes 2, 7 in
    // the view. The level button also ends in a digit but makes no gate.
    auto layout = LayoutDescriptor::read(
        worldmapBytes({{"unlockGate7", 10, 10}, {"bigunlockGate2", 50, 60}, {"levelBtn_1", 0, 0}}), "Worldmap.sym");
    GatesView view(nullptr, layout, holder);
    ASSERT_EQ(view.gates().size(), 2u);
    EXPECT_EQ(view.gates()[0]->id(), 2);
    EXPECT_EQ(view.gates()[1]->id(), 7);
    EXPECT_EQ(view.gates()[0]->x(), 50);
    // The first record shows on gate 2, whatever its id.
    auto open = gateRecord(9, 19, false, true);
    view.displayGates({open});
    EXPECT_TRUE(view.gates()[0]->doorOpen()->visible());
    EXPECT_TRUE(view.gates()[1]->keyholes().empty()) << "no record: the art as drawn";
    const platform::Point centre = view.getGatePosition(0, *m_map);
    EXPECT_DOUBLE_EQ(centre.x, (50 + view.gates()[0]->width() / 2) / m_map->helper()->platformScaleX());
    EXPECT_DOUBLE_EQ(centre.y, (60 + view.gates()[0]->height() / 2) / m_map->helper()->platformScaleY());
    view.dispose();
}

} // namespace
} // namespace zarrow::test
