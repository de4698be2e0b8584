/*
 * Runs the pipe puzzle through its controller, one update at a time, and checks the calls it makes
 * on the host's view, moves and sounds. Each record gives a pipe code, a column and a row, and its
 * index in the list is the id used for taps, floods and view calls. Flow starts when a source is
 * flooded, passes from full nodes to connected ones, and pays a path once it reaches another
 * source. Nodes are updated in list order, so that order decides whether a change is seen in the
 * same update or the next. In the fixture, step(n) returns the calls of its last update, while
 * collect(n) gathers those of all n.
 */
#include "PipesFixture.h"

#include "gameplay/core/Model/States/Tiles/FloodedSourcePipeState.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zarrow::testing {
namespace {

constexpr int32_t EMPTY = NodeState::WAITING_EMPTY_STATE;
constexpr int32_t FULL = NodeState::WAITING_FULL_STATE;
constexpr int32_t EMPTYING = NodeState::EMPTYING_STATE;
constexpr int32_t FILLING = NodeState::FILLING_STATE;
constexpr int32_t ROTATING = NodeState::ROTATING_STATE;

// Reports a source pipe as flooded by its id, going straight to the controller without a board.
void flood(PipesFixture& f, int32_t id) { f.pipes.onSourcePipeFlooded(FloodedSourcePipeState(id)); }

size_t count(const Lines& lines, const std::string& line) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

TEST(PipesController, WorkedExampleTurnsFillsAndPaysThePathBetweenTwoSources) {
    // S1, a vertical straight pipe, S2.
    PipesFixture f({{9, 0, 0}, {3, 1, 0}, {9, 2, 0}});

    flood(f, 0);
    // The source becomes full inside the flood call itself, before any update has run.
    EXPECT_EQ(f.host.view.take(), (Lines{"fill 0 1", "magic 0,0"}));
    EXPECT_EQ(f.state(0), FULL);

    // The tap takes the move at once, 20 to 19, and not when the turn is finished.
    f.pipes.pressed(1);
    EXPECT_EQ(f.host.view.take(), (Lines{"fill 1 0"}));
    EXPECT_EQ(f.host.moves.getLeft(), 19);
    EXPECT_EQ(f.state(1), ROTATING);
    // Five updates of 18 degrees make the quarter turn of 90. The ports do not change until the
    // sixth update, so no flow can pass while the pipe is turning.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f.step(), (Lines{"rotate 1 18"}));
    EXPECT_EQ(f.node(1).leftPortState(), Node::NO_PORT);
    EXPECT_EQ(f.step(), Lines{});
    EXPECT_EQ(f.state(1), EMPTY);
    // The turn is clockwise: the bottom source port moves to the left and the top destination port
    // to the right.
    EXPECT_EQ(f.node(1).leftPortState(), Node::PORT_SOURCE);
    EXPECT_EQ(f.node(1).rightPortState(), Node::PORT_DESTINATION);
    EXPECT_EQ(f.node(1).topPortState(), Node::NO_PORT);

    // One update goes into changing from empty to filling, so the first visible amount comes in
    // the update after it.
    EXPECT_EQ(f.step(), Lines{});
    EXPECT_EQ(f.state(1), FILLING);
    // The flow enters through the source port, and the amounts are positive. The second source
    // below is entered through its destination port, so its amounts run from -0.2 to -1.
    for (const char* v : {"0.2", "0.4", "0.6", "0.8", "1"}) EXPECT_EQ(f.step(), (Lines{std::string("fill 1 ") + v}));

    // P becomes full; S2, later in the list, starts filling in the same update and the first node is paid at once.
    EXPECT_EQ(f.step(), (Lines{"score 0 100"}));
    EXPECT_EQ(f.state(1), FULL);
    EXPECT_EQ(f.state(2), FILLING);
    ASSERT_TRUE(f.pipes.game().path());
    EXPECT_EQ(*f.pipes.game().path(), (std::vector<Node*>{&f.node(0), &f.node(1), &f.node(2)}));

    // The path is paid one node per update while the second source is still filling. The update
    // after the last payment ends the path and makes the final calls.
    EXPECT_EQ(f.step(), (Lines{"fill 2 -0.2", "score 1 100"}));
    EXPECT_EQ(f.step(), (Lines{"fill 2 -0.4", "score 2 100"}));
    EXPECT_EQ(f.step(), (Lines{"fill 2 -0.6", "disable", "final"}));
    EXPECT_FALSE(f.pipes.game().path());
    // Two updates pass, -0.8 and -1, and just the second one's call is returned.
    EXPECT_EQ(f.step(2), (Lines{"fill 2 -1"}));
    EXPECT_EQ(f.step(), (Lines{"magic 0,2"}));
    EXPECT_EQ(f.state(2), FULL);
    EXPECT_TRUE(f.pipes.isFlooded(0, 2));
}

TEST(PipesController, TurningAFullPipeDrainsThePipesBeyondItOneAfterAnother) {
    // A source and three straight pipes entered through their destination ports.
    PipesFixture f({{9, 0, 0}, {2, 1, 0}, {2, 2, 0}, {2, 3, 0}});
    flood(f, 0);
    f.step(1);
    EXPECT_EQ(f.step(), (Lines{"fill 1 -0.2"}));
    // A pipe needs one update to start, five to fill and one to become full, and the next pipe
    // starts in that last one. The three pipes are full at updates 7, 13 and 19, which is 1 + 1 +
    // 17 here.
    f.step(17);
    for (int id = 1; id <= 3; ++id) ASSERT_EQ(f.state(id), FULL) << id;

    // The tap itself sets the next pipe draining, before any update. The pipe after that stays
    // full until its feeder is empty.
    f.pipes.pressed(1);
    EXPECT_EQ(f.state(2), EMPTYING);
    EXPECT_EQ(f.state(3), FULL);
    // Draining shows positive amounts going down from 0.8 to 0, even though these pipes were
    // filled with negative ones.
    EXPECT_EQ(f.step(), (Lines{"rotate 1 18", "fill 2 0.8"}));
    EXPECT_EQ(f.step(4), (Lines{"rotate 1 18", "fill 2 0"}));
    // B's drain ends; C, later in the list, starts draining in the same update.
    EXPECT_EQ(f.step(), (Lines{"fill 3 0.8"}));
    EXPECT_EQ(f.state(2), EMPTY);
    EXPECT_EQ(f.state(3), EMPTYING);
    EXPECT_EQ(f.step(4), (Lines{"fill 3 0"}));
    f.step();
    EXPECT_EQ(f.state(3), EMPTY);
    EXPECT_EQ(f.state(0), FULL);
    // The turned pipe now stands across the row and takes no flow.
    EXPECT_EQ(f.state(1), EMPTY);
    EXPECT_EQ(f.step(10), Lines{});
}

TEST(PipesController, NodesEarlierInTheListSeeAChangeOneUpdateLater) {
    // The same chain as above with the records in reverse: the far pipe comes first.
    PipesFixture f({{2, 2, 0}, {2, 1, 0}, {9, 0, 0}});
    flood(f, 2);
    // The middle pipe becomes full in update 7. The far pipe comes earlier in the list and has
    // already had its turn in that update, so it starts filling in update 8.
    f.step(7);
    EXPECT_EQ(f.state(1), FULL);
    EXPECT_EQ(f.state(0), EMPTY);
    f.step();
    EXPECT_EQ(f.state(0), FILLING);
}

// Losing the feeder does not cut a fill short. The pipe runs on to -1, and where it would have
// become full it starts to drain.
TEST(PipesController, AFillWhoseNeighbourStopsBeingFullEndsInDraining) {
    PipesFixture f({{9, 0, 0}, {2, 1, 0}, {2, 2, 0}});
    flood(f, 0);
    f.step(7);
    ASSERT_EQ(f.state(1), FULL);
    ASSERT_EQ(f.state(2), FILLING);

    f.pipes.pressed(1);
    EXPECT_EQ(f.step(5), (Lines{"rotate 1 18", "fill 2 -1"}));
    f.step();
    EXPECT_EQ(f.state(2), EMPTYING);
    EXPECT_EQ(f.step(), (Lines{"fill 2 0.8"}));
}

// Both sources are full and both touch the elbow. The positive amount shows that the top side was
// chosen, through the source port; entering from the right, through the destination port, would
// give -0.2.
TEST(PipesController, FillsFromTheFirstSideInScanOrderWhoseChainReachesASource) {
    // An elbow with a source above (feeding its source port) and a source to its right (its destination port).
    PipesFixture f({{10, 1, 0}, {9, 2, 1}, {5, 1, 1}});
    flood(f, 0);
    flood(f, 1);
    f.step();
    EXPECT_EQ(f.state(2), FILLING);
    EXPECT_EQ(f.step(), (Lines{"fill 2 0.2"}));
}

// A connection to a source is not enough: with the source never flooded, the joins beside it stay
// empty through 20 updates.
TEST(PipesController, ASourceThatIsNotFullGivesNoFlow) {
    PipesFixture f({{9, 0, 0}, {8, 1, 0}, {8, 2, 0}});
    EXPECT_EQ(f.collect(20), Lines{});
    EXPECT_EQ(f.state(1), EMPTY);
    EXPECT_EQ(f.state(2), EMPTY);
}

TEST(PipesController, AChainOfJoinsBetweenTwoSourcesPaysEveryNodeOnce) {
    PipesFixture f({{9, 0, 0}, {8, 1, 0}, {8, 2, 0}, {8, 3, 0}, {9, 4, 0}});
    flood(f, 0);
    // 40 updates cover the whole run: the joins are full at updates 7, 13 and 19, and the last
    // source is full at 25.
    const Lines calls = f.collect(40);
    for (int id = 0; id <= 4; ++id) EXPECT_EQ(count(calls, "score " + std::to_string(id) + " 100"), 1u) << id;
    EXPECT_EQ(count(calls, "final"), 1u);
    EXPECT_EQ(count(calls, "magic 0,4"), 1u);
    // One sound for each of the five payments.
    EXPECT_EQ(count(f.host.sounds, "BonusScore"), 5u);
    // Joins fill the positive way whichever side feeds them.
    EXPECT_EQ(count(calls, "fill 2 0.2"), 1u);
}

// The second source ends the first path and begins the next one, so it belongs to both and must
// not be paid twice. The new path starts at that source and does not go back to the first.
TEST(PipesController, AThirdSourcePaysOnlyTheNodesNotPaidBefore) {
    PipesFixture f({{9, 0, 0}, {3, 1, 0}, {9, 2, 0}, {3, 3, 0}, {9, 4, 0}});
    flood(f, 0);
    f.pipes.pressed(1);
    f.collect(30);
    ASSERT_EQ(f.state(2), FULL);
    ASSERT_FALSE(f.pipes.game().path());

    f.pipes.pressed(3);
    // S2 was paid before: its turn in the walk passes without a payment.
    EXPECT_EQ(f.step(13), Lines{});
    ASSERT_EQ(f.state(3), FULL);
    ASSERT_EQ(f.state(4), FILLING);
    ASSERT_TRUE(f.pipes.game().path());
    EXPECT_EQ(*f.pipes.game().path(), (std::vector<Node*>{&f.node(2), &f.node(3), &f.node(4)}));
    EXPECT_EQ(f.step(), (Lines{"fill 4 -0.2", "score 3 100"}));
    EXPECT_EQ(f.step(), (Lines{"fill 4 -0.4", "score 4 100"}));
    EXPECT_EQ(f.step(), (Lines{"fill 4 -0.6", "disable", "final"}));
}

TEST(PipesController, TurnsCountAMoveAndTheStraightPipeMirrorsAfterTwoTurns) {
    PipesFixture f({{2, 0, 0}});
    for (int turn = 0; turn < 2; ++turn) {
        f.pipes.pressed(0);
        // Taps while turning are ignored and cost nothing.
        f.pipes.pressed(0);
        // Six updates finish a turn: five to rotate and one to move the ports. With fewer, the
        // next tap would be ignored as one made during a turn.
        f.step(6);
    }
    EXPECT_EQ(f.host.moves.getLeft(), 18);
    EXPECT_EQ(f.host.sounds, (Lines{"GemSwap", "GemSwap"}));
    // Two quarter turns swap the ends: code 2 starts with its source port on the right and its
    // destination port on the left.
    EXPECT_EQ(f.node(0).rightPortState(), Node::PORT_DESTINATION);
    EXPECT_EQ(f.node(0).leftPortState(), Node::PORT_SOURCE);
    EXPECT_EQ(f.node(0).topPortState(), Node::NO_PORT);
}

// Each call is stopped for its own reason: code 0 makes no node, joins and sources can't turn, id
// 99 does not exist, and a flood aimed at a join is ignored. The refused tap on a pipe that can
// turn must cost no move either.
TEST(PipesController, TapsAndFloodsThatReachNoWorkingNodeDoNothing) {
    // A broken pipe, a join and a source; then a straight pipe tapped while the level refuses taps.
    PipesFixture f({{0, 0, 0}, {8, 1, 0}, {9, 2, 0}, {3, 3, 0}});
    EXPECT_EQ(f.pipes.node(0), nullptr);
    for (int32_t id : {0, 1, 2, 99}) f.pipes.pressed(id);
    flood(f, 99);
    flood(f, 1);
    f.host.acceptTaps = false;
    f.pipes.pressed(3);
    EXPECT_EQ(f.host.view.take(), Lines{});
    EXPECT_EQ(f.host.moves.getLeft(), 20);
    for (int32_t id : {1, 2, 3}) EXPECT_EQ(f.state(id), EMPTY) << id;
}

// Whether taps are accepted matters when the pipe is pressed, not during the turn. The pipe still
// gets its new ports, and the move stays spent.
TEST(PipesController, ATurnStartedGoesOnAfterTheLevelStopsTakingTaps) {
    PipesFixture f({{3, 0, 0}});
    f.pipes.pressed(0);
    f.host.acceptTaps = false;
    f.step(6);
    EXPECT_EQ(f.node(0).leftPortState(), Node::PORT_SOURCE);
    EXPECT_EQ(f.host.moves.getLeft(), 19);
}

// Codes 2 to 10 make nodes, and the codes on both sides of that range make none. Codes 9 and 10
// are sources with the same ports as the straight pipes 2 and 3, but they can't be turned.
TEST(PipesController, BuildsOneNodePerWorkingRecordByItsCode) {
    struct Case {
        int32_t code;
        bool made;
        bool source;
        std::array<int32_t, 4> ports; // top, bottom, right, left
        bool turns;
    };
    constexpr int32_t N = Node::NO_PORT, G = Node::PORT_GENERIC, S = Node::PORT_SOURCE, D = Node::PORT_DESTINATION;
    const std::vector<Case> cases = {
        {0, false, false, {}, false},           {1, false, false, {}, false},
        {2, true, false, {N, N, S, D}, true},   {3, true, false, {D, S, N, N}, true},
        {4, true, false, {N, D, S, N}, true},   {5, true, false, {S, N, D, N}, true},
        {6, true, false, {D, N, N, S}, true},   {7, true, false, {N, S, N, D}, true},
        {8, true, false, {G, G, G, G}, false},  {9, true, true, {N, N, S, D}, false},
        {10, true, true, {D, S, N, N}, false},  {11, false, false, {}, false},
        {-1, false, false, {}, false},
    };
    std::vector<PipeRecord> records;
    // Using every second column keeps the nodes from being neighbours, so the connections can't
    // affect the result.
    for (size_t i = 0; i < cases.size(); ++i) records.push_back({cases[i].code, static_cast<int32_t>(2 * i), 0});
    PipesFixture f(records);
    EXPECT_TRUE(f.pipes.initialized());
    EXPECT_EQ(PipeBoardData(2, 0, 0).id(), 0);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Ids follow the record index and skip nothing: a record that makes no node still uses up
        // its number, and looking it up gives null.
        Node* node = f.pipes.node(static_cast<int32_t>(i));
        ASSERT_EQ(node != nullptr, c.made) << "code " << c.code;
        // Codes that make no node are finished once the check above has confirmed the null.
        if (!node) continue;
        EXPECT_EQ(node->isSource(), c.source) << "code " << c.code;
        EXPECT_EQ((std::array<int32_t, 4>{node->topPortState(), node->bottomPortState(), node->rightPortState(),
                                          node->leftPortState()}),
                  c.ports)
            << "code " << c.code;
        EXPECT_EQ(node->canRotate(), c.turns) << "code " << c.code;
        EXPECT_EQ(node->stateID(), EMPTY);
    }
    EXPECT_EQ(f.pipes.game().nodes().size(), 9u);
}

} // namespace
} // namespace zarrow::testing
